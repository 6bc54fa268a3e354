// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

#include "real_chars.h"

namespace cambrel {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Digits with at most one "." and at least one digit; nothing else.
bool isUnsignedDecimal(std::string_view text)
{
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (isDigit(c)) {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return false;
        }
    }
    return seenDigit;
}

// A number too small for the width becomes zero; one too large is no number
// of that width at all, so that no infinity ever reaches a display.
template <typename Real>
std::optional<Real> readReal(std::string_view text)
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isUnsignedDecimal(text)) {
        return std::nullopt;
    }
    // from_chars rounds the decimal text straight to the width: going
    // through a wider type first would round twice.
    Real magnitude = 0;
    const auto [end, error] =
        realFromChars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        const std::string_view wholePart = text.substr(0, text.find('.'));
        if (wholePart.find_first_not_of('0') != std::string_view::npos) {
            return std::nullopt;
        }
        magnitude = 0;
    } else if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

// The exact decimal expansion of a value's magnitude: every digit before the
// point and enough after it that the rest are all zeros. A binary value
// always has one.
struct ExactDecimal {
    std::string digits;   // the whole digits, then the decimals
    std::size_t pointAt;  // how many of the digits stand before the point
};

ExactDecimal exactDecimal(double value)
{
    // The smallest subnormal double, 2^-1074, takes 1074 decimals.
    constexpr int mostDecimals = 1074;
    int exponent = 0;
    std::frexp(value, &exponent);
    // The lowest bit of the significand is worth 2^(exponent - 53), which
    // takes 53 - exponent decimals to write out.
    const int decimals = std::clamp(std::numeric_limits<double>::digits - exponent, 0, mostDecimals);
    std::array<char, 1400> buffer{};
    const auto written = realToChars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::fixed, decimals);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t pointAt = text.find('.');
    ExactDecimal exact;
    exact.pointAt = std::min(pointAt, text.size());
    exact.digits = std::string(text.substr(0, exact.pointAt));
    if (pointAt != std::string_view::npos) {
        exact.digits += text.substr(pointAt + 1);
    }
    return exact;
}

// The start of a value's exact decimal expansion: every digit before the
// point and after it at least `significant` digits from the first that is
// not zero (all of them when the expansion ends sooner). That is all the
// rounding to that many digits reads, and for the magnitudes of figures it
// is worked out in whole-number arithmetic: below 2^64 and with no more
// than 60 fraction bits, the value is a whole part and a remainder of 60
// bits or fewer, and each further decimal is ten times the remainder's top.
ExactDecimal exactDecimalStart(double value, std::size_t significant)
{
    const double magnitude = std::fabs(value);
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    auto bits = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // magnitude = bits x 2^(exponent - 53)
    int shift = 53 - exponent;
    while (shift > 0 && bits != 0 && (bits & 1u) == 0) {
        bits >>= 1;
        --shift;
    }
    if (!(magnitude < 0x1p64) || shift > 60) {
        return exactDecimal(value);
    }
    std::uint64_t whole = 0;
    std::uint64_t rest = 0;
    if (shift <= 0) {
        whole = bits << -shift;  // below 2^64, so no bit is lost
    } else {
        whole = bits >> shift;
        rest = bits & ((std::uint64_t{1} << shift) - 1);
    }
    ExactDecimal exact;
    exact.digits = std::to_string(whole);
    exact.pointAt = exact.digits.size();
    std::size_t counted = whole == 0 ? 0 : exact.digits.size();
    while (rest != 0 && counted < significant) {
        rest *= 10;
        const auto digit = static_cast<char>('0' + (rest >> shift));
        rest &= (std::uint64_t{1} << shift) - 1;
        exact.digits += digit;
        if (counted > 0 || digit != '0') {
            ++counted;
        }
    }
    return exact;
}

// Rounds the exact digits to their first `kept` ones, an exact half away
// from zero: the first dropped digit alone decides, because a "5" followed
// by anything rounds up and the expansion is exact. Returns true when the
// rounding carried into a new leading digit.
bool roundDigits(const ExactDecimal& exact, std::size_t kept, std::string& digits)
{
    digits = exact.digits.substr(0, kept);
    if (digits.size() < kept) {
        digits.append(kept - digits.size(), '0');
    }
    if (kept >= exact.digits.size() || exact.digits[kept] < '5') {
        return false;
    }
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') {
        digits[--at] = '0';
    }
    if (at == 0) {
        digits.insert(digits.begin(), '1');
        return true;
    }
    ++digits[at - 1];
    return false;
}

