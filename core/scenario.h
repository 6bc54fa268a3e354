// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The scenario: the country table, the form-level variables the handlers
// share, the start values of the inputs and the values each run derives.
//
// Everything else of the scenario lives in the texts of the input controls
// and is read from there when it is needed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cambrel {

struct CountryRow {
    std::string_view name;       // as the country lists show it
    std::string_view adjective;  // used in sentences
    std::string_view currency;   // the currency word, singular
};

// In alphabetical order of the name: both country lists are sorted, so a
// list index is also the row of that country here.
inline constexpr std::array<CountryRow, 11> countryTable{{
    {"Austria", "Austrian", "Schilling"},
    {"Britain", "British", "Pound"},
    {"Canada", "Canadian", "Can Dollar"},
    {"France", "French", "Franc"},
    {"Germany", "German", "Mark"},
    {"Italy", "Italian", "Lira"},
    {"Japan", "Japanese", "Yen"},
    {"Mexico", "Mexican", "Peso"},
    {"Russia", "Russian", "Ruble"},
    {"Sweden", "Swedish", "Krona"},
    {"US", "US", "US$"},
}};

inline constexpr int countryCount = static_cast<int>(countryTable.size());

// The row after a given one, the last wrapping round to the first; the row
// after "none" (-1) is the first.
constexpr int nextCountryRow(int row)
{
    return row + 1 >= countryCount ? 0 : row + 1;
}

// Form-level variables; texts start empty and numbers zero.
struct FormState {
    std::string newLine;  // carriage return and line feed, set at start-up
    std::string exporterCountry;
    std::string importerCountry;
    std::string exporterCurrency;
    std::string importerCurrency;
    std::string exporterAdjective;
    std::string importerAdjective;
    // The next question to show: [0] trader mode (0..3), [1] treasurer mode (0..1).
    std::array<std::int16_t, 2> questionCounter{};
};

inline constexpr std::string_view carriageReturnLineFeed = "\r\n";

// The two parties of a scenario: the exporter (in treasurer mode the
// investor) and the importer (the country invested in).
enum class Side : std::uint8_t { Exporter, Importer };

// Fills one side's country, currency and adjective from its row.
void setCountry(FormState& state, Side side, const CountryRow& row);

// Start values of the inputs.
inline constexpr double startDepositRate1 = 0.05;
inline constexpr double startDepositRate2 = 0.1;
inline constexpr double startForward = 0.495;
inline constexpr double startExSpot = 0.51;
inline constexpr double startSpot = 0.5;
inline constexpr int startPrice = 500000;
inline constexpr int startImporterIndex = 1;   // Britain
inline constexpr int startExporterIndex = 10;  // US
inline constexpr std::array<int, 9> paymentDayItems{30, 60, 90, 120, 180, 240, 270, 300, 360};
inline constexpr int startPaymentDaysIndex = 2;  // 90 days

// " US$s", " Pounds": a blank, the currency word, "s".
std::string pluralOf(std::string_view currency);

// The row of the country of that name, or nullptr when there is none.
const CountryRow* countryNamed(std::string_view name);
// A country's currency word, many: "Pounds"; empty for an unknown country.
std::string currencyPluralOf(std::string_view country);

// 360 / days, divided in double precision and stored as a single.
float annualPeriods(double days);

}  // namespace cambrel
