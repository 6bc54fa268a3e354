// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// libFuzzer target for the number-text conversions of core/numbers.h.
//
// The input bytes are used twice: as a text for the readings, and as the bits
// and digits of numbers for the plain texts and the display patterns. Every
// result is checked against what the conversions promise; the plain texts and
// the display patterns are compared with an exact model of their rounding.

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/numbers.h"
#include "fuzz_check.h"

namespace {

using cambrel::Pattern;
using cambrel_fuzz::escaped;

constexpr std::array allPatterns{Pattern::Grouped, Pattern::GroupedCents, Pattern::Percent,
                                 Pattern::UpToFourDecimals};

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

const char* patternName(Pattern pattern)
{
    switch (pattern) {
        case Pattern::Grouped:
            return "#,###";
        case Pattern::GroupedCents:
            return "#,###.00";
        case Pattern::Percent:
            return "Percent";
        case Pattern::UpToFourDecimals:
            return "0.####";
    }
    return "?";
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

std::string show(double value)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
    return buffer.data();
}

std::string show(const std::optional<double>& value)
{
    return value ? show(*value) : std::string("(no number)");
}

std::string show(const std::optional<float>& value)
{
    return value ? show(static_cast<double>(*value)) : std::string("(no number)");
}

std::string show(const std::optional<std::string>& text)
{
    return text ? escaped(*text) : std::string("(no text)");
}

// Significant digits of a decimal text: from its first non-zero digit to its
// last non-zero digit, ignoring any exponent.
int significantDigits(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (c == 'e') {
            break;
        }
        if (isDigit(c)) {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// Significant digits of the shortest decimal text that reads back as value.
template <typename Real>
int shortestDigits(Real value)
{
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return significantDigits(
        std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())));
}

// An optional "-", whole digits without a superfluous leading zero, and
// optionally "." and digits that do not end in "0".
bool isPlainNumberText(std::string_view text)
{
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (whole.empty() || !allDigits(whole) || (whole.size() > 1 && whole.front() == '0')) {
        return false;
    }
    if (point == std::string_view::npos) {
        return true;
    }
    const std::string_view fraction = text.substr(point + 1);
    return !fraction.empty() && allDigits(fraction) && fraction.back() != '0';
}

// The positional text of digits d.ddd times 10^exponent, without trailing
// zeros after the point.
std::string positionalDigits(std::string digits, int exponent)
{
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (exponent >= count - 1) {
        return digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    }
    const auto pointAt = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, pointAt) + "." + digits.substr(pointAt);
}

// What plainText shows for a finite non-zero value, given the significant
// digits it is rounded to: the exact value rounded there with exact halves
// away from zero, as the display patterns round; next to the largest value
// of the width, where that rounding would step past it, the digits are cut
// off instead. printf writes a double's exact value in 800 digits (it has at
// most 767 significant ones), so the first dropped digit decides the
// rounding.
template <typename Real>
std::string expectedPlainText(Real value, int digitsShown)
{
    std::array<char, 900> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.800e", std::fabs(static_cast<double>(value)));
    const std::string_view scientific(buffer.data());
    const std::size_t exponentAt = scientific.find('e');
    const int exponent = std::atoi(scientific.data() + exponentAt + 1);
    std::string exact;
    for (const char c : scientific.substr(0, exponentAt)) {
        if (isDigit(c)) {
            exact += c;
        }
    }
    const auto shown = static_cast<std::size_t>(digitsShown);
    std::string digits = exact.substr(0, shown);
    int roundedExponent = exponent;
    if (exact[shown] >= '5') {
        std::size_t at = shown;
        while (at > 0 && digits[at - 1] == '9') {
            digits[--at] = '0';
        }
        if (at == 0) {
            digits.insert(digits.begin(), '1');
            ++roundedExponent;
        } else {
            ++digits[at - 1];
        }
    }
    const std::string sign = value < 0 ? "-" : "";
    Real readBack = 0;
    const std::string rounded = positionalDigits(digits, roundedExponent);
    const auto read = std::from_chars(rounded.data(), rounded.data() + rounded.size(), readBack);
    if (read.ec == std::errc::result_out_of_range) {
        return sign + positionalDigits(exact.substr(0, shown), exponent);
    }
    return sign + rounded;
}