// Digits with the point after the first `pointAt` of them, without leading
// zeros before the point (one "0" stays below 1) and without trailing zeros
// after it; whole digits past the end of `digits` are zeros.
std::string positionalText(std::string digits, std::size_t pointAt)
{
    if (digits.size() < pointAt) {
        digits.append(pointAt - digits.size(), '0');
    }
    std::string whole = digits.substr(0, pointAt);
    std::string decimals = digits.substr(pointAt);
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    while (!decimals.empty() && decimals.back() == '0') {
        decimals.pop_back();
    }
    return decimals.empty() ? whole : whole + "." + decimals;
}

// The plain text with the fewest significant digits, up to maxDigits, that
// reads back as the value; each candidate is the exact value rounded with
// halves away from zero, as the display patterns round.
template <typename Real>
std::string shortestPlainText(Real value, int maxDigits)
{
    if (!std::isfinite(value)) {
        return "";
    }
    if (value == 0) {
        return "0";
    }
    // One digit past the most kept decides the rounding.
    const ExactDecimal exact =
        exactDecimalStart(static_cast<double>(value), static_cast<std::size_t>(maxDigits) + 1);
    const std::size_t first = exact.digits.find_first_not_of('0');
    const std::string sign = std::signbit(value) ? "-" : "";
    std::string text;
    for (int count = 1; count <= maxDigits; ++count) {
        std::string digits;
        const bool carried = roundDigits(exact, first + static_cast<std::size_t>(count), digits);
        text = sign + positionalText(digits, exact.pointAt + (carried ? 1 : 0));
        Real readBack = 0;
        const auto read = realFromChars(text.data(), text.data() + text.size(), readBack);
        if (read.ec == std::errc{} && readBack == value) {
            return text;
        }
        if (count == maxDigits && read.ec == std::errc::result_out_of_range) {
            // Next to the largest value of the width, rounding to the digits
            // shown can step past it; cut the digits off instead, so that
            // the text still reads back as a number.
            const std::string cut = exact.digits.substr(0, first + static_cast<std::size_t>(count));
            return sign + positionalText(cut, exact.pointAt);
        }
    }
    // No text of maxDigits digits reads back exactly: the rounding to that
    // many digits is kept.
    return text;
}

// The magnitude of a value rounded to a number of decimals, as the digits
// before the point and exactly that many after it.
struct RoundedDigits {
    bool negative = false;
    std::string whole;
    std::string decimals;
    bool isZero() const
    {
        return whole.find_first_not_of('0') == std::string::npos &&
               decimals.find_first_not_of('0') == std::string::npos;
    }
};

// 53 bits of significand times 10^4 take 67 bits.
__extension__ using Wide = unsigned __int128;

// A magnitude times 10^decimals rounded to a whole number, halves away from
// zero, worked out exactly: the significand as a whole number times
// 10^decimals fits in 128 bits, and the bits shifted out decide. For
// magnitudes below 2^52 (above, there is no fraction to round) and up to
// four decimals; nothing otherwise.
std::optional<Wide> scaledAndRounded(double magnitude, int decimals)
{
    if (!(magnitude >= 0 && magnitude < 0x1p52) || decimals < 0 || decimals > 4) {
        return std::nullopt;
    }
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    // magnitude = significand x 2^-shift, exactly; shift is at least 1.
    Wide scaled = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    for (int i = 0; i < decimals; ++i) {
        scaled *= 10;
    }
    if (shift >= 120) {
        return Wide{0};  // far below a half: scaled is below 2^67
    }
    const Wide whole = scaled >> shift;
    const Wide rest = scaled - (whole << shift);
    return whole + (rest >= (Wide{1} << (shift - 1)) ? 1 : 0);
}

