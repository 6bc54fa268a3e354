// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The groups of the solution panel, named once.
//
//   rows 1-3     operand X numerator / denominator = result, on the left
//   answer block top and bottom amounts with their units, the sign, the rule
//                and the answer, in a box on the right
//   arrow        carries a result from the rows into the answer block;
//                Line1 joins row 3's result to it
//
// The runs and the handlers show and hide these groups; accessibility reads
// each row and the answer block as one sentence.

#include <array>
#include <span>

#include "controls.h"

namespace cambrel {

// operand X numerator / denominator = result, the bar between the fraction's parts
struct EquationRow {
    LabelRef operand, times, numerator, denominator, equals, result;
    LineRef bar;

    constexpr std::array<Control, 7> members() const
    {
        return {operand, times, numerator, bar, denominator, equals, result};
    }
};

inline constexpr std::array<EquationRow, 3> equationRows{{
    {ctl::lblPrice, ctl::lblOperator1, ctl::lblRate, ctl::lblCurrency1, ctl::lblOperator2, ctl::lblProduct1,
     ctl::Line7},
    {ctl::lblProduct2, ctl::lblOperator3, ctl::lblDeposit, ctl::lblAnnualPeriods, ctl::lblOperator4,
     ctl::lblProduct3, ctl::Line8},
    {ctl::lblProduct4, ctl::lblOperator7, ctl::lblRate3, ctl::lblCurrency5, ctl::lblOperator8,
     ctl::lblProduct5, ctl::Line2},
}};

// Row 3 is the only row a mode or question hides.
inline constexpr std::array<Control, 7> solutionRowThree = equationRows[2].members();

// top topUnit / sign bottom bottomUnit / rule / answer, inside its box
struct AnswerBlock {
    LabelRef top, topUnit, sign, bottom, bottomUnit, answer;
    LineRef rule;
    LabelRef box;

    constexpr std::array<Control, 8> members() const
    {
        return {sign, top, bottom, answer, rule, topUnit, bottomUnit, box};
    }
};

inline constexpr AnswerBlock answerBlock{ctl::lblTop,    ctl::lblCurrency2, ctl::lblOperator6,
                                         ctl::lblBottom, ctl::lblCurrency3, ctl::lblAnswer,
                                         ctl::Line10,    ctl::lblAnswerBox};
inline constexpr std::array<Control, 8> answerBlockControls = answerBlock.members();

inline constexpr std::array<Control, 5> solutionArrow{ctl::LineArrow(0), ctl::LineArrow(1), ctl::LineArrow(2),
                                                      ctl::LineArrow(3), ctl::LineArrow(4)};

// The connector from row 3's result to the arrow; it shows only with row 3
// in trader question c).
inline constexpr LineRef rowThreeConnector = ctl::Line1;

// Shows or hides every control of a group.
inline void setShown(Controls& controls, std::span<const Control> group, bool shown)
{
    for (Control control : group) controls.setShown(control, shown);
}

}  // namespace cambrel
