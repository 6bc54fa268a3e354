// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The worked treasurer examples: the start-up scenario with a few horizons and
// forwards, with the captions the solution panel then holds. The runs' own
// tests and the exercise service's tests check the same table.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/control_id.h"

namespace cambrel::testing {

using Captions = std::vector<std::pair<LabelRef, std::string>>;

// Ties a treasurer question, a number of days and a forward rate to the captions that the solution
// panel must show. The forward rate is part of a row because it decides whether moving the money
// abroad gains or loses; the other inputs have to be those of the start-up scenario. The rows form
// one shared read-only list, and a failing row is reported by its name. Captions are given as full
// text with commas, decimals and currency, so a change of format shows up as well as a wrong
// amount.
struct TreasurerExample {
    std::string name;
    // The numbers follow on from the trader's 0 to 3, since both modes pick a question through the
    // same index.
    int question;  // 4: a), 5: b)
    int days;
    // Text as typed into the box, in Pounds per US$. Proceeds in Pounds are divided by it, so a
    // higher rate brings back fewer US$s.
    std::string forward;
    Captions expected;
};

// Has to stay in the struct's namespace, where GoogleTest looks it up to print a parameter.
inline void PrintTo(const TreasurerExample& example, std::ostream* os)
{
    *os << example.name;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
inline const std::vector<TreasurerExample>& treasurerExamples()
{
    // In b_90_days 250,000 Pounds earn 3,125, and 253,125 / 0.495 = 511,364 US$s, a gain of
    // 11,364. The yield scales the gain to a year: 11,364 / 500,000 x 360 / 90 = 9.09%. At 0.51
    // the same Pounds bring 496,324 US$s, so gain and yield turn negative, with the sign kept in
    // the captions. At 270 days the factor is 360 / 270, and 23,990 / 500,000 becomes 6.40%, while
    // question a) stays at 10.00% because its yield is the deposit rate itself.
    static const std::vector<TreasurerExample> examples{
        TreasurerExample{
            "a_90_days",
            4,
            90,
            "0.495",
            {{ctl::lblPrice, "500,000 US$s"},
             {ctl::lblRate, "0.1"},
             {ctl::lblCurrency1, "360/ 90"},
             {ctl::lblProduct1, "12,500.00 US$s"},
             {ctl::lblProduct2, "12,500.00"},
             {ctl::lblDeposit, "360/ 90"},
             {ctl::lblAnnualPeriods, "500,000"},
             {ctl::lblProduct3, "10.00%"},
             {ctl::lblCaption,
              "- Put 500,000 US$s in a US Bank and earn interest for 90 days.\r\n"
              "- His interest gains for 90 days is 12,500.00 US$s.\r\n- Annualized Yield is 10.00%."}}},
        TreasurerExample{
            "b_90_days",
            5,
            90,
            "0.495",
            {{ctl::lblPrice, "250,000 Pounds"},
             {ctl::lblRate, "0.05"},
             {ctl::lblCurrency1, "360/ 90"},
             {ctl::lblProduct1, "3,125.00 Pounds"},
             {ctl::lblProduct2, "253,125"},
             {ctl::lblDeposit, "US$"},
             {ctl::lblAnnualPeriods, "0.495 Pounds"},
             {ctl::lblProduct3, "511,364 US$s"},
             {ctl::lblProduct4, "11,364"},
             {ctl::lblRate3, "360/ 90"},
             {ctl::lblCurrency5, "500,000"},
             {ctl::lblProduct5, "9.09%"},
             {ctl::lblTop, "511,364"},
             {ctl::lblCurrency2, "US$s"},
             {ctl::lblOperator6, "-"},
             {ctl::lblBottom, "500,000"},
             {ctl::lblCurrency3, "US$s"},
             {ctl::lblAnswer, "11,364 US$s"},
             {ctl::lblCaption,
              "- Convert 500,000 US$s into  Pounds using spot rate (250,000 Pounds).\r\n"
              "- Put it in a British Bank and earn interest for 90 days: 3,125.00 Pounds.\r\n"
              "- Buy a forward contract for 511,364 US$s (principle and interest), to avoid currency "
              "risk.\r\n- Net Gain is 11,364 US$s.\r\n- Annualized Yield is 9.09%."}}},
        TreasurerExample{"b_negative_gain",
                         5,
                         90,
                         "0.51",
                         {{ctl::lblProduct3, "496,324 US$s"},
                          {ctl::lblTop, "496,324"},
                          {ctl::lblBottom, "500,000"},
                          {ctl::lblOperator6, "-"},
                          {ctl::lblAnswer, "-3,676 US$s"},
                          {ctl::lblProduct4, "-3,676"},
                          {ctl::lblProduct5, "-2.94%"}}},
        TreasurerExample{"a_270_days",
                         4,
                         270,
                         "0.495",
                         {{ctl::lblCurrency1, "360/ 270"},
                          {ctl::lblProduct1, "37,500.00 US$s"},
                          {ctl::lblProduct2, "37,500.00"},
                          {ctl::lblProduct3, "10.00%"}}},
        TreasurerExample{"b_270_days",
                         5,
                         270,
                         "0.495",
                         {{ctl::lblProduct1, "9,375.00 Pounds"},
                          {ctl::lblProduct2, "259,375"},
                          {ctl::lblProduct3, "523,990 US$s"},
                          {ctl::lblAnswer, "23,990 US$s"},
                          {ctl::lblProduct5, "6.40%"}}}};
    return examples;
}

}  // namespace cambrel::testing
