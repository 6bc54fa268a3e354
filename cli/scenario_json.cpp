// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "scenario_json.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>

#include "cli/shown_value.h"
#include "cli/subcommand.h"
#include "core/numbers.h"
#include "qt_bridge/qt_text.h"

namespace cambrel {
namespace {

// Turns JSON objects and command-line options into scenarios, and scenarios, solutions and sweep
// points back into JSON. Both directions walk the table that scenarioFields() gives: a row holds
// the JSON name, the option name and the member to set, so one loop serves every field. A scenario
// is built in layers, first scenarioFrom over a given start, then applyScenarioOptions over that,
// and the later layer wins. The writers put each object out in a fixed order, with a key followed
// at once by the call that writes its value.
std::string plain(const QString& text)
{
    return text.toStdString();
}

const QString scenarioOption = QStringLiteral("scenario");
const QString modeOption = QStringLiteral("mode");

// "a JSON number", "a JSON boolean", ...
QString typeOf(const QJsonValue& value)
{
    switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return QStringLiteral("a JSON boolean");
        case QJsonValue::Double:
            return QStringLiteral("a JSON number");
        case QJsonValue::String:
            return QStringLiteral("a JSON text");
        case QJsonValue::Array:
            return QStringLiteral("a JSON array");
        case QJsonValue::Object:
            return QStringLiteral("a JSON object");
        case QJsonValue::Undefined:
            break;
    }
    return QStringLiteral("nothing");
}

}  // namespace

Scenario scenarioFrom(const QJsonObject& object, Scenario scenario, const QString& where)
{
    // A missing mode keeps the one passed in, but a null one is present and so refused as "null is
    // not a mode".
    if (object.contains(modeOption)) {
        const QJsonValue mode = object.value(modeOption);
        if (!mode.isString()) {
            throw BadInput{where +
                           QStringLiteral("mode: %1 is not a mode; give \"traders\" or \"treasurers\"")
                               .arg(typeOf(mode))};
        }
        scenario.mode = modeNamed(mode.toString(), where);
    }
    // The loop runs over the known fields, not over the keys of the object, so a key outside the
    // table is passed over without a message.
    for (const FieldInfo& f : scenarioFields()) {
        const QJsonValue value = object.value(qs(f.name));
        // Undefined means that the key is missing, and the field keeps its value. A JSON null is a
        // different type and falls through to the refusal below.
        if (value.isUndefined()) continue;
        if (value.isString()) {
            scenario.*f.member = plain(value.toString());
        } else if (value.isDouble()) {
            // A number stands for the shortest text that reads back as it.
            scenario.*f.member = plainText(value.toDouble());
        } else {
            throw BadInput{
                where + qs(f.name) +
                QStringLiteral(": %1 is not a text as typed; give one such as \"0.5\"").arg(typeOf(value))};
        }
    }
    return scenario;
}

void applyScenarioOptions(const QCommandLineParser& parser, Scenario& scenario, bool bothModes)
{
    // "both" has to be caught before modeNamed sees it, since a scenario holds a single mode. When
    // it is allowed, scenario.mode stays as it was and the caller works out the two modes.
    if (parser.isSet(modeOption) && wantsBothModes(parser)) {
        if (!bothModes)
            throw BadInput{QStringLiteral("mode: both is for sweep only; give traders or treasurers")};
    } else if (parser.isSet(modeOption)) {
        scenario.mode = modeNamed(parser.value(modeOption));
    }
    for (const FieldInfo& f : scenarioFields()) {
        // isSet rather than a test for text: an option given with an empty value still replaces
        // what the JSON said.
        if (parser.isSet(qs(f.option))) scenario.*f.member = plain(parser.value(qs(f.option)));
    }
}

namespace {

// The members come out sorted by name, as std::map iterates, and not in the order in which they
// were filled in.
void writeTextsByName(JsonWriter& w, const std::map<std::string, std::string>& texts)
{
    w.beginObject();
    for (const auto& [name, text] : texts) w.text(name, text);
    w.endObject();
}

void writeTexts(JsonWriter& w, const std::vector<std::string>& list)
{
    w.beginArray();
    for (const std::string& text : list) w.string(text);
    w.endArray();
}

void writeAnswers(JsonWriter& w, const std::vector<Answer>& answers)
{
    w.beginArray();
    for (const Answer& a : answers) {
        w.beginObject();
        w.text("what", a.what);
        w.number("value", a.value);
        w.text("text", a.text);
        w.endObject();
    }
    w.endArray();
}

void writeMessages(JsonWriter& w, const std::vector<WindowMessage>& messages)
{
    w.beginArray();
    for (const WindowMessage& m : messages) {
        w.beginObject();
        w.text("title", m.title);
        w.text("text", m.text);
        w.text("icon", iconName(m.icon));
        w.endObject();
    }
    w.endArray();
}

std::string letterText(char letter)
{
    // The count comes first: one copy of the letter.
    return std::string(1, letter);
}

}  // namespace

