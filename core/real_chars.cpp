// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "real_chars.h"

#if !defined(__cpp_lib_to_chars)

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fast_decimal.h"

namespace cambrel {
namespace {

// The characters of a plain decimal or scientific number; from_chars takes
// no blanks, no "+" and no hexadecimal, so neither does the stand-in.
bool isNumberText(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
        if (!ok) return false;
    }
    return text.front() != '+';
}

template <typename Real, typename Read>
std::from_chars_result readWith(const char* first, const char* last, Real& value, Read read)
{
    if (const auto fast =
            fastDecimal<Real>(std::string_view(first, static_cast<std::size_t>(last - first)))) {
        value = *fast;
        return {last, std::errc{}};
    }
    const std::string text(first, last);
    if (!isNumberText(text)) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const Real result = read(text.c_str(), &end);
    const auto used = static_cast<std::ptrdiff_t>(end - text.c_str());
    if (used == 0) return {first, std::errc::invalid_argument};
    // A subnormal result is a value like any other; only a result that
    // overflows, or underflows to zero, is out of range.
    if (errno == ERANGE && (result == 0 || std::isinf(result)))
        return {first + used, std::errc::result_out_of_range};
    value = result;
    return {first + used, std::errc{}};
}

}  // namespace

std::to_chars_result realToChars(char* first, char* last, double value, std::chars_format format,
                                 int precision)
{
    const char* pattern = format == std::chars_format::fixed ? "%.*f" : "%.*e";
    const auto room = static_cast<std::size_t>(last - first);
    const int written = std::snprintf(first, room, pattern, precision, value);
    if (written < 0 || static_cast<std::size_t>(written) >= room) return {last, std::errc::value_too_large};
    return {first + written, std::errc{}};
}

std::from_chars_result realFromChars(const char* first, const char* last, float& value, std::chars_format)
{
    return readWith(first, last, value, [](const char* s, char** end) { return std::strtof(s, end); });
}

std::from_chars_result realFromChars(const char* first, const char* last, double& value, std::chars_format)
{
    return readWith(first, last, value, [](const char* s, char** end) { return std::strtod(s, end); });
}

}  // namespace cambrel

#endif
