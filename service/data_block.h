// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The market data of a solved exercise as lines of text, for paper and the
// quiz, where no input boxes stand beside the problem: the window's boxes
// say what the problem sentence leaves out (rates, deposit rates), and a
// student needs all of it to work the exercise.
//
//   Importer: Britain                  (treasurers: "Investor: US")
//   Exporter: US                       (treasurers: "Target country: Britain")
//   Today: 4/24/97
//   Days: 90, due 7/24/97
//   Spot rate: 0.5 Pounds per US$
//   Forward rate: 0.495 Pounds per US$
//   Expected spot rate: 0.51 Pounds per US$
//   Price: 500,000 US$s                (treasurers: "Funds: 500,000 US$s")
//   Deposit rates: Britain: 5 % a year; US: 10 % a year
//
// The rates are the boxes' texts as entered; the deposit rates are written
// in per cent by moving the point of the box's text, never through a float,
// so "0.0725" reads "7.25 %". The home country's rate comes first.

#include <string>
#include <string_view>
#include <vector>

#include "service/exercise.h"

namespace cambrel {

std::vector<std::string> dataBlock(const Solution& solution);

// A rate typed as a fraction, in per cent: "0.0725" -> "7.25", "0.1" ->
// "10", ".005" -> "0.5", "1" -> "100". The text as it stands for anything
// but digits with at most one point.
std::string percentOfFraction(std::string_view fraction);

}  // namespace cambrel
