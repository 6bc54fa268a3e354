// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A scenario as a student types it: the texts of the window's inputs and the
// mode. Texts, not numbers, because the exercise shows what was typed (the
// rate in lblRate is the box's own text).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/control_id.h"
#include "core/controls.h"
#include "core/due_date.h"
#include "core/modes.h"

namespace cambrel {

struct Scenario {
    Mode mode = Mode::Traders;
    std::string date;          // txtTodaysDate, month/day/year
    std::string days;          // cboPaymentDays, one of its items
    std::string spot;          // txtSpot
    std::string forward;       // txtForward
    std::string expectedSpot;  // txtExSpot
    std::string price;         // txtPrice: the sale price, or the funds
    std::string exporter;      // cboExporter, a country name of the list
    std::string importer;      // cboImporter
    std::string exporterRate;  // txtDepositRate2
    std::string importerRate;  // txtDepositRate1
    friend bool operator==(const Scenario&, const Scenario&) = default;
};

// The country in whose currency a mode's amounts are: a trader's net cost is
// in the importer's, a treasurer's interest and gain in the investor's (the
// exporter list's).
inline constexpr std::array amountCountries{&Scenario::importer, &Scenario::exporter};
static_assert(amountCountries.size() == modeTable.size());

inline const std::string& amountCountry(const Scenario& scenario)
{
    return scenario.*amountCountries[modeIndex(scenario.mode)];
}

// The ten inputs, in the window's Enter order.
enum class Field {
    date,
    days,
    spot,
    forward,
    expectedSpot,
    price,
    exporter,
    importer,
    exporterRate,
    importerRate
};

struct FieldInfo {
    Field field;
    std::string_view name;    // the JSON name: "expectedSpot"
    std::string_view option;  // the command-line option: "expected-spot"
    std::string_view box;     // how messages name the input: "the expected spot box"
    Control control;          // the window's input
    std::string Scenario::*member;
};

const std::array<FieldInfo, 10>& scenarioFields();
const FieldInfo& fieldInfo(Field field);
// By JSON name; nullptr for any other name.
const FieldInfo* findField(std::string_view name);

// The scenario the window opens with on `today`.
Scenario startScenario(CalendarDate today);

// What a window's input boxes hold now, and its mode (trader mode unless
// optTreasurers is selected).
Scenario scenarioOf(const Controls& controls);

}  // namespace cambrel
