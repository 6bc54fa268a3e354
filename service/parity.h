// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The interest-rate-parity check of a scenario: the forward rate that parity
// gives, the annualized forward premium beside the interest differential,
// and whether covered interest arbitrage pays at the rates in the boxes.
//
// Unlike the solution panel, which rounds through its captions in single
// precision, every figure here is computed in double precision straight
// from the boxes' texts.

#include <string>
#include <variant>
#include <vector>

#include "service/exercise.h"

namespace cambrel {

struct Parity {
    // The inputs, read from the boxes. Rates are quoted as units of the
    // importer's currency per unit of the exporter's; the amount is the
    // price or the funds, in the exporter's currency.
    double spot = 0;
    double forward = 0;
    double exporterRate = 0;
    double importerRate = 0;
    int days = 0;
    double amount = 0;
    std::string exporterCurrency;   // "US$"
    std::string importerCurrency;   // "Pound"
    std::string exporterAdjective;  // "US"
    std::string importerAdjective;  // "British"

    // S x (1 + importer's rate x days/360) / (1 + exporter's rate x days/360).
    double parityForward = 0;
    // (F - S) / S x 360/days: the exporter's currency at a forward premium
    // (above zero) or discount (below).
    double forwardPremium = 0;
    // Importer's rate minus exporter's rate.
    double interestDifferential = 0;

    // Covering pays when its profit on the amount comes to a cent or more.
    bool pays = false;
    // When it pays: borrowing the importer's currency and depositing in the
    // exporter's (the forward above parity), or the other way round.
    bool borrowImporterCurrency = false;
    double borrowed = 0;     // in the borrowed currency
    double repaid = 0;       // the loan with its interest, in that currency
    double converted = 0;    // the loan at spot, in the other currency
    double deposited = 0;    // what the deposit holds at the end, in the other currency
    double soldForward = 0;  // the deposit sold forward, back in the borrowed currency
    double profit = 0;       // soldForward - repaid, in the borrowed currency

    // When it does not pay: the forward rates beyond which covering would
    // earn a cent on the amount, above and below parity.
    double payingAbove = 0;
    double payingBelow = 0;
};

// What the boxes hold, checked: a rate or amount that is no number, or a
// zero that would divide, is an EntryError naming the box.
std::variant<Parity, EntryError> parityOf(const Scenario& scenario);

// The panel's lines: the parity forward beside the forward typed, the
// premium and the differential, the verdict, the four steps with their
// amounts and the profit, or how far the forward would have to move.
std::vector<std::string> parityLines(const Parity& parity);

// The panel in one short sentence, said when it changes: "Parity forward
// rate 0.4939; covered arbitrage pays."
std::string paritySummary(const Parity& parity);

// The short line under the panel.
extern const std::string_view parityPrecisionNote;

}  // namespace cambrel
