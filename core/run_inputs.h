// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The numbers a formatting run reads from the input boxes, read and checked
// before the run writes anything.
//
// A run that meets an input which is not a number (an empty box, a lone ".",
// two points) stops cleanly and leaves every caption as it was: the window
// then keeps showing the last exercise that followed from readable inputs,
// never a figure computed from garbage, and never divides by zero.

#include <optional>
#include <string>

#include "controls.h"

namespace cambrel {

// The price (funds) text grouped as a whole number, or nothing when the box
// does not hold a number.
std::optional<std::string> priceText(const Controls& controls);

struct RunInputs {
    float price = 0;         // the price or funds box, as a single
    double priceDouble = 0;  // the same box read in double precision
    double paymentDays = 0;  // the selected payment-days item
    float depositRate1 = 0;  // the importer's (target) country
    float depositRate2 = 0;  // the exporter's (investor's) country
    float spot = 0;
    float forward = 0;
    float expectedSpot = 0;
};

// All inputs read as the runs read them, or nothing when any is not a
// number, or when a value the runs divide by is zero.
std::optional<RunInputs> readRunInputs(const Controls& controls);

// The amount shown in a caption a run wrote earlier. A caption without a
// number (an amount that rounded to nothing) counts as 0.
float readBack(const Controls& controls, LabelRef label);

}  // namespace cambrel
