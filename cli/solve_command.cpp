// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QJsonArray>
#include <QJsonDocument>

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/scenario_json.h"
#include "cli/text_output.h"

namespace cambrel {
namespace {

void addOptions(QCommandLineParser& parser)
{
    addScenarioOptions(parser);
    addFormatOption(parser, QStringLiteral("text"));
}

int run(const QCommandLineParser& parser, QTextStream& out)
{
    const bool textFormat = wantsOtherFormat(parser, QStringLiteral("text"));
    const CalendarDate today = todayOnThisMachine();
    const ScenarioInput input = readScenarios(parser, today);
    std::vector<Solution> solutions;
    for (std::size_t i = 0; i < input.scenarios.size(); ++i) {
        auto solved = solve(input.scenarios[i], today);
        if (auto* error = std::get_if<EntryError>(&solved)) {
            const QString where = input.isArray ? QStringLiteral("scenario %1: ").arg(i + 1) : QString();
            throw BadInput{where + QString::fromStdString(error->message())};
        }
        solutions.push_back(std::move(std::get<Solution>(solved)));
    }

    if (textFormat) {
        for (std::size_t i = 0; i < solutions.size(); ++i) {
            if (i > 0) out << '\n';
            if (input.isArray) out << "Scenario " << i + 1 << '\n';
            writeSolutionText(solutions[i], out);
        }
        return exitSuccess;
    }
    QJsonArray results;
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        QJsonObject result = toJson(solutions[i]);
        result.insert(QStringLiteral("scenario"), toJson(input.scenarios[i]));
        results.append(result);
    }
    const QJsonDocument document =
        input.isArray ? QJsonDocument(results) : QJsonDocument(results.at(0).toObject());
    out << document.toJson(QJsonDocument::Indented);
    return exitSuccess;
}

}  // namespace

Subcommand solveCommand()
{
    return {
        "solve", "Solve a scenario: entered boxes, messages, due date, every solution.",
        "Solves a scenario as the window would. The scenario is a JSON object on standard input (or in the "
        "file of --scenario) with the fields mode, date, days, spot, forward, expectedSpot, price, exporter, "
        "importer, exporterRate and importerRate, each a text as typed; a missing field takes the window's "
        "start value, and each option below sets one field. An array of scenarios gives an array of results.",
        addOptions, run};
}

}  // namespace cambrel