// From the command line `where` is empty and the message starts with "mode: "; from a scenario it
// starts with the place, such as "scenario 3: mode: ".
Mode modeNamed(const QString& name, const QString& where)
{
    const auto mode = modeFromName(plain(name));
    if (!mode)
        throw BadInput{where +
                       QStringLiteral("mode: '%1' is neither traders nor treasurers").arg(shownValue(name))};
    return *mode;
}

CalendarDate todayOnThisMachine()
{
    // The date in the machine's local time zone, so it can differ from the UTC date around
    // midnight.
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

bool wantsBothModes(const QCommandLineParser& parser)
{
    // addScenarioOptions gives the option no default, so an unset --mode reads as empty text and
    // the answer is false. The comparison is exact, so "Both" does not count.
    return parser.value(modeOption) == QLatin1String("both");
}

// Whatever is registered here must keep the names that applyScenarioOptions looks up, as
// QCommandLineParser finds an option by its name alone.
void addScenarioOptions(QCommandLineParser& parser, bool bothModes)
{
    parser.addOption(
        {scenarioOption,
         QStringLiteral("Read the scenario (a JSON object, or an array of them) from <file> instead "
                        "of standard input."),
         QStringLiteral("file")});
    parser.addOption(
        {modeOption,
         bothModes ? QStringLiteral("The mode: traders, treasurers or both (default: the scenario's, "
                                    "else traders).")
                   : QStringLiteral("The mode: traders or treasurers, not both (default: the scenario's, "
                                    "else traders)."),
         QStringLiteral("mode")});
    for (const FieldInfo& f : scenarioFields()) {
        // Only the wording of the help depends on the kind of control; a list item is given as
        // text too and stored like a typed one.
        const bool isList = controlKind(f.control.id) == ControlKind::List;
        const QString what = isList ? QStringLiteral("The item chosen in %1 (JSON field \"%2\").")
                                    : QStringLiteral("The text typed into %1 (JSON field \"%2\").");
        // The option is named by f.option while the help also gives f.name, the key for the same
        // field in JSON; the two may differ.
        parser.addOption({qs(f.option), what.arg(qs(f.box), qs(f.name)), QStringLiteral("text")});
    }
}

// Uses the same keys that scenarioFrom reads, "mode" and the field names, so the object written
// has the shape of an input scenario.
void writeJson(JsonWriter& w, const Scenario& scenario)
{
    w.beginObject();
    w.text("mode", modeName(scenario.mode));
    for (const FieldInfo& f : scenarioFields()) w.text(f.name, scenario.*f.member);
    w.endObject();
}

void writeJson(JsonWriter& w, const Solution& solution, const Scenario& scenario)
{
    w.beginObject();
    w.text("mode", modeName(solution.mode));
    w.key("entered");
    writeTextsByName(w, solution.entered.boxes);
    w.key("messages");
    writeMessages(w, solution.entered.messages);
    w.text("dueDate", solution.entered.dueDate);
    w.text("problem", solution.problem);
    w.key("questions");
    w.beginArray();
    for (const QuestionSolution& q : solution.questions) {
        w.beginObject();
        w.text("letter", letterText(q.letter));
        w.text("text", q.text);
        w.key("captions");
        writeTextsByName(w, q.captions);
        w.key("shown");
        writeTexts(w, q.shown);
        w.text("notes", q.notes);
        w.key("answers");
        writeAnswers(w, q.answers);
        w.endObject();
    }
    w.endArray();
    w.key("scenario");
    // The scenario goes in as a nested object, so that a result carries the input it was worked
    // from.
    writeJson(w, scenario);
    w.endObject();
}

void writeJson(JsonWriter& w, const SweepPoint& point, std::string_view parameter)
{
    w.beginObject();
    // Without a parameter the key is left out altogether, not written as an empty text.
    if (!parameter.empty()) w.text("parameter", parameter);
    w.text("text", point.text);
    w.number("value", point.value);
    w.key("messages");
    writeMessages(w, point.messages);
    w.key("questions");
    w.beginArray();
    for (const QuestionAnswers& q : point.questions) {
        w.beginObject();
        // Each question names its own mode here, unlike in a solution, where one mode at the top
        // covers all the questions.
        w.text("mode", modeName(q.mode));
        w.text("letter", letterText(q.letter));
        w.key("answers");
        writeAnswers(w, q.answers);
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

}  // namespace cambrel
