// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The one place that reads answers off the solution panel: which captions
// hold a question's answers, and the number each shows.

#include <optional>
#include <string_view>
#include <vector>

#include "core/controls.h"
#include "service/exercise.h"

namespace cambrel {

// The answers of one question of the mode, from the panel on show.
std::vector<Answer> readAnswers(const Controls& controls, Mode mode, int question);

// The number an answer caption shows, with its sign: "253,125 Pounds" ->
// 253125, "-11,364 US$s" -> -11364, "10.00%" -> 0.1. A caption without a
// number (an amount that rounded to nothing) shows 0.
double shownAmount(std::string_view caption);

// How many decimals a caption shows: the digits after its point, "12,500.00"
// 2, "9.09%" 2, "253,125 Pounds" 0. An answer is right to within one unit of
// its last place, so this decides how close a typed or Moodle answer must be.
int decimalPlaces(std::string_view caption);

}  // namespace cambrel