// Properties of plainText for a single (7 digits) or a double (15 digits).
template <typename Real>
void checkPlainText(Real value, const std::string& where)
{
    constexpr bool isSingle = sizeof(Real) == sizeof(float);
    constexpr int maxDigits = isSingle ? 7 : 15;
    const auto readBack = [](std::string_view text) {
        if constexpr (isSingle) {
            return cambrel::readSingle(text);
        } else {
            return cambrel::readDouble(text);
        }
    };
    const std::string text = cambrel::plainText(value);
    const std::string about = std::string(isSingle ? "single " : "double ") +
                              show(static_cast<double>(value)) + " (" + where + ") -> plainText " +
                              escaped(text);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.empty(), about + ": not-a-number and infinities give the empty text");
        return;
    }
    FUZZ_CHECK(text.find_first_of("eEnNiI") == std::string::npos,
               about + ": exponent or nan/inf in a plain text");
    FUZZ_CHECK(isPlainNumberText(text), about + ": not a plain number text");
    FUZZ_CHECK((text == "0") == (value == 0), about + ": \"0\" exactly for zero");
    FUZZ_CHECK((text.front() == '-') == (value < 0), about + ": sign of the text differs from the value's");
    FUZZ_CHECK(significantDigits(text) <= maxDigits, about + ": too many significant digits");

    const auto back = readBack(text);
    FUZZ_CHECK(back.has_value(), about + ": does not read back");
    const double magnitude = std::fabs(static_cast<double>(value));
    // maxDigits digits are within half a unit of their last digit, then the
    // reading rounds once more to the width.
    const double tolerance =
        isSingle ? magnitude * 1e-6 + static_cast<double>(std::numeric_limits<float>::denorm_min())
                 : magnitude * 1e-14 + std::numeric_limits<double>::denorm_min();
    FUZZ_CHECK(std::fabs(static_cast<double>(*back) - static_cast<double>(value)) <= tolerance,
               about + ": reads back as " + show(static_cast<double>(*back)));

    const int shortest = shortestDigits(value);
    if (shortest <= maxDigits) {
        FUZZ_CHECK(*back == value, about + ": a text of " + std::to_string(shortest) +
                                       " digits reads back exactly, this one reads back as " +
                                       show(static_cast<double>(*back)));
        FUZZ_CHECK(
            significantDigits(text) == shortest,
            about + ": not the shortest text; " + std::to_string(shortest) + " digits read back exactly");
    }
    if (value != 0) {
        const std::string expected = expectedPlainText(value, std::min(shortest, maxDigits));
        FUZZ_CHECK(text == expected, about + ", expected " + escaped(expected));
    }
    if (value == std::trunc(value) && magnitude < (isSingle ? 1e7 : 1e15)) {
        FUZZ_CHECK(text.find('.') == std::string::npos, about + ": a whole number has no point");
    }
}

// The magnitude of value times 10^decimals, rounded to a whole number with
// exact halves away from zero, as decimal digits ("0" for zero). Exact: a
// double times 10^4 needs at most 53 + 10 significant bits, which the 64-bit
// significand of long double holds, and the C library prints it exactly.
std::string scaledRoundedDigits(double value, int decimals)
{
    static_assert(std::numeric_limits<long double>::digits >= 64,
                  "the exact model of the display patterns needs a 64-bit long double significand");
    long double scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const long double scaled = std::fabs(static_cast<long double>(value)) * scale;
    long double whole = std::floor(scaled);
    if (scaled - whole >= 0.5L) {
        whole += 1;
    }
    std::array<char, 512> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.0Lf", whole);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string withoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

std::string groupedInThrees(const std::string& digits)
{
    std::string grouped;
    int inGroup = 0;
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (inGroup == 3) {
            grouped.insert(grouped.begin(), ',');
            inGroup = 0;
        }
        grouped.insert(grouped.begin(), *at);
        ++inGroup;
    }
    return grouped;
}

