// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Conversions between numbers and the texts the window shows.
//
// Number texts use "." as the decimal point and "," as the thousands
// separator, whatever the machine's locale. A text that is not a number is a
// reported failure (an empty optional), never undefined behaviour; each
// caller decides what such a text means at its place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cambrel {

// The amount shown in a text: keeps only the digits and ".", in order, and
// reads them with readSingle ("3,125.00 Pounds" -> 3125, "-11,364" -> 11364).
// Fails when no digit is left or more than one "." is.
std::optional<float> formatCurrency(std::string_view text);

// A decimal number: optional blanks around it, an optional sign, digits with
// at most one "." and at least one digit. Rounded to the nearest value of the
// width; readInteger rounds to the nearest integer, halves away from zero,
// and fails outside the 16-bit range.
std::optional<float> readSingle(std::string_view text);
std::optional<double> readDouble(std::string_view text);
std::optional<std::int16_t> readInteger(std::string_view text);

// The number at the start of a text after leading blanks; 0 when there is
// none. Never fails.
double readLeadingNumber(std::string_view text);

// The plain text of a number: the shortest decimal text that reads back as
// the same value, with at most 7 significant digits for a single and 15 for
// a double; never exponent notation, no grouping, "0" before the point below
// 1, no point for whole numbers. Where no such text reads back, the value is
// rounded to that many digits as the display patterns round, exact halves
// away from zero (the single 2052902.5 -> "2052903"). Not-a-number and
// infinities give "".
std::string plainText(float value);
std::string plainText(double value);
std::string plainText(int value);

enum class Pattern {
    Grouped,          // "#,###"     500000 -> "500,000", 0.4 -> ""
    GroupedCents,     // "#,###.00"  12500 -> "12,500.00", 0.5 -> ".50"
    Percent,          // "Percent"   0.0909 -> "9.09%"
    UpToFourDecimals  // "0.####"    0.12345 -> "0.1235", 3 -> "3"
};

// Display patterns; rounding is to the nearest value at the last shown digit,
// exact halves away from zero. A result that rounds to zero carries no sign.
// Not-a-number and infinities give "".
std::string formatWithPattern(double value, Pattern pattern);
// A text argument is read first, as readDouble; fails when it is no number.
std::optional<std::string> formatWithPattern(std::string_view text, Pattern pattern);

}  // namespace cambrel
