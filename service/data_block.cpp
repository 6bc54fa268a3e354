// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "data_block.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/scenario.h"

namespace cambrel {
namespace {

std::string boxText(const Solution& solution, std::string_view box)
{
    // A box that was not entered reads as empty text, so its line in the data block still appears,
    // with nothing for the value.
    const auto it = solution.entered.boxes.find(std::string(box));
    return it == solution.entered.boxes.end() ? std::string() : it->second;
}

std::string currencyOf(std::string_view country)
{
    // A name that is not in the country table gives an empty currency instead of an error.
    const CountryRow* row = countryNamed(country);
    return row ? std::string(row->currency) : std::string();
}

}  // namespace

std::string percentOfFraction(std::string_view fraction)
{
    // Without a point this is npos, and the substr below then takes the whole text, so "1" is all
    // whole part with no decimals.
    const auto point = fraction.find('.');
    const std::string_view whole = fraction.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : fraction.substr(point + 1);
    auto digitsOnly = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    // digitsOnly is true for an empty text, which lets ".005" and "5." through; that is why an
    // empty text and a lone "." need tests of their own. A second point falls into the decimals
    // and fails there.
    if (fraction.empty() || fraction == "." || !digitsOnly(whole) || !digitsOnly(decimals)) {
        return std::string(fraction);
    }
    // Two places of the decimals move before the point.
    std::string moved = std::string(decimals);
    // A missing place counts as zero: "0.1" has the decimals "1", which become "10".
    if (moved.size() < 2) moved.append(2 - moved.size(), '0');
    std::string integer = std::string(whole) + moved.substr(0, 2);
    std::string rest = moved.substr(2);
    // "0.0725" gives "007" here and "25" as the rest, so "7.25". The limit of size - 1 keeps one
    // digit when all are zeros: "000" becomes "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    // When only zeros are left, find_last_not_of gives npos, and npos + 1 is 0, so the whole rest
    // goes and no point is written.
    rest.erase(rest.find_last_not_of('0') + 1);
    return rest.empty() ? integer : integer + "." + rest;
}

std::vector<std::string> dataBlock(const Solution& solution)
{
    // Both modes read the same two country boxes. For treasurers the exporter box holds the
    // investor's country and the importer box the target country, so only the labels and the order
    // change.
    const bool traders = solution.mode == Mode::Traders;
    const std::string exporter = boxText(solution, "cboExporter");
    const std::string importer = boxText(solution, "cboImporter");
    // The rates' unit: the importer's currency per unit of the exporter's.
    const std::string unit = " " + currencyPluralOf(importer) + " per " + currencyOf(exporter);
    // A price that cannot be formatted leaves the figure empty; the line keeps its label and
    // currency.
    const std::string price = formatWithPattern(boxText(solution, "txtPrice"), Pattern::Grouped).value_or("");
    auto depositRate = [&](const std::string& country, std::string_view box) {
        return country + ": " + percentOfFraction(boxText(solution, box)) + " % a year";
    };
    // txtDepositRate1 is the importer's (target country's) rate.
    const std::string importerRate = depositRate(importer, "txtDepositRate1");
    const std::string exporterRate = depositRate(exporter, "txtDepositRate2");
    return {
        traders ? "Importer: " + importer : "Investor: " + exporter,
        traders ? "Exporter: " + exporter : "Target country: " + importer,
        "Today: " + boxText(solution, "txtTodaysDate"),
        "Days: " + boxText(solution, "cboPaymentDays") + ", due " + solution.entered.dueDate,
        "Spot rate: " + boxText(solution, "txtSpot") + unit,
        "Forward rate: " + boxText(solution, "txtForward") + unit,
        "Expected spot rate: " + boxText(solution, "txtExSpot") + unit,
        (traders ? "Price: " : "Funds: ") + price + " " + currencyPluralOf(exporter),
        "Deposit rates: " +
            (traders ? importerRate + "; " + exporterRate : exporterRate + "; " + importerRate),
    };
}

}  // namespace cambrel
