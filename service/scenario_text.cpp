// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "scenario_text.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/scenario.h"

namespace cambrel {

// Ties each of a scenario's ten text inputs to its names, its window control and the Scenario
// member that holds its text, and fills scenarios from the start values or from a window.
// scenarioOf walks the table, from control to text to member, while startScenario sets the members
// one by one from the start constants. The mode has no row in the table, so both set it
// separately.
const std::array<FieldInfo, 10>& scenarioFields()
{
    // The rows must stay in the order of enum Field, because fieldInfo uses the enum value as the
    // index: Field::price is 5 and so takes the sixth row. The table is static, so references and
    // pointers into it stay valid after the call.
    static const std::array<FieldInfo, 10> fields{{
        {Field::date, "date", "date", "the date box", ctl::txtTodaysDate, &Scenario::date},
        {Field::days, "days", "days", "the payment days list", ctl::cboPaymentDays, &Scenario::days},
        {Field::spot, "spot", "spot", "the spot box", ctl::txtSpot, &Scenario::spot},
        {Field::forward, "forward", "forward", "the forward box", ctl::txtForward, &Scenario::forward},
        {Field::expectedSpot, "expectedSpot", "expected-spot", "the expected spot box", ctl::txtExSpot,
         &Scenario::expectedSpot},
        {Field::price, "price", "price", "the price box", ctl::txtPrice, &Scenario::price},
        {Field::exporter, "exporter", "exporter", "the exporter list", ctl::cboExporter, &Scenario::exporter},
        {Field::importer, "importer", "importer", "the importer list", ctl::cboImporter, &Scenario::importer},
        {Field::exporterRate, "exporterRate", "exporter-rate", "the exporter's deposit rate box",
         ctl::txtDepositRate2, &Scenario::exporterRate},
        {Field::importerRate, "importerRate", "importer-rate", "the importer's deposit rate box",
         ctl::txtDepositRate1, &Scenario::importerRate},
    }};
    return fields;
}

const FieldInfo& fieldInfo(Field field)
{
    return scenarioFields()[static_cast<std::size_t>(field)];
}

const FieldInfo* findField(std::string_view name)
{
    const auto& fields = scenarioFields();
    // The match is exact and on the JSON name only: "expectedSpot" is found, the option form
    // "expected-spot" is not.
    const auto it =
        std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

Scenario startScenario(CalendarDate today)
{
    Scenario s;
    s.mode = Mode::Traders;
    s.date = shortDateText(today);
    // The start constant is a position in paymentDayItems, not a number of days.
    s.days = plainText(paymentDayItems[startPaymentDaysIndex]);
    s.spot = plainText(startSpot);
    s.forward = plainText(startForward);
    s.expectedSpot = plainText(startExSpot);
    s.price = plainText(startPrice);
    s.exporter = countryTable[startExporterIndex].name;
    s.importer = countryTable[startImporterIndex].name;
    // The exporter's rate goes with number 2 and the importer's with 1, the same pairing as in the
    // table above.
    s.exporterRate = plainText(startDepositRate2);
    s.importerRate = plainText(startDepositRate1);
    return s;
}

Scenario scenarioOf(const Controls& controls)
{
    Scenario s;
    s.mode = selectedMode(controls);
    for (const FieldInfo& f : scenarioFields()) {
        const Control c = f.control;
        // Lists and text boxes are read through different calls, so the control's kind decides
        // which reference is made.
        const bool isList = controlKind(c.id) == ControlKind::List;
        s.*f.member =
            isList ? controls.listText(ListRef{c.id, c.index}) : controls.text(TextBoxRef{c.id, c.index});
    }
    return s;
}

}  // namespace cambrel