// What a display pattern shows for a finite value.
std::string expectedPatternText(double value, Pattern pattern)
{
    const int decimals = pattern == Pattern::Grouped ? 0 : pattern == Pattern::GroupedCents ? 2 : 4;
    std::string digits = scaledRoundedDigits(value, decimals);
    const bool roundsToZero = digits == "0";
    const std::string sign = value < 0 && !roundsToZero ? "-" : "";
    const auto needed = static_cast<std::size_t>(decimals + 1);
    if (digits.size() < needed) {
        digits.insert(0, needed - digits.size(), '0');
    }
    const std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    switch (pattern) {
        case Pattern::Grouped:
            return sign + groupedInThrees(withoutLeadingZeros(whole));
        case Pattern::GroupedCents:
            return sign + groupedInThrees(withoutLeadingZeros(whole)) + "." + fraction;
        case Pattern::Percent: {
            // The first two of the four decimals stand before the point of
            // the percentage.
            std::string percentWhole = withoutLeadingZeros(whole + fraction.substr(0, 2));
            if (percentWhole.empty()) {
                percentWhole = "0";
            }
            return sign + percentWhole + "." + fraction.substr(2) + "%";
        }
        case Pattern::UpToFourDecimals: {
            std::string shownWhole = withoutLeadingZeros(whole);
            if (shownWhole.empty()) {
                shownWhole = "0";
            }
            while (!fraction.empty() && fraction.back() == '0') {
                fraction.pop_back();
            }
            return sign + shownWhole + (fraction.empty() ? "" : "." + fraction);
        }
    }
    return "?";
}

void checkPatterns(double value, const std::string& where)
{
    for (const Pattern pattern : allPatterns) {
        const std::string text = cambrel::formatWithPattern(value, pattern);
        const std::string about =
            std::string(patternName(pattern)) + " of " + show(value) + " (" + where + ") -> " + escaped(text);
        if (!std::isfinite(value)) {
            FUZZ_CHECK(text.empty(), about + ": not-a-number and infinities give the empty text");
            continue;
        }
        FUZZ_CHECK(text.find_first_not_of("0123456789,.-%") == std::string::npos,
                   about + ": a character no display pattern shows");
        const std::string expected = expectedPatternText(value, pattern);
        FUZZ_CHECK(text == expected, about + ", expected " + escaped(expected));

        if (pattern == Pattern::Grouped) {
            const double magnitude = std::fabs(value);
            FUZZ_CHECK(text.empty() == (magnitude < 0.5),
                       about + ": empty exactly when the value rounds to 0");
            if (!text.empty() && magnitude < 1e15) {
                // formatCurrency drops the sign and reads a single, which
                // rounds the whole number once more.
                const std::optional<float> amount = cambrel::formatCurrency(text);
                const double tolerance = 0.5 + (magnitude + 0.5) * std::ldexp(1.0, -24);
                FUZZ_CHECK(amount && std::fabs(static_cast<double>(*amount) - magnitude) <= tolerance,
                           about + ": formatCurrency reads it back as " + show(amount));
            }
        }
    }
}

// The kept characters of formatCurrency: digits and ".", in order.
std::string digitsAndPoints(std::string_view text)
{
    std::string kept;
    for (const char c : text) {
        if (isDigit(c) || c == '.') {
            kept += c;
        }
    }
    return kept;
}

// The longest leading part of a text that has the form of a number: blanks,
// a sign, digits with at most one ".".
std::string_view leadingNumberPart(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    bool point = false;
    while (at < text.size() && (isDigit(text[at]) || (text[at] == '.' && !point))) {
        point = point || text[at] == '.';
        ++at;
    }
    return text.substr(start, at - start);
}

// The form of a decimal number: blanks, an optional sign, digits with at most
// one "." and at least one digit, blanks. Gives the count of whole digits
// from the first non-zero one, which tells whether a width can overflow.
std::optional<std::size_t> numberFormWholeDigits(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) {
        return std::nullopt;
    }
    const std::size_t first = whole.find_first_not_of('0');
    return first == std::string_view::npos ? 0 : whole.size() - first;
}

