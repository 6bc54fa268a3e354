// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "scenario_json.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>

#include "cli/qt_text.h"
#include "cli/shown_value.h"
#include "cli/subcommand.h"
#include "core/numbers.h"

namespace cambrel {
namespace {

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
    if (object.contains(modeOption)) {
        const QJsonValue mode = object.value(modeOption);
        if (!mode.isString()) {
            throw BadInput{where +
                           QStringLiteral("mode: %1 is not a mode; give \"traders\" or \"treasurers\"")
                               .arg(typeOf(mode))};
        }
        scenario.mode = modeNamed(mode.toString(), where);
    }
    for (const FieldInfo& f : scenarioFields()) {
        const QJsonValue value = object.value(qt(f.name));
        if (value.isUndefined()) continue;
        if (value.isString()) {
            scenario.*f.member = plain(value.toString());
        } else if (value.isDouble()) {
            // A number stands for the shortest text that reads back as it.
            scenario.*f.member = plainText(value.toDouble());
        } else {
            throw BadInput{
                where + qt(f.name) +
                QStringLiteral(": %1 is not a text as typed; give one such as \"0.5\"").arg(typeOf(value))};
        }
    }
    return scenario;
}

void applyScenarioOptions(const QCommandLineParser& parser, Scenario& scenario, bool bothModes)
{
    if (parser.isSet(modeOption) && wantsBothModes(parser)) {
        if (!bothModes)
            throw BadInput{QStringLiteral("mode: both is for sweep only; give traders or treasurers")};
    } else if (parser.isSet(modeOption)) {
        scenario.mode = modeNamed(parser.value(modeOption));
    }
    for (const FieldInfo& f : scenarioFields()) {
        if (parser.isSet(qt(f.option))) scenario.*f.member = plain(parser.value(qt(f.option)));
    }
}

namespace {

QJsonObject textsByName(const std::map<std::string, std::string>& texts)
{
    QJsonObject object;
    for (const auto& [name, text] : texts) object.insert(qt(name), qt(text));
    return object;
}

QJsonArray texts(const std::vector<std::string>& list)
{
    QJsonArray array;
    for (const std::string& text : list) array.append(qt(text));
    return array;
}

QJsonArray toJson(const std::vector<Answer>& answers)
{
    QJsonArray array;
    for (const Answer& a : answers) {
        array.append(QJsonObject{{"what", qt(a.what)}, {"value", a.value}, {"text", qt(a.text)}});
    }
    return array;
}

QJsonArray toJson(const std::vector<WindowMessage>& messages)
{
    QJsonArray array;
    for (const WindowMessage& m : messages) {
        array.append(
            QJsonObject{{"title", qt(m.title)}, {"text", qt(m.text)}, {"icon", qt(iconName(m.icon))}});
    }
    return array;
}

}  // namespace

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
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

bool wantsBothModes(const QCommandLineParser& parser)
{
    return parser.value(modeOption) == QLatin1String("both");
}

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
        const bool isList = controlKind(f.control.id) == ControlKind::List;
        const QString what = isList ? QStringLiteral("The item chosen in %1 (JSON field \"%2\").")
                                    : QStringLiteral("The text typed into %1 (JSON field \"%2\").");
        parser.addOption({qt(f.option), what.arg(qt(f.box), qt(f.name)), QStringLiteral("text")});
    }
}

QJsonObject toJson(const Scenario& scenario)
{
    QJsonObject object{{"mode", qt(modeName(scenario.mode))}};
    for (const FieldInfo& f : scenarioFields()) object.insert(qt(f.name), qt(scenario.*f.member));
    return object;
}

QJsonObject toJson(const Solution& solution)
{
    QJsonArray questions;
    for (const QuestionSolution& q : solution.questions) {
        questions.append(QJsonObject{{"letter", QString(QLatin1Char(q.letter))},
                                     {"text", qt(q.text)},
                                     {"captions", textsByName(q.captions)},
                                     {"shown", texts(q.shown)},
                                     {"notes", qt(q.notes)},
                                     {"answers", toJson(q.answers)}});
    }
    return QJsonObject{{"mode", qt(modeName(solution.mode))},
                       {"entered", textsByName(solution.entered.boxes)},
                       {"messages", toJson(solution.entered.messages)},
                       {"dueDate", qt(solution.entered.dueDate)},
                       {"problem", qt(solution.problem)},
                       {"questions", questions}};
}

QJsonObject toJson(const SweepPoint& point)
{
    QJsonArray questions;
    for (const QuestionAnswers& q : point.questions) {
        questions.append(QJsonObject{{"mode", qt(modeName(q.mode))},
                                     {"letter", QString(QLatin1Char(q.letter))},
                                     {"answers", toJson(q.answers)}});
    }
    return QJsonObject{{"text", qt(point.text)},
                       {"value", point.value},
                       {"messages", toJson(point.messages)},
                       {"questions", questions}};
}

}  // namespace cambrel