RoundedDigits roundToDecimals(double value, int decimals)
{
    const auto kept = static_cast<std::size_t>(decimals);
    RoundedDigits rounded;
    rounded.negative = std::signbit(value);
    if (auto scaled = scaledAndRounded(std::fabs(value), decimals)) {
        // At least one digit before the point: leading zeros fill up.
        std::array<char, 48> buffer{};
        std::size_t first = buffer.size();
        // Two halves of 19 digits; most figures fit the low half, which
        // spares the wide division (a library call where 128 bits are soft).
        constexpr std::uint64_t half = 10'000'000'000'000'000'000u;
        const bool narrow = *scaled < half;
        std::uint64_t low = static_cast<std::uint64_t>(narrow ? *scaled : *scaled % half);
        Wide high = narrow ? 0 : *scaled / half;
        for (int digit = 0; digit < 19 && (low != 0 || high != 0 || buffer.size() - first <= kept); ++digit) {
            buffer[--first] = static_cast<char>('0' + low % 10);
            low /= 10;
        }
        while (high != 0) {
            buffer[--first] = static_cast<char>('0' + static_cast<int>(high % 10));
            high /= 10;
        }
        const std::string_view digits(buffer.data() + first, buffer.size() - first);
        rounded.whole = digits.substr(0, digits.size() - kept);
        rounded.decimals = digits.substr(digits.size() - kept);
    } else {
        const ExactDecimal exact = exactDecimal(value);
        std::string digits;
        roundDigits(exact, exact.pointAt + kept, digits);
        rounded.whole = digits.substr(0, digits.size() - kept);
        rounded.decimals = digits.substr(digits.size() - kept);
    }
    if (rounded.isZero()) {
        rounded.negative = false;
    }
    return rounded;
}

std::string groupedThousands(const std::string& whole)
{
    std::string grouped;
    const std::size_t size = whole.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return grouped;
}

std::string withoutLeadingZeros(const std::string& whole)
{
    const std::size_t first = whole.find_first_not_of('0');
    return first == std::string::npos ? std::string() : whole.substr(first);
}

}  // namespace

std::optional<float> formatCurrency(std::string_view text)
{
    std::string kept;
    for (char c : text) {
        if (isDigit(c) || c == '.') {
            kept += c;
        }
    }
    return readSingle(kept);
}

std::optional<float> readSingle(std::string_view text)
{
    return readReal<float>(text);
}

std::optional<double> readDouble(std::string_view text)
{
    return readReal<double>(text);
}

std::optional<std::int16_t> readInteger(std::string_view text)
{
    const std::optional<double> value = readDouble(text);
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::round(*value);
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

double readLeadingNumber(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    bool seenPoint = false;
    while (at < text.size() && (isDigit(text[at]) || (text[at] == '.' && !seenPoint))) {
        seenPoint = seenPoint || text[at] == '.';
        ++at;
    }
    return readDouble(text.substr(start, at - start)).value_or(0.0);
}

std::string plainText(float value)
{
    return shortestPlainText(value, 7);
}

std::string plainText(double value)
{
    return shortestPlainText(value, 15);
}

std::string plainText(int value)
{
    return std::to_string(value);
}

namespace {

// A leading "-" for negative values; appended rather than concatenated
// with "+", which GCC 12 misreads as overlapping copies at -O3.
std::string withSign(bool negative, std::string_view digits)
{
    std::string text = negative ? "-" : "";
    text += digits;
    return text;
}

}  // namespace

std::string formatWithPattern(double value, Pattern pattern)
{
    if (!std::isfinite(value)) {
        return "";
    }
    switch (pattern) {
        case Pattern::Grouped: {
            const RoundedDigits rounded = roundToDecimals(value, 0);
            const std::string whole = withoutLeadingZeros(rounded.whole);
            return withSign(rounded.negative, groupedThousands(whole));
        }
        case Pattern::GroupedCents: {
            const RoundedDigits rounded = roundToDecimals(value, 2);
            const std::string whole = withoutLeadingZeros(rounded.whole);
            return withSign(rounded.negative, groupedThousands(whole) + "." + rounded.decimals);
        }
        case Pattern::Percent: {
            // Four decimals of the value are exactly two of the percentage:
            // moving the point keeps the rounding exact.
            const RoundedDigits rounded = roundToDecimals(value, 4);
            std::string whole = withoutLeadingZeros(rounded.whole + rounded.decimals.substr(0, 2));
            if (whole.empty()) {
                whole.push_back('0');
            }
            return withSign(rounded.negative, whole + "." + rounded.decimals.substr(2) + "%");
        }
        case Pattern::UpToFourDecimals: {
            const RoundedDigits rounded = roundToDecimals(value, 4);
            std::string whole = withoutLeadingZeros(rounded.whole);
            if (whole.empty()) {
                whole.push_back('0');
            }
            std::string decimals = rounded.decimals;
            while (!decimals.empty() && decimals.back() == '0') {
                decimals.pop_back();
            }
            return withSign(rounded.negative, decimals.empty() ? whole : whole + "." + decimals);
        }
    }
    return "";
}

std::optional<std::string> formatWithPattern(std::string_view text, Pattern pattern)
{
    const std::optional<double> value = readDouble(text);
    if (!value) {
        return std::nullopt;
    }
    return formatWithPattern(*value, pattern);
}

}  // namespace cambrel
