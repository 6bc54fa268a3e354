// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What counts as a right answer, for practice and the quiz alike.
//
// An amount is right within one cent of the figure the question's steps give
// worked exactly (or with each row rounded to the cent, or as the panel
// rounds it), within one whole unit where that figure is 1,000 or more, or
// within one unit of the last digit of the figure the window shows; a yield
// is right within 0.01 percentage points of the exact yield or of the
// window's.

#include <string>
#include <vector>

#include "service/exact_steps.h"
#include "service/exercise.h"

namespace cambrel {

// The figures a right answer of one box is measured against.
struct RightFigures {
    double exact = 0;      // worked exactly; a yield as a fraction
    Exact worked;          // the same, unrounded, for the texts
    double centRows = 0;   // the same steps with each row rounded to the cent
    double panelRows = 0;  // with each caption rounded as the panel rounds it
    double shown = 0;      // the window's figure
    double shownUnit = 1;  // one unit of the last digit the window shows
    bool percent = false;
};

// How far an answer may lie from a worked figure: 0.0001 of a yield's
// fraction (0.01 points), one unit for an amount of 1,000 or more, else a cent.
double figureTolerance(double figure, bool percent);
// Whether `typed` lies within that tolerance of `figure`.
bool nearFigure(double typed, double figure, bool percent);

// Whether `typed` lies within one unit of the last digit the window shows
// for this answer (0.01 points of a yield) of a figure shown like it.
bool nearShownFigure(double typed, double figure, const RightFigures& right);

bool isRight(const RightFigures& right, double typed);

// The right figures of each answer of a question, from the boxes after the
// window's rules and the answers it shows. Where the boxes hold no exact
// inputs the window's figures stand alone.
std::vector<RightFigures> rightFigures(Mode mode, int question, const Entered& entered,
                                       const std::vector<Answer>& shown);

// The exact figure as the window shows that answer: as many decimals and
// the same unit ("7,452,000,000 Pounds", "10.13%").
std::string exactCaption(const RightFigures& right, const Answer& shown);

// Whether the window's figure lies more than half a unit of its last shown
// digit from the exact one, and from the one the panel's own rounding of
// its rows gives: more than rounding explains.
bool differsByMoreThanRounding(const RightFigures& right);

// "Worked exactly: 7,452,000,000 Pounds; the program's single-precision steps
// show 7,451,999,744 Pounds." where the two differ by more than rounding,
// else "".
std::string exactNote(const RightFigures& right, const Answer& shown);

}  // namespace cambrel
