// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/scenario_results.h"
#include "qt_bridge/qt_text.h"
#include "service/parity.h"

namespace cambrel {
namespace {

// Compares a scenario's forward rate with interest-rate parity and prints the outcome as JSON,
// JSON lines or text. `run` hands three functions to workEach: one that checks a scenario and
// yields a Parity or an EntryError, and one writer each for text and JSON. Both writers draw on
// parityLines and parityPrecisionNote, so people and programs get the same wording.
void addOptions(QCommandLineParser& parser)
{
    addScenarioOptions(parser);
    addFormatOption(parser, {OutputFormat::Text, OutputFormat::Jsonl});
}

void writeJson(JsonWriter& w, const Parity& p, const Scenario& scenario)
{
    w.beginObject();
    w.number("spot", p.spot);
    w.number("forward", p.forward);
    w.number("exporterRate", p.exporterRate);
    w.number("importerRate", p.importerRate);
    w.number("days", p.days);
    w.number("amount", p.amount);
    w.number("parityForward", p.parityForward);
    w.number("forwardPremium", p.forwardPremium);
    w.number("interestDifferential", p.interestDifferential);
    w.boolean("pays", p.pays);
    // A reader should look at "pays" first: it decides which group of keys follows, the steps with
    // their amounts and profit, or the two limits the forward rate would have to pass.
    if (p.pays) {
        w.text("borrow", p.borrowImporterCurrency ? "importerCurrency" : "exporterCurrency");
        w.number("borrowed", p.borrowed);
        w.number("repaid", p.repaid);
        w.number("converted", p.converted);
        w.number("deposited", p.deposited);
        w.number("soldForward", p.soldForward);
        w.number("profit", p.profit);
    } else {
        w.number("payingAbove", p.payingAbove);
        w.number("payingBelow", p.payingBelow);
    }
    w.key("lines");
    w.beginArray();
    for (const std::string& line : parityLines(p)) w.string(line);
    w.endArray();
    w.text("precision", parityPrecisionNote);
    w.key("scenario");
    // The qualified name picks the writer for a bare scenario instead of this function.
    cambrel::writeJson(w, scenario);
    w.endObject();
}

int run(const QCommandLineParser& parser, QTextStream& out)
{
    const OutputFormat format = outputFormat(parser, {OutputFormat::Text, OutputFormat::Jsonl});
    // Read once, so that all scenarios of a run are entered with the same date, even if midnight
    // passes meanwhile.
    const CalendarDate today = todayOnThisMachine();
    // The boxes as the window's rules leave them, then the check.
    const auto check = [&](const Scenario& scenario) -> std::variant<Parity, EntryError> {
        auto entered = Exercise::enter(scenario, today);
        // Returned and not thrown, which leaves the handling of a refused scenario to workEach.
        if (auto* error = std::get_if<EntryError>(&entered)) return *error;
        // Works on the exercise's own scenario, not on the one passed in, because entering may
        // have changed the boxes.
        return parityOf(std::get<Exercise>(entered).scenario());
    };
    const auto writeText = [](const Parity& result, QTextStream& to) {
        for (const std::string& line : parityLines(result)) to << qs(line) << '\n';
        to << qs(parityPrecisionNote) << '\n';
    };
    return workEach(parser, today, format, out, check, writeText,
                    [](JsonWriter& w, const Parity& result, const Scenario& scenario) {
                        writeJson(w, result, scenario);
                    });
}

}  // namespace

// `addOptions` and `run` are the ones in this file's unnamed namespace, which is how each command
// file can use the same two names.
Subcommand parityCommand()
{
    return {
        "parity",
        "Check interest-rate parity: the parity forward rate, and whether covered interest arbitrage pays.",
        "Checks a scenario's rates against interest-rate parity, in double precision: the parity forward "
        "rate S x (1 + importer's rate x days/360) / (1 + exporter's rate x days/360) beside the forward "
        "rate, the annualized forward premium or discount and the interest differential, and whether "
        "covered interest arbitrage pays; if it does, its four steps with amounts for the price or funds "
        "and the profit, if not, how far the forward rate would have to move. The scenario is read as by "
        "solve: a JSON object (or array, or with --format jsonl one object a line) on standard input or in "
        "the file of --scenario, each option below setting one field; the boxes first go through the "
        "window's rules.",
        addOptions, run};
}

}  // namespace cambrel
