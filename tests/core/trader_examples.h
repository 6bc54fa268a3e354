// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The worked trader examples: the start-up scenario at a few horizons, question
// by question, with the captions the solution panel then holds. The runs' own
// tests and the exercise service's tests check the same table.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/control_id.h"

namespace cambrel::testing {

using Captions = std::vector<std::pair<LabelRef, std::string>>;

// Ties a question and a number of days to the captions that the trader's solution panel must show.
// A row carries no other inputs, so price, rates and countries have to be those of the start-up
// scenario when it is checked. The rows sit in one shared read-only list, and a failing row is
// reported by its name. A row lists just the labels it makes a claim about; a label left out is
// not declared empty or unchanged.
struct TraderExample {
    std::string name;
    int question;  // 0..3: a) to d)
    // Interest runs for days / 360 of a year: 90 days is a quarter, 120 a third and 360 the full
    // yearly rate.
    int days;
    // A caption equal to the label's own name states that the run leaves that label alone, as
    // question a) does with lblProduct4, lblRate3 and lblProduct5.
    Captions expected;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay next to
// the struct. Without it a failure would print the raw bytes of the row.
inline void PrintTo(const TraderExample& example, std::ostream* os)
{
    *os << example.name;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Being inline, the function shares one list among the sources that include it.
inline const std::vector<TraderExample>& traderExamples()
{
    // Where the bottom figure is rounded, the answer is taken from the rounded figure. In
    // b_90_days the interest is 255,000 x 0.05 / 4 = 3,187.5, shown as 3,188, and 255,000 - 3,188
    // = 251,812; the unrounded figure would leave 251,812.5 and show 251,813. In c_90_days 12,500
    // US$s x 0.495 = 6,187.5 becomes 6,188 in the same way, giving 243,812. Question a) keeps the
    // fraction instead: at 120 days 250,000 + 4166.667 shows as 254,167.
    static const std::vector<TraderExample> examples{
        TraderExample{"a_90_days",
                      0,
                      90,
                      {{ctl::lblPrice, "500,000"},
                       {ctl::lblDeposit, "0.05"},
                       {ctl::lblAnnualPeriods, "360/ 90"},
                       {ctl::lblCurrency1, "US$"},
                       {ctl::lblCurrency2, "Pounds"},
                       {ctl::lblCurrency3, "Pounds"},
                       {ctl::lblCurrency5, "US$"},
                       {ctl::lblRate, "0.5 Pounds"},
                       {ctl::lblProduct1, "250,000 Pounds"},
                       {ctl::lblProduct2, "250,000"},
                       {ctl::lblProduct3, "3,125 Pounds"},
                       {ctl::lblTop, "250,000"},
                       {ctl::lblOperator6, "+"},
                       {ctl::lblBottom, "3125"},
                       {ctl::lblAnswer, "253,125 Pounds"},
                       {ctl::lblProduct4, "lblProduct4"},
                       {ctl::lblRate3, "lblRate3"},
                       {ctl::lblProduct5, "lblProduct5"}}},
        TraderExample{"b_90_days",
                      1,
                      90,
                      {{ctl::lblRate, "0.51 Pounds"},
                       {ctl::lblProduct1, "255,000 Pounds"},
                       {ctl::lblProduct2, "255,000"},
                       {ctl::lblDeposit, "0.05"},
                       {ctl::lblProduct3, "3,188 Pounds"},
                       {ctl::lblTop, "255,000"},
                       {ctl::lblOperator6, "-"},
                       {ctl::lblBottom, "3,188"},
                       {ctl::lblAnswer, "251,812 Pounds"}}},
        TraderExample{"c_90_days",
                      2,
                      90,
                      {{ctl::lblRate, "0.5 Pounds"},
                       {ctl::lblProduct1, "250,000 Pounds"},
                       {ctl::lblProduct2, "500,000"},
                       {ctl::lblDeposit, "0.1"},
                       {ctl::lblProduct3, "12,500 US$s"},
                       {ctl::lblProduct4, "12,500"},
                       {ctl::lblRate3, "0.495 Pounds"},
                       {ctl::lblProduct5, "6,188 Pounds"},
                       {ctl::lblTop, "250,000"},
                       {ctl::lblOperator6, "-"},
                       {ctl::lblBottom, "6,188"},
                       {ctl::lblAnswer, "243,812 Pounds"}}},
        TraderExample{"d_90_days",
                      3,
                      90,
                      {{ctl::lblRate, "0.495 Pounds"},
                       {ctl::lblProduct1, "247,500 Pounds"},
                       {ctl::lblProduct2, "247,500"},
                       {ctl::lblProduct3, "3,094 Pounds"},
                       {ctl::lblTop, "247,500"},
                       {ctl::lblBottom, "3,094"},
                       {ctl::lblAnswer, "244,406 Pounds"}}},
        // A plain-text bottom keeps seven digits, and the answer adds them.
        TraderExample{"a_120_days",
                      0,
                      120,
                      {{ctl::lblAnnualPeriods, "360/ 120"},
                       {ctl::lblProduct3, "4,167 Pounds"},
                       {ctl::lblBottom, "4166.667"},
                       {ctl::lblAnswer, "254,167 Pounds"}}},
        TraderExample{
            "a_300_days", 0, 300, {{ctl::lblBottom, "10416.67"}, {ctl::lblAnswer, "260,417 Pounds"}}},
        TraderExample{"b_120_days", 1, 120, {{ctl::lblBottom, "4,250"}, {ctl::lblAnswer, "250,750 Pounds"}}},
        TraderExample{
            "c_120_days",
            2,
            120,
            {{ctl::lblProduct4, "16,667"}, {ctl::lblBottom, "8,250"}, {ctl::lblAnswer, "241,750 Pounds"}}},
        TraderExample{"d_120_days", 3, 120, {{ctl::lblBottom, "4,125"}, {ctl::lblAnswer, "243,375 Pounds"}}},
        // A whole year of interest, and one twelfth of it.
        TraderExample{"a_360_days", 0, 360, {{ctl::lblBottom, "12500"}, {ctl::lblAnswer, "262,500 Pounds"}}},
        TraderExample{"a_30_days",
                      0,
                      30,
                      {{ctl::lblProduct3, "1,042 Pounds"},
                       {ctl::lblBottom, "1041.667"},
                       {ctl::lblAnswer, "251,042 Pounds"}}}};
    return examples;
}

}  // namespace cambrel::testing
