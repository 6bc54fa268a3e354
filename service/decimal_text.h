// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Numbers written as a student types them: digits and at most one ".",
// never an exponent, whatever the locale.

#include <optional>
#include <string>

namespace cambrel {

// `value` rounded to `decimals` places, without trailing zeros or a
// trailing point: (0.0725, 4) -> "0.0725", (9314.27, 0) -> "9314".
std::string decimalText(double value, int decimals);

// `value` with `significant` digits, or fewer when the text would be longer
// than `maxLength`; whole numbers keep every digit. Nothing when even a
// whole number is too long. Positive values only.
std::optional<std::string> significantText(double value, int significant, int maxLength);

}  // namespace cambrel
