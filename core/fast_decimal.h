// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A plain decimal text ("-0.495", "250000", "12.5") read with a single
// rounding where the width allows it: when the digits, without the point,
// make a whole number the width holds exactly and the point stands at most
// a few places from the end, the value is that whole number divided by an
// exact power of ten, and one division is correctly rounded. This is how
// the C library starts too, but without its wide software arithmetic,
// which a browser build pays dearly for on every box read.
//
// Gives nothing for any other text (an exponent, a blank, too many digits,
// more than one point): the caller then reads it the long way.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace cambrel {

template <typename Real>
std::optional<Real> fastDecimal(std::string_view text)
{
    static_assert(std::is_same_v<Real, float> || std::is_same_v<Real, double>);
    // The largest whole number and power of ten the width holds exactly.
    constexpr std::uint64_t mostExact = std::is_same_v<Real, float> ? (1ull << 24) : (1ull << 53);
    constexpr int mostPower = std::is_same_v<Real, float> ? 10 : 22;

    std::size_t at = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) ++at;
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        // 19 digits always fit 64 bits; more are no fast case anyway.
        if (++digits > 19) return std::nullopt;
        whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        if (point) ++decimals;
    }
    if (digits == 0) return std::nullopt;
    // Zeros at the end of the decimals change nothing.
    while (decimals > 0 && whole % 10 == 0) {
        whole /= 10;
        --decimals;
    }
    if (whole > mostExact || decimals > mostPower) return std::nullopt;

    Real power = 1;
    for (int i = 0; i < decimals; ++i) power *= 10;  // exact: 10^decimals fits the width
    const Real magnitude = static_cast<Real>(whole) / power;
    return negative ? -magnitude : magnitude;
}

}  // namespace cambrel
