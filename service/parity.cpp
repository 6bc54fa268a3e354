// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "parity.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/scenario.h"
#include "service/decimal_text.h"

namespace cambrel {
namespace {

// A cent: the smallest profit worth a step.
constexpr double cent = 0.01;

// Looks the box up in the field table: info.member finds its text in the scenario, while its name
// and box go into the error.
std::variant<double, EntryError> number(const Scenario& scenario, Field field, bool zeroRefused)
{
    const FieldInfo& info = fieldInfo(field);
    const std::string& text = scenario.*info.member;
    const auto value = readDouble(text);
    // Infinity and NaN are refused here because later tests would miss NaN: NaN <= 0 is false, so
    // it would pass the check below and spread through the figures.
    if (!value || !std::isfinite(*value)) {
        return EntryError{std::string(info.name),
                          "'" + text + "' in " + std::string(info.box) + " is not a number"};
    }
    // Negatives are refused along with zero. The deposit rates are read without this test and may
    // be either.
    if (zeroRefused && *value <= 0) {
        return EntryError{std::string(info.name), std::string(info.box) + " holds no rate above zero"};
    }
    return *value;
}

std::string plural(const std::string& currency)
{
    return currency + "s";
}

// 253687.5 -> "253,687.50"; below one unit with its zero: "0.50".
std::string amountText(double value)
{
    std::string text = formatWithPattern(value, Pattern::GroupedCents);
    if (text.empty() || text.front() == '.') text.insert(0, "0");
    return text;
}

std::string amountText(double value, const std::string& currency)
{
    return amountText(value) + " " + plural(currency);
}

// A rate to seven significant digits: 0.4939024.
std::string rateText(double value)
{
    // The sign is dropped; the words around the text, such as "rise above" or "fall below", give
    // the direction.
    return significantText(std::fabs(value), 7, 40).value_or("0");
}

// A rate beyond which covering pays: to two significant digits of the move
// from the forward rate, so the two never read alike.
std::string thresholdText(double rate, double move)
{
    // The decimals grow as the move shrinks and are at least seven. A move of 0.00000002 has a
    // log10 of about -7.7, floored to -8, so 1 + 8 = 9 decimals show two of its digits; 0.0003
    // would need 5 and gets 7. A move of zero or less has no usable logarithm and takes 7.
    const int decimals = move > 0 ? std::max(7, 1 - static_cast<int>(std::floor(std::log10(move)))) : 7;
    return decimalText(rate, std::min(decimals, 20));
}

std::string percentText(double fraction)
{
    return formatWithPattern(fraction, Pattern::Percent);
}

}  // namespace

const std::string_view parityPrecisionNote =
    "Figures in double precision, unrounded: not the solution panel's single-precision steps.";

// Stops at the first entry that fails, so with several bad boxes the order of reading decides
// which is named: the five numbers, then the days, the exporter and the importer.
std::variant<Parity, EntryError> parityOf(const Scenario& scenario)
{
    Parity p;
    struct Read {
        Field field;
        double Parity::*member;
        bool zeroRefused;
    };
    for (const Read& r :
         {Read{Field::spot, &Parity::spot, true}, Read{Field::forward, &Parity::forward, true},
          Read{Field::exporterRate, &Parity::exporterRate, false},
          Read{Field::importerRate, &Parity::importerRate, false},
          Read{Field::price, &Parity::amount, true}}) {
        auto value = number(scenario, r.field, r.zeroRefused);
        if (auto* error = std::get_if<EntryError>(&value)) return *error;
        p.*r.member = std::get<double>(value);
    }
    // Zero days would make the period zero, and the forward premium divides by it.
    const auto days = readInteger(scenario.days);
    if (!days || *days <= 0) {
        return EntryError{"days", "'" + scenario.days + "' is not one of the payment days"};
    }
    p.days = *days;
    const CountryRow* exporter = countryNamed(scenario.exporter);
    const CountryRow* importer = countryNamed(scenario.importer);
    if (exporter == nullptr || importer == nullptr) {
        const bool first = exporter == nullptr;
        return EntryError{
            first ? "exporter" : "importer",
            "'" + (first ? scenario.exporter : scenario.importer) + "' is not one of the countries"};
    }
    p.exporterCurrency = exporter->currency;
    p.importerCurrency = importer->currency;
    p.exporterAdjective = exporter->adjective;
    p.importerAdjective = importer->adjective;

    const double period = p.days / 360.0;
    const double growExporter =
        1 + p.exporterRate * period;  // one unit of the exporter's currency, deposited
    const double growImporter = 1 + p.importerRate * period;
    // The deposit rates have no lower bound until here. At -400% over 90 days the factor is 1 - 4
    // x 0.25 = 0, which would divide by zero below; a negative factor would upset the signs of the
    // profits.
    if (growExporter <= 0 || growImporter <= 0) {
        return EntryError{"exporterRate", "a deposit rate leaves nothing at the end of the period"};
    }
    // With a spot of 0.5, the importer's rate at 5%, the exporter's at 10% and 90 days: 0.5 x
    // 1.0125 / 1.025 = 0.4939024.
    p.parityForward = p.spot * growImporter / growExporter;
    // With a spot of 0.5, a forward of 0.495 and 90 days: -0.005 / 0.5 / 0.25 = -0.04, a discount
    // of 4% a year.
    p.forwardPremium = (p.forward - p.spot) / p.spot / period;
    p.interestDifferential = p.importerRate - p.exporterRate;

    const double loanInImporterCurrency = p.amount * p.spot;
    // Borrow the importer's currency, deposit the exporter's, sell it forward.
    const double profitUp = p.amount * growExporter * p.forward - loanInImporterCurrency * growImporter;
    // Borrow the exporter's currency, deposit the importer's, sell it forward.
    const double profitDown = loanInImporterCurrency * growImporter / p.forward - p.amount * growExporter;
    // The two profits are in different currencies but can still be compared: profitUp equals
    // -forward x profitDown, so their signs are opposite and the larger is the one not below zero.
    // At exact parity both are zero and the tie goes to borrowing the importer's currency.
    p.borrowImporterCurrency = profitUp >= profitDown;
    p.pays = std::max(profitUp, profitDown) >= cent;
    // The legs are filled in for the better direction even when it does not pay; parityLines reads
    // them only when pays is set.
    if (p.borrowImporterCurrency) {
        p.borrowed = loanInImporterCurrency;
        p.repaid = loanInImporterCurrency * growImporter;
        p.converted = p.amount;
        p.deposited = p.amount * growExporter;
        p.soldForward = p.deposited * p.forward;
    } else {
        p.borrowed = p.amount;
        p.repaid = p.amount * growExporter;
        p.converted = loanInImporterCurrency;
        p.deposited = loanInImporterCurrency * growImporter;
        p.soldForward = p.deposited / p.forward;
    }
    p.profit = p.soldForward - p.repaid;
    // Each bound solves its profit formula for the forward that leaves exactly one cent, in the
    // currency of that profit: payingAbove from profitUp, payingBelow from profitDown. They lie on
    // either side of parityForward.
    p.payingAbove = (loanInImporterCurrency * growImporter + cent) / (p.amount * growExporter);
    p.payingBelow = loanInImporterCurrency * growImporter / (p.amount * growExporter + cent);
    return p;
}

// Both cases open with the same two lines. Two more follow when covering does not pay; when it
// does, six follow: the verdict, the four steps and the profit.
std::vector<std::string> parityLines(const Parity& p)
{
    const std::string quote = " " + plural(p.importerCurrency) + " per " + p.exporterCurrency;
    const std::string days = std::to_string(p.days) + " days";
    std::vector<std::string> lines;
    lines.push_back("Parity forward rate: " + rateText(p.parityForward) + quote +
                    "; forward rate typed: " + rateText(p.forward) + quote + ".");
    // The word carries the sign of the premium, so its figure is printed without one, while the
    // differential keeps its own. Zero reads as a premium.
    const bool premium = p.forwardPremium >= 0;
    lines.push_back("The " + p.exporterCurrency + " is at a forward " + (premium ? "premium" : "discount") +
                    " of " + percentText(std::fabs(p.forwardPremium)) +
                    " a year; the interest differential (" + p.importerAdjective + " rate minus " +
                    p.exporterAdjective + " rate) is " + percentText(p.interestDifferential) + ".");
    if (!p.pays) {
        lines.push_back(
            "Covered interest arbitrage does not pay at these rates: the forward rate is at parity.");
        lines.push_back("The forward rate would have to rise above " +
                        thresholdText(p.payingAbove, p.payingAbove - p.forward) + " (by " +
                        rateText(p.payingAbove - p.forward) + ") or fall below " +
                        thresholdText(p.payingBelow, p.forward - p.payingBelow) + " (by " +
                        rateText(p.forward - p.payingBelow) + ") to earn a cent on " +
                        amountText(p.amount, p.exporterCurrency) + ".");
        return lines;
    }
    // One flag picks the loan's and the deposit's side together, so currency, adjective and rate
    // stay matched through the steps.
    const bool up = p.borrowImporterCurrency;
    const std::string& loanCurrency = up ? p.importerCurrency : p.exporterCurrency;
    const std::string& depositCurrency = up ? p.exporterCurrency : p.importerCurrency;
    const std::string& loanAdjective = up ? p.importerAdjective : p.exporterAdjective;
    const std::string& depositAdjective = up ? p.exporterAdjective : p.importerAdjective;
    const double loanRate = up ? p.importerRate : p.exporterRate;
    const double depositRate = up ? p.exporterRate : p.importerRate;
    lines.push_back(std::string("Covered interest arbitrage pays at these rates: the forward rate is ") +
                    (up ? "above" : "below") + " parity.");
    lines.push_back("1. Borrow " + amountText(p.borrowed, loanCurrency) + " at the " + loanAdjective +
                    " rate of " + percentText(loanRate) + " for " + days + "; repay " +
                    amountText(p.repaid, loanCurrency) + ".");
    lines.push_back("2. Convert them at the spot rate of " + rateText(p.spot) + " into " +
                    amountText(p.converted, depositCurrency) + ".");
    lines.push_back("3. Deposit them at the " + depositAdjective + " rate of " + percentText(depositRate) +
                    " for " + days + ": " + amountText(p.deposited, depositCurrency) + " at the end.");
    lines.push_back("4. Sell the " + amountText(p.deposited, depositCurrency) + " forward today at " +
                    rateText(p.forward) + " for " + amountText(p.soldForward, loanCurrency) + ".");
    lines.push_back("Profit: " + amountText(p.profit, loanCurrency) + ", once the loan is repaid.");
    return lines;
}

// The verdict comes from the same flag as in parityLines, so the sentence and the panel agree.
std::string paritySummary(const Parity& p)
{
    return "Parity forward rate " + rateText(p.parityForward) + "; covered arbitrage " +
           (p.pays ? "pays." : "does not pay.");
}

}  // namespace cambrel