void checkReadings(std::string_view text)
{
    const std::string input = escaped(text);
    const std::optional<float> single = cambrel::readSingle(text);
    const std::optional<double> number = cambrel::readDouble(text);

    if (single) {
        FUZZ_CHECK(std::isfinite(*single), "readSingle(" + input + ") = " + show(single) + " is not finite");
        checkPlainText(*single, "readSingle of " + input);
    }
    if (number) {
        FUZZ_CHECK(std::isfinite(*number), "readDouble(" + input + ") = " + show(number) + " is not finite");
        checkPlainText(*number, "readDouble of " + input);
    }

    // Exactly the texts of the number form are read; only a number too large
    // for the width (the largest double has 309 whole digits, the largest
    // single 39) is not.
    const std::optional<std::size_t> wholeDigits = numberFormWholeDigits(text);
    if (!wholeDigits) {
        FUZZ_CHECK(!single && !number, "readSingle(" + input + ") = " + show(single) + ", readDouble = " +
                                           show(number) + ": a text that is not a number reads as one");
    } else {
        FUZZ_CHECK(number || *wholeDigits >= 309,
                   "readDouble(" + input + ") = (no number) for a number of the double's range");
        FUZZ_CHECK(single || *wholeDigits >= 39,
                   "readSingle(" + input + ") = (no number) for a number of the single's range");
    }

    // The two widths read the same texts, but a single overflows sooner.
    const std::string both = "readSingle(" + input + ") = " + show(single) + ", readDouble = " + show(number);
    FUZZ_CHECK(!single || number, both + ": a single without a double");
    if (number && !single) {
        FUZZ_CHECK(std::fabs(*number) >= static_cast<double>(FLT_MAX),
                   both + ": no single for a number in range");
    }
    if (single && number) {
        const double tolerance = std::ldexp(std::fabs(*number), -24) * (1 + 1e-6) +
                                 static_cast<double>(std::numeric_limits<float>::denorm_min()) * 0.51;
        FUZZ_CHECK(std::fabs(static_cast<double>(*single) - *number) <= tolerance,
                   both + ": the single is not the double's value rounded to a single");
    }

    // Blanks around a number and a sign before it.
    const std::string blanks = " " + std::string(text) + "  ";
    const std::optional<double> withBlanks = cambrel::readDouble(blanks);
    FUZZ_CHECK(withBlanks.has_value() == number.has_value() && (!number || *withBlanks == *number),
               "readDouble(" + input + ") = " + show(number) + " but readDouble(" + escaped(blanks) +
                   ") = " + show(withBlanks));
    if (!text.empty() && (isDigit(text.front()) || text.front() == '.')) {
        const std::string negative = "-" + std::string(text);
        const std::optional<double> negated = cambrel::readDouble(negative);
        FUZZ_CHECK(negated.has_value() == number.has_value() && (!number || *negated == -*number),
                   "readDouble(" + input + ") = " + show(number) + " but readDouble(" + escaped(negative) +
                       ") = " + show(negated));
        const std::string positive = "+" + std::string(text);
        const std::optional<double> signedPlus = cambrel::readDouble(positive);
        FUZZ_CHECK(signedPlus.has_value() == number.has_value() && (!number || *signedPlus == *number),
                   "readDouble(" + input + ") = " + show(number) + " but readDouble(" + escaped(positive) +
                       ") = " + show(signedPlus));
    }

    // readInteger: the nearest 16-bit integer of the same number.
    const std::optional<std::int16_t> integer = cambrel::readInteger(text);
    const std::string integerAbout =
        "readInteger(" + input + ") = " + (integer ? std::to_string(*integer) : std::string("(no number)")) +
        ", readDouble = " + show(number);
    if (integer) {
        FUZZ_CHECK(number.has_value(), integerAbout + ": an integer from a text that is no number");
        FUZZ_CHECK(std::fabs(*integer - *number) <= 0.5, integerAbout + ": not the nearest integer");
        const bool exactHalf = std::fabs(*number - std::trunc(*number)) == 0.5;
        if (exactHalf && significantDigits(text) <= 15) {
            FUZZ_CHECK(*integer == std::round(*number), integerAbout + ": a half is rounded away from zero");
        }
    }
    if (number && *number >= -32768.0 && *number <= 32767.0) {
        FUZZ_CHECK(integer.has_value(), integerAbout + ": no integer for a number in the 16-bit range");
    }
    if (number && (*number >= 32768.0 || *number <= -32769.0)) {
        FUZZ_CHECK(!integer.has_value(), integerAbout + ": an integer for a number outside the 16-bit range");
    }

    // formatCurrency: readSingle of the digits and points, in order.
    const std::string kept = digitsAndPoints(text);
    const std::optional<float> amount = cambrel::formatCurrency(text);
    const std::optional<float> keptAmount = cambrel::readSingle(kept);
    const std::string amountAbout = "formatCurrency(" + input + ") = " + show(amount) + ", readSingle(" +
                                    escaped(kept) + ") = " + show(keptAmount);
    FUZZ_CHECK(amount.has_value() == keptAmount.has_value() && (!amount || *amount == *keptAmount),
               amountAbout);
    const std::size_t points = static_cast<std::size_t>(std::count(kept.begin(), kept.end(), '.'));
    if (points == kept.size() || points > 1) {
        FUZZ_CHECK(!amount.has_value(), amountAbout + ": an amount without a digit or with two points");
    }
    if (amount) {
        FUZZ_CHECK(std::isfinite(*amount) && *amount >= 0 && !std::signbit(*amount),
                   amountAbout + ": not a finite amount of at least +0");
    }

    // readLeadingNumber: never fails, reads the leading part of the text.
    const double leading = cambrel::readLeadingNumber(text);
    const std::string_view part = leadingNumberPart(text);
    const std::optional<double> partNumber = cambrel::readDouble(part);
    const std::string leadingAbout = "readLeadingNumber(" + input + ") = " + show(leading) +
                                     ", leading part " + escaped(part) + " reads as " + show(partNumber);
    FUZZ_CHECK(std::isfinite(leading), leadingAbout + ": not finite");
    if (partNumber) {
        FUZZ_CHECK(leading == *partNumber, leadingAbout);
    }
    if (part.find_first_of("0123456789") == std::string_view::npos) {
        FUZZ_CHECK(leading == 0, leadingAbout + ": a text without a leading number gives 0");
    }
    if (number) {
        FUZZ_CHECK(leading == *number, leadingAbout + ": the whole text is a number");
        const std::string followed = std::string(text) + "/x";
        const double leadingFollowed = cambrel::readLeadingNumber(followed);
        FUZZ_CHECK(leadingFollowed == *number, "readLeadingNumber(" + escaped(followed) + ") = " +
                                                   show(leadingFollowed) + ", expected " + show(number));
    }

    // The text argument of formatWithPattern is read as readDouble.
    for (const Pattern pattern : allPatterns) {
        const std::optional<std::string> shown = cambrel::formatWithPattern(text, pattern);
        const std::string shownAbout = std::string(patternName(pattern)) + " of the text " + input + " -> " +
                                       show(shown) + ", readDouble = " + show(number);
        FUZZ_CHECK(shown.has_value() == number.has_value(), shownAbout);
        if (shown) {
            FUZZ_CHECK(
                *shown == cambrel::formatWithPattern(*number, pattern),
                shownAbout + ", the number gives " + escaped(cambrel::formatWithPattern(*number, pattern)));
        }
    }

    if (number) {
        checkPatterns(*number, "readDouble of " + input);
    }
}

