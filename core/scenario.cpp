// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "scenario.h"

namespace cambrel {

// Finds a country's table row by exact name, fills one side of the form state from such a row, and
// derives the currency plurals and the yearly period factor.
std::string pluralOf(std::string_view currency)
{
    std::string plural = " ";
    plural += currency;
    plural += 's';
    return plural;
}

const CountryRow* countryNamed(std::string_view name)
{
    // Iterating by reference matters: the returned pointer leads into the constant table and stays
    // valid throughout the program.
    for (const CountryRow& row : countryTable)
        if (row.name == name) return &row;
    return nullptr;
}

std::string currencyPluralOf(std::string_view country)
{
    const CountryRow* row = countryNamed(country);
    // pluralOf puts a blank first, so " Pounds" becomes "Pounds" here.
    return row ? pluralOf(row->currency).substr(1) : std::string();
}

void setCountry(FormState& state, Side side, const CountryRow& row)
{
    const bool exporter = side == Side::Exporter;
    (exporter ? state.exporterCountry : state.importerCountry) = row.name;
    (exporter ? state.exporterCurrency : state.importerCurrency) = row.currency;
    (exporter ? state.exporterAdjective : state.importerAdjective) = row.adjective;
}

float annualPeriods(double days)
{
    return static_cast<float>(360.0 / days);
}

}  // namespace cambrel
