// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Reading the amount a student types as an answer: digits with optional
// thousands separators every three digits ("253,125"), one ".", an optional
// leading "-", and after it, optionally, a currency word of the country
// table (singular or plural, any case) or "%". The judge decides whether
// the unit is the one the question asks.

#include <string>
#include <string_view>
#include <variant>

namespace cambrel {

inline constexpr std::string_view typeAnswerFirstText = "Type your answer first.";
inline constexpr std::string_view writeAsDigitsText =
    "Write the amount as digits, for example 253,125 or 253125.";

struct TypedAnswer {
    double value = 0;
    bool percent = false;  // "%" after the number
    std::string currency;  // the currency word after it, many: "Pounds"; empty for none
};

// The number typed and its unit, or the message that asks for a readable
// one (one of the two texts above).
std::variant<TypedAnswer, std::string_view> readTypedAnswer(std::string_view typed);

}  // namespace cambrel
