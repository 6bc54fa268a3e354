// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QJsonArray>

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/scenario_results.h"
#include "service/parity.h"

namespace cambrel {
namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void addOptions(QCommandLineParser& parser)
{
    addScenarioOptions(parser);
    addFormatOption(parser, {OutputFormat::Text, OutputFormat::Jsonl});
}

QJsonObject toJson(const Parity& p)
{
    QJsonObject o{{"spot", p.spot},
                  {"forward", p.forward},
                  {"exporterRate", p.exporterRate},
                  {"importerRate", p.importerRate},
                  {"days", p.days},
                  {"amount", p.amount},
                  {"parityForward", p.parityForward},
                  {"forwardPremium", p.forwardPremium},
                  {"interestDifferential", p.interestDifferential},
                  {"pays", p.pays}};
    if (p.pays) {
        o.insert(QStringLiteral("borrow"), p.borrowImporterCurrency ? QStringLiteral("importerCurrency")
                                                                    : QStringLiteral("exporterCurrency"));
        o.insert(QStringLiteral("borrowed"), p.borrowed);
        o.insert(QStringLiteral("repaid"), p.repaid);
        o.insert(QStringLiteral("converted"), p.converted);
        o.insert(QStringLiteral("deposited"), p.deposited);
        o.insert(QStringLiteral("soldForward"), p.soldForward);
        o.insert(QStringLiteral("profit"), p.profit);
    } else {
        o.insert(QStringLiteral("payingAbove"), p.payingAbove);
        o.insert(QStringLiteral("payingBelow"), p.payingBelow);
    }
    QJsonArray lines;
    for (const std::string& line : parityLines(p)) lines.append(qs(line));
    o.insert(QStringLiteral("lines"), lines);
    o.insert(QStringLiteral("precision"), qs(parityPrecisionNote));
    return o;
}

int run(const QCommandLineParser& parser, QTextStream& out)
{
    const OutputFormat format = outputFormat(parser, {OutputFormat::Text, OutputFormat::Jsonl});
    const CalendarDate today = todayOnThisMachine();
    // The boxes as the window's rules leave them, then the check.
    const auto check = [&](const Scenario& scenario) -> std::variant<Parity, EntryError> {
        auto entered = Exercise::enter(scenario, today);
        if (auto* error = std::get_if<EntryError>(&entered)) return *error;
        return parityOf(std::get<Exercise>(entered).scenario());
    };
    const auto writeText = [](const Parity& result, QTextStream& to) {
        for (const std::string& line : parityLines(result)) to << qs(line) << '\n';
        to << qs(parityPrecisionNote) << '\n';
    };
    return workEach(parser, today, format, out, check, writeText,
                    [](const Parity& result) { return toJson(result); });
}

}  // namespace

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
