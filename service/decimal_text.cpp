// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "decimal_text.h"

#include <array>
#include <charconv>

#include "core/real_chars.h"

namespace cambrel {

std::string decimalText(double value, int decimals)
{
    std::array<char, 400> buffer{};
    const auto result =
        realToChars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::optional<std::string> significantText(double value, int significant, int maxLength)
{
    // The digits before the point, counted by multiplication alone so that
    // every machine counts alike.
    int wholeDigits = 1;
    for (double limit = 10; value >= limit && wholeDigits < 308; limit *= 10) ++wholeDigits;
    int leadingZeros = 0;  // zeros after the point before the first digit
    for (double scaled = value * 10; value > 0 && value < 1 && scaled < 1 && leadingZeros < 300; scaled *= 10)
        ++leadingZeros;
    int decimals = value >= 1 ? significant - wholeDigits : leadingZeros + significant;
    if (decimals < 0) decimals = 0;
    for (; decimals >= 0; --decimals) {
        std::string text = decimalText(value, decimals);
        if (static_cast<int>(text.size()) <= maxLength) return text;
    }
    return std::nullopt;
}

}  // namespace cambrel
