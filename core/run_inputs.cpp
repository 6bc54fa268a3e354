// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "run_inputs.h"

#include "numbers.h"

namespace cambrel {

// Turns the window's texts into the numbers a run works with, all or nothing, and reads amounts
// back from captions; nothing here writes to the controls.
std::optional<std::string> priceText(const Controls& controls)
{
    return formatWithPattern(controls.text(ctl::txtPrice), Pattern::Grouped);
}

std::optional<RunInputs> readRunInputs(const Controls& controls)
{
    auto price = readSingle(controls.text(ctl::txtPrice));
    auto priceDouble = readDouble(controls.text(ctl::txtPrice));
    auto days = readDouble(controls.listText(ctl::cboPaymentDays));
    // Unlike the price, where a grouping comma or other stray character fails the whole read,
    // these boxes keep only digits and point: "1,250" gives 1250, and a minus sign is lost.
    auto rate1 = formatCurrency(controls.text(ctl::txtDepositRate1));
    auto rate2 = formatCurrency(controls.text(ctl::txtDepositRate2));
    auto spot = formatCurrency(controls.text(ctl::txtSpot));
    auto forward = formatCurrency(controls.text(ctl::txtForward));
    auto expectedSpot = formatCurrency(controls.text(ctl::txtExSpot));
    if (!price || !priceDouble || !days || !rate1 || !rate2 || !spot || !forward || !expectedSpot) {
        return std::nullopt;
    }
    // The runs divide by the days, the funds and the forward rate.
    if (*days <= 0 || *price == 0 || *priceDouble == 0 || *forward == 0) return std::nullopt;
    return RunInputs{*price, *priceDouble, *days, *rate1, *rate2, *spot, *forward, *expectedSpot};
}

// The sign does not survive: a caption "-11,364" reads back as 11364.
float readBack(const Controls& controls, LabelRef label)
{
    return formatCurrency(controls.caption(label)).value_or(0.0F);
}

}  // namespace cambrel