// Numbers made of the bytes: their bits, and whole numbers of few bits scaled
// by powers of two (exact halves) and of ten (near-halves in decimal).
void checkNumbersFromBytes(const std::uint8_t* data, std::size_t size)
{
    if (size >= sizeof(float)) {
        float single = 0;
        std::memcpy(&single, data, sizeof single);
        checkPlainText(single, "bits of the first 4 bytes");
        checkPatterns(static_cast<double>(single), "single from the bits of the first 4 bytes");
    }
    if (size < sizeof(std::int64_t)) {
        return;
    }
    double bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    checkPlainText(bits, "bits of the first 8 bytes");
    checkPatterns(bits, "bits of the first 8 bytes");

    std::int64_t whole = 0;
    std::memcpy(&whole, data, sizeof whole);
    const int shift = size > 8 ? data[8] % 64 : 0;
    whole >>= shift;
    const int scale = size > 9 ? data[9] : 0;
    const std::string from = "whole number " + std::to_string(whole);

    const double binary = std::ldexp(static_cast<double>(whole), -(scale % 64));
    checkPlainText(binary, from + " times 2^-" + std::to_string(scale % 64));
    checkPatterns(binary, from + " times 2^-" + std::to_string(scale % 64));

    const std::size_t power = static_cast<std::size_t>(scale) % exactPowersOfTen.size();
    const double divided = static_cast<double>(whole) / exactPowersOfTen[power];
    checkPlainText(divided, from + " / 1e" + std::to_string(power));
    checkPatterns(divided, from + " / 1e" + std::to_string(power));
    const double multiplied = static_cast<double>(whole) * exactPowersOfTen[power];
    checkPlainText(multiplied, from + " * 1e" + std::to_string(power));
    checkPatterns(multiplied, from + " * 1e" + std::to_string(power));

    const auto single = static_cast<float>(divided);
    checkPlainText(single, "single of " + from + " / 1e" + std::to_string(power));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReadings(text);
    checkNumbersFromBytes(data, size);
    return 0;
}
