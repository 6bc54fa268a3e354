// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/scenario_results.h"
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
    const auto solutions =
        workEach<Solution>(input, [&](const Scenario& scenario) { return solve(scenario, today); });
    return writeEach(input, solutions, textFormat, out, writeSolutionText,
                     [](const Solution& solution) { return toJson(solution); });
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
