// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/scenario_results.h"
#include "cli/text_output.h"

namespace cambrel {
namespace {

// Sets up the solve subcommand: its options, its help text and its run function. run() settles the
// format and the date, then hands workEach the steps for one scenario: solve it, write it as text,
// or write it as JSON.
void addOptions(QCommandLineParser& parser)
{
    addScenarioOptions(parser);
    addFormatOption(parser, {OutputFormat::Text, OutputFormat::Jsonl});
}

int run(const QCommandLineParser& parser, QTextStream& out)
{
    // The same two formats as in addOptions(); the two lists have to change together.
    const OutputFormat format = outputFormat(parser, {OutputFormat::Text, OutputFormat::Jsonl});
    // Read once, so all scenarios of an array are solved against the same date even if midnight
    // passes during the run.
    const CalendarDate today = todayOnThisMachine();
    return workEach(
        parser, today, format, out, [&](const Scenario& scenario) { return solve(scenario, today); },
        writeSolutionText,
        [](JsonWriter& w, const Solution& solution, const Scenario& scenario) {
            writeJson(w, solution, scenario);
        });
}

}  // namespace

Subcommand solveCommand()
{
    return {
        "solve", "Solve a scenario: entered boxes, messages, due date, every solution.",
        "Solves a scenario as the window would. The scenario is a JSON object on standard input (or in the "
        "file of --scenario) with the fields mode, date, days, spot, forward, expectedSpot, price, exporter, "
        "importer, exporterRate and importerRate, each a text as typed; a missing field takes the window's "
        "start value, and each option below sets one field. An array of scenarios gives an array of results "
        "(at most 64 MiB and 100000 scenarios); with --format jsonl, each line of the input is one scenario "
        "and each line printed one result, as soon as it is ready.",
        addOptions, run};
}

}  // namespace cambrel
