// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstring>
#include <optional>

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/result_writer.h"
#include "cli/scenario_json.h"
#include "cli/scenario_reader.h"
#include "cli/shown_value.h"
#include "qt_bridge/qt_text.h"
#include "service/decimal_text.h"

namespace cambrel {
namespace {

// Runs one scenario through a range of values for a single input and prints each point as it is
// made. run() checks the options first, then reads the scenario, then lets sweepEach call back
// once per point, where the format decides between a CSV row, a JSON line or an entry in a
// SweepDocument. Since a refusal can still come from sweepEach, headers and the document's opening
// are written only with the first point.
const QString parameterOption = QStringLiteral("parameter");
const QString fromOption = QStringLiteral("from");
const QString toOption = QStringLiteral("to");
const QString pointsOption = QStringLiteral("points");

constexpr int maxPoints = 100000;

// Digits of the CSV numbers: every digit an answer shows, never an exponent.
constexpr int csvDecimals = 10;

void addOptions(QCommandLineParser& parser)
{
    parser.addOption(
        {parameterOption,
         QStringLiteral("The input to sweep: spot, forward, expected-spot, price, exporter-rate, "
                        "importer-rate or days (the payment-day items)."),
         QStringLiteral("name")});
    parser.addOption(
        {fromOption, QStringLiteral("The first value (days: default 30)."), QStringLiteral("number")});
    parser.addOption(
        {toOption, QStringLiteral("The last value (days: default 360)."), QStringLiteral("number")});
    parser.addOption({pointsOption,
                      QStringLiteral("How many points, both ends included (default 11; not for days)."),
                      QStringLiteral("count"), QStringLiteral("11")});
    addFormatOption(parser, {OutputFormat::Csv, OutputFormat::Jsonl});
    addScenarioOptions(parser, true);
}

double numberOption(const QCommandLineParser& parser, const QString& name, std::optional<double> fallback)
{
    if (!parser.isSet(name)) {
        // Both places marked %1 take the name, so a missing --from reads "from: a sweep needs
        // --from".
        if (!fallback) throw BadInput{QStringLiteral("%1: a sweep needs --%1").arg(name)};
        return *fallback;
    }
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        // Both arguments go in with one call, so a %1 inside the typed value is not taken for a
        // placeholder.
        throw BadInput{
            QStringLiteral("%1: '%2' is not a finite number").arg(name, shownValue(parser.value(name)))};
    }
    return value;
}

const FieldInfo& sweptField(const QCommandLineParser& parser)
{
    const std::string name = parser.value(parameterOption).toStdString();
    for (const FieldInfo& f : scenarioFields()) {
        // Matches the field's own name or its option name. A known field that cannot be swept is
        // passed over and ends in the same refusal as an unknown name.
        if ((f.name == name || f.option == name) && isSweepable(f.field)) return f;
    }
    throw BadInput{
        QStringLiteral("parameter: '%1' is not an input a sweep takes (spot, forward, expected-spot, "
                       "price, exporter-rate, importer-rate, days)")
            .arg(shownValue(parser.value(parameterOption)))};
}

QString csvNumber(double value)
{
    return QString::fromStdString(decimalText(value, csvDecimals));
}

// Builds the column names from the first point: the swept field, then mode, letter and answer name
// joined by underscores. writeCsvRow() writes values by position alone, so later points must carry
// the same questions and answers in the same order.
void writeCsvHeader(const FieldInfo& field, const SweepPoint& first, QTextStream& out)
{
    // Printed up to a terminating zero, so the name must be zero-terminated; the same holds for
    // modeName() below.
    out << field.name.data();
    for (const QuestionAnswers& q : first.questions) {
        for (const Answer& a : q.answers)
            out << ',' << modeName(q.mode).data() << '_' << q.letter << '_' << QString::fromStdString(a.what);
    }
    out << '\n';
}

void writeCsvRow(const SweepPoint& p, QTextStream& out)
{
    out << QString::fromStdString(p.text);
    for (const QuestionAnswers& q : p.questions)
        for (const Answer& a : q.answers) out << ',' << csvNumber(a.value);
    out << '\n';
}

// The JSON document around its points: the same bytes as one document,
// but each point written as soon as it is made.
class SweepDocument {
public:
    // Writes the opening at once, so constructing this already produces output. The scenario that
    // follows the points is rendered here too and kept in tail_ until finish().
    SweepDocument(const FieldInfo& field, const Scenario& scenario, QTextStream& out) : out_(out)
    {
        JsonWriter name(JsonLayout::Indented);
        name.string(field.name);
        writeUtf8(out_, "{\n    \"parameter\": " + name.take() + ",\n    \"points\": [");
        JsonWriter rest(JsonLayout::Indented, 1);
        writeJson(rest, scenario);
        tail_ = "],\n    \"scenario\": " + rest.take() + "\n}\n";
    }
    // Each point gets its own writer and the comma goes before every point but the first, so no
    // point needs to know whether another follows and none is kept in memory.
    void add(const SweepPoint& point)
    {
        JsonWriter w(JsonLayout::Indented, 2);
        writeJson(w, point);
        writeUtf8(out_, (first_ ? "\n        " : ",\n        ") + w.take());
        first_ = false;
    }
    void finish() { writeUtf8(out_, (first_ ? "\n    " : "\n    ") + tail_); }

private:
    QTextStream& out_;
    std::string tail_;
    bool first_ = true;
};

int run(const QCommandLineParser& parser, QTextStream& out)
{
    const OutputFormat format = outputFormat(parser, {OutputFormat::Csv, OutputFormat::Jsonl});
    // Checked ahead of sweptField(), which would otherwise complain about an empty name instead of
    // a missing option.
    if (!parser.isSet(parameterOption))
        throw BadInput{QStringLiteral("parameter: a sweep needs --parameter")};
    const FieldInfo& field = sweptField(parser);
    const bool days = field.field == Field::days;

    SweepRequest request;
    request.parameter = field.field;
    // Only days has default ends, 30 and 360; for other inputs nullopt makes numberOption() demand
    // --from and --to.
    request.from = numberOption(parser, fromOption, days ? std::optional<double>(30) : std::nullopt);
    request.to = numberOption(parser, toOption, days ? std::optional<double>(360) : std::nullopt);
    bool ok = false;
    request.points = parser.value(pointsOption).toInt(&ok);
    // Both ends count: 1 and 100000 pass, 0 and 100001 are refused, as is text that is no whole
    // number.
    if (!ok || request.points < 1 || request.points > maxPoints) {
        throw BadInput{QStringLiteral("points: '%1' is not a count from 1 to %2")
                           .arg(shownValue(parser.value(pointsOption)))
                           .arg(maxPoints)};
    }
    if (wantsBothModes(parser)) request.modes = {Mode::Traders, Mode::Treasurers};

    // One date for both reading the scenario and sweeping it, so the two cannot disagree around
    // midnight.
    const CalendarDate today = todayOnThisMachine();
    ScenarioReader reader(parser, today, false, true);
    if (reader.isSeveral())
        throw BadInput{QStringLiteral("scenario: a sweep takes one scenario, not an array")};
    const std::optional<Scenario> scenario = reader.next();

    // Stays empty until a point arrives in the remaining format, so a refused sweep leaves no
    // half-open document behind.
    std::optional<SweepDocument> document;
    bool first = true;
    const auto error = sweepEach(*scenario, today, request, [&](const SweepPoint& point) {
        if (format == OutputFormat::Csv) {
            if (first) writeCsvHeader(field, point, out);
            writeCsvRow(point, out);
        } else if (format == OutputFormat::Jsonl) {
            JsonWriter w(JsonLayout::Compact);
            // The field name goes into each line, so a line can be read without the others.
            writeJson(w, point, field.name);
            writeUtf8(out, w.take() + "\n");
        } else {
            if (!document) document.emplace(field, *scenario, out);
            document->add(point);
        }
        first = false;
        // Tells the sweep whether the output still takes text, so that no further points are
        // worked out for a stream that has failed.
        return out.status() == QTextStream::Ok;
    });
    // Every refusal comes before the first point: nothing is printed yet.
    if (error) throw BadInput{entryMessage(*error, *scenario)};
    // Comes before finish(): once a write has failed, closing the document would be pointless, and
    // the exit code has to show the loss.
    if (out.status() != QTextStream::Ok) return exitFailure;
    if (document) document->finish();
    return exitSuccess;
}

}  // namespace

Subcommand sweepCommand()
{
    // printsOnlyASummary keeps its default of false, because the printed points are the whole
    // result of a sweep.
    return {
        "sweep", "Sweep one input over a range: every question's answers per point.",
        "Enters the scenario once (read as for solve) and types each point's value into the swept box, "
        "reading every question's answers after each, and prints each point as soon as it is read. Numbers "
        "from --from to --to (finite) in --points steps (at most 100000), or for days the payment-day "
        "items from --from to --to. --format jsonl prints one point a line, each with its parameter.",
        addOptions, run};
}

}  // namespace cambrel
