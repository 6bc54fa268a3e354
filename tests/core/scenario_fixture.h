// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The start-up scenario in memory, without the window's handlers: a British
// importer buying from a US exporter (a US investor looking at Britain),
// 500,000 US$, 90 days, spot 0.5, forward 0.495, expected spot 0.51, deposit
// rates 5 % (Britain) and 10 % (US), dated 4/24/97.

#include <string>

#include "core/memory_controls.h"
#include "core/scenario.h"

namespace cambrel::testing {

struct ScenarioFixture {
    MemoryControls c;
    FormState s;

    ScenarioFixture()
    {
        s.newLine = "\r\n";
        c.setText(ctl::txtTodaysDate, "4/24/97");
        c.setText(ctl::txtDueDate, "7/24/97");
        c.setText(ctl::txtDepositRate1, "0.05");
        c.setText(ctl::txtDepositRate2, "0.1");
        c.setText(ctl::txtForward, "0.495");
        c.setText(ctl::txtExSpot, "0.51");
        c.setText(ctl::txtSpot, "0.5");
        c.setText(ctl::txtPrice, "500000");
        for (const CountryRow& row : countryTable) {
            c.addListItem(ctl::cboImporter, row.name);
            c.addListItem(ctl::cboExporter, row.name);
        }
        setCountries(10, 1);
        for (int days : paymentDayItems) c.addListItem(ctl::cboPaymentDays, std::to_string(days));
        setDays(90);
    }

    void setCountries(int exporter, int importer)
    {
        c.setListIndex(ctl::cboExporter, exporter);
        c.setListIndex(ctl::cboImporter, importer);
        const CountryRow& e = countryTable[static_cast<std::size_t>(exporter)];
        const CountryRow& i = countryTable[static_cast<std::size_t>(importer)];
        s.exporterCountry = e.name;
        s.exporterAdjective = e.adjective;
        s.exporterCurrency = e.currency;
        s.importerCountry = i.name;
        s.importerAdjective = i.adjective;
        s.importerCurrency = i.currency;
    }

    void setDays(int days)
    {
        const auto items = c.listItems(ctl::cboPaymentDays);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == std::to_string(days)) c.setListIndex(ctl::cboPaymentDays, static_cast<int>(i));
        }
    }

    // The view in which a question's solution is on show.
    void showQuestion(int question)
    {
        c.show(ctl::fraProblem);
        c.show(ctl::fraQuestion);
        c.show(ctl::fraSolution);
        for (int i = 0; i < 6; ++i) c.setShown(ctl::lblQuestion(i), i == question);
    }

    std::string cap(LabelRef l) const { return c.caption(l); }
};

}  // namespace cambrel::testing
