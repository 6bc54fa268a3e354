// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Each question's steps worked exactly, as a student with a calculator works
// them: rational arithmetic from the inputs as entered (after the window's
// rules), no rounding on the way, or each row rounded to the cent.
//
//   exactInputs   the boxes after the rules, as exact decimals
//        |
//   workExactly   one way through a question's steps: the right one, or the
//                 same steps with one step changed (a known mistake)
//
// The window's own figures are its single-precision run's; these are what
// a right answer is measured against.

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/question_steps.h"
#include "service/exercise.h"
#include "service/question_answers.h"

namespace cambrel {

// Rationals of any size (Boost's, header-only, so the browser edition works
// the same steps). Without expression templates: every step is a number.
using Exact =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

// The nearest double to `value`.
double toDouble(const Exact& value);

// The inputs a question's steps use, read from the boxes as the runs read
// them: the rates and quotes by their digits and point, the price with its
// sign, the days as the list shows them.
using ExactInputs = StepInputs<Exact>;

// Nothing when a box holds no number, or the days, the funds or the
// forward rate are zero (the runs then show nothing either).
std::optional<ExactInputs> exactInputs(const Entered& entered);

// How the rows are rounded on the way: not at all, each to the cent as a
// careful student may, or each caption as the panel rounds it (whole units,
// the cent for the interest at home) with the rest exact.
enum class Rows { exact, cents, panel };

// The answers of one question (0 = a) worked along `change`, one per answer
// box in the panel's order (a yield as a fraction); empty where the way
// gives no figure for that box (a mistake in the amount says nothing of the
// yield, which then follows from the student's own amount).
std::vector<std::optional<Exact>> workExactly(Mode mode, int question, const ExactInputs& in,
                                              const StepChange& change = {}, Rows rows = Rows::exact);

// The yield the steps give from an amount of the question's own: the
// interest (treasurer a) or net gain (treasurer b) times 360/days over the
// funds, as a fraction.
double yieldFrom(double amount, const ExactInputs& in);

// `value` rounded to `decimals` places, exact halves away from zero, with
// thousands separators: 7452000000 -> "7,452,000,000", (337499.995, 2) ->
// "337,500.00". A zero carries no sign.
std::string groupedText(const Exact& value, int decimals);

}  // namespace cambrel
