// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QJsonArray>
#include <QJsonDocument>

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/qt_text.h"
#include "cli/scenario_json.h"
#include "service/decimal_text.h"

namespace cambrel {
namespace {

const QString parameterOption = QStringLiteral("parameter");
const QString fromOption = QStringLiteral("from");
const QString toOption = QStringLiteral("to");
const QString pointsOption = QStringLiteral("points");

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
    addFormatOption(parser, QStringLiteral("csv"));
    addScenarioOptions(parser, true);
}

double numberOption(const QCommandLineParser& parser, const QString& name, std::optional<double> fallback)
{
    if (!parser.isSet(name)) {
        if (!fallback) throw BadInput{QStringLiteral("%1: a sweep needs --%1").arg(name)};
        return *fallback;
    }
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok) throw BadInput{QStringLiteral("%1: '%2' is not a number").arg(name, parser.value(name))};
    return value;
}

const FieldInfo& sweptField(const QCommandLineParser& parser)
{
    const std::string name = parser.value(parameterOption).toStdString();
    for (const FieldInfo& f : scenarioFields()) {
        if ((f.name == name || f.option == name) && isSweepable(f.field)) return f;
    }
    throw BadInput{
        QStringLiteral("parameter: '%1' is not an input a sweep takes (spot, forward, expected-spot, "
                       "price, exporter-rate, importer-rate, days)")
            .arg(parser.value(parameterOption))};
}

QString csvNumber(double value)
{
    return QString::fromStdString(decimalText(value, csvDecimals));
}

void writeCsv(const FieldInfo& field, const std::vector<SweepPoint>& points, QTextStream& out)
{
    out << field.name.data();
    if (!points.empty()) {
        for (const QuestionAnswers& q : points.front().questions) {
            for (const Answer& a : q.answers) {
                out << ',' << modeName(q.mode).data() << '_' << q.letter << '_'
                    << QString::fromStdString(a.what);
            }
        }
    }
    out << '\n';
    for (const SweepPoint& p : points) {
        out << QString::fromStdString(p.text);
        for (const QuestionAnswers& q : p.questions)
            for (const Answer& a : q.answers) out << ',' << csvNumber(a.value);
        out << '\n';
    }
}

int run(const QCommandLineParser& parser, QTextStream& out)
{
    const bool csvFormat = wantsOtherFormat(parser, QStringLiteral("csv"));
    if (!parser.isSet(parameterOption))
        throw BadInput{QStringLiteral("parameter: a sweep needs --parameter")};
    const FieldInfo& field = sweptField(parser);
    const bool days = field.field == Field::days;

    SweepRequest request;
    request.parameter = field.field;
    request.from = numberOption(parser, fromOption, days ? std::optional<double>(30) : std::nullopt);
    request.to = numberOption(parser, toOption, days ? std::optional<double>(360) : std::nullopt);
    bool ok = false;
    request.points = parser.value(pointsOption).toInt(&ok);
    if (!ok || request.points < 1 || request.points > 100000) {
        throw BadInput{
            QStringLiteral("points: '%1' is not a count from 1 to 100000").arg(parser.value(pointsOption))};
    }
    if (wantsBothModes(parser)) request.modes = {Mode::Traders, Mode::Treasurers};

    const CalendarDate today = todayOnThisMachine();
    const ScenarioInput input = readScenarios(parser, today);
    if (input.isArray) throw BadInput{QStringLiteral("scenario: a sweep takes one scenario, not an array")};
    auto swept = sweep(input.scenarios.front(), today, request);
    if (auto* error = std::get_if<EntryError>(&swept))
        throw BadInput{QString::fromStdString(error->message())};
    const auto& points = std::get<std::vector<SweepPoint>>(swept);

    if (csvFormat) {
        writeCsv(field, points, out);
        return exitSuccess;
    }
    QJsonArray array;
    for (const SweepPoint& p : points) array.append(toJson(p));
    const QJsonObject result{
        {"parameter", qt(field.name)}, {"scenario", toJson(input.scenarios.front())}, {"points", array}};
    out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return exitSuccess;
}

}  // namespace

Subcommand sweepCommand()
{
    return {"sweep", "Sweep one input over a range: every question's answers per point.",
            "Enters the scenario once (read as for solve) and types each point's value into the swept box, "
            "reading every question's answers after each. Numbers from --from to --to in --points steps, or "
            "for days the payment-day items from --from to --to.",
            addOptions, run};
}

}  // namespace cambrel
