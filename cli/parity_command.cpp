// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QJsonArray>
#include <QJsonDocument>

#include "cli/commands.h"
#include "cli/scenario_json.h"
#include "service/parity.h"

namespace cambrel {
namespace {

const QString formatOption = QStringLiteral("format");

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void addOptions(QCommandLineParser& parser)
{
    addScenarioOptions(parser);
    parser.addOption({formatOption, QStringLiteral("Print json (the default) or text."),
                      QStringLiteral("format"), QStringLiteral("json")});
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
    const QString format = parser.value(formatOption);
    if (format != QLatin1String("json") && format != QLatin1String("text")) {
        throw BadInput{QStringLiteral("format: '%1' is neither json nor text").arg(format)};
    }
    const CalendarDate today = todayOnThisMachine();
    const ScenarioInput input = readScenarios(parser, today);
    std::vector<Parity> checks;
    for (std::size_t i = 0; i < input.scenarios.size(); ++i) {
        // The boxes as the window's rules leave them, then the check.
        auto entered = Exercise::enter(input.scenarios[i], today);
        std::variant<Parity, EntryError> checked =
            std::holds_alternative<EntryError>(entered)
                ? std::variant<Parity, EntryError>(std::get<EntryError>(entered))
                : parityOf(std::get<Exercise>(entered).scenario());
        if (auto* error = std::get_if<EntryError>(&checked)) {
            const QString where = input.isArray ? QStringLiteral("scenario %1: ").arg(i + 1) : QString();
            throw BadInput{where + QString::fromStdString(error->message())};
        }
        checks.push_back(std::get<Parity>(checked));
    }
    if (format == QLatin1String("text")) {
        for (std::size_t i = 0; i < checks.size(); ++i) {
            if (i > 0) out << '\n';
            if (input.isArray) out << "Scenario " << i + 1 << '\n';
            for (const std::string& line : parityLines(checks[i])) out << qs(line) << '\n';
            out << qs(parityPrecisionNote) << '\n';
        }
        return exitSuccess;
    }
    QJsonArray results;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        QJsonObject result = toJson(checks[i]);
        result.insert(QStringLiteral("scenario"), cambrel::toJson(input.scenarios[i]));
        results.append(result);
    }
    const QJsonDocument document =
        input.isArray ? QJsonDocument(results) : QJsonDocument(results.at(0).toObject());
    out << document.toJson(QJsonDocument::Indented);
    return exitSuccess;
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
        "solve: a JSON object (or array) on standard input or in the file of --scenario, each option "
        "below setting one field; the boxes first go through the window's rules.",
        addOptions, run};
}

}  // namespace cambrel
