// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The start-up scenario in memory, without the window's handlers: a British
// importer buying from a US exporter (a US investor looking at Britain),
// 500,000 US$, 90 days, spot 0.5, forward 0.495, expected spot 0.51, deposit
// rates 5 % (Britain) and 10 % (US), dated 4/24/97.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/memory_controls.h"
#include "core/scenario.h"

namespace cambrel::testing {

struct ScenarioFixture {
    MemoryControls controls;
    FormState state;

    ScenarioFixture()
    {
        state.newLine = "\r\n";
        controls.setText(ctl::txtTodaysDate, "4/24/97");
        controls.setText(ctl::txtDueDate, "7/24/97");
        controls.setText(ctl::txtDepositRate1, "0.05");
        controls.setText(ctl::txtDepositRate2, "0.1");
        controls.setText(ctl::txtForward, "0.495");
        controls.setText(ctl::txtExSpot, "0.51");
        controls.setText(ctl::txtSpot, "0.5");
        controls.setText(ctl::txtPrice, "500000");
        for (const CountryRow& row : countryTable) {
            controls.addListItem(ctl::cboImporter, row.name);
            controls.addListItem(ctl::cboExporter, row.name);
        }
        setCountries(startExporterIndex, startImporterIndex);
        for (int days : paymentDayItems) controls.addListItem(ctl::cboPaymentDays, std::to_string(days));
        setDays(90);
    }

    void setCountries(int exporter, int importer)
    {
        controls.setListIndex(ctl::cboExporter, exporter);
        controls.setListIndex(ctl::cboImporter, importer);
        setCountry(state, Side::Exporter, countryTable.at(static_cast<std::size_t>(exporter)));
        setCountry(state, Side::Importer, countryTable.at(static_cast<std::size_t>(importer)));
    }

    // Both countries by their list names ("US", "Britain").
    void setCountries(std::string_view exporter, std::string_view importer)
    {
        setCountries(rowOf(exporter), rowOf(importer));
    }

    static int rowOf(std::string_view country)
    {
        const auto* row = std::find_if(countryTable.begin(), countryTable.end(),
                                       [country](const CountryRow& r) { return r.name == country; });
        if (row == countryTable.end())
            throw std::invalid_argument("no such country: " + std::string(country));
        return static_cast<int>(row - countryTable.begin());
    }

    void setDays(int days)
    {
        const auto items = controls.listItems(ctl::cboPaymentDays);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == std::to_string(days))
                controls.setListIndex(ctl::cboPaymentDays, static_cast<int>(i));
        }
    }

    // The view in which a question's solution is on show.
    void showQuestion(int question)
    {
        controls.show(ctl::fraProblem);
        controls.show(ctl::fraQuestion);
        controls.show(ctl::fraSolution);
        for (int i = 0; i < ctl::lblQuestion.size; ++i) controls.setShown(ctl::lblQuestion(i), i == question);
    }

    std::string cap(LabelRef label) const { return controls.caption(label); }
};

}  // namespace cambrel::testing
