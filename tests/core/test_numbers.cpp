// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/numbers.h"
#include "core/real_chars.h"
#include "named_rows.h"

namespace cambrel {
namespace {

// Significant digits of a plain number text: sign, point and the zeros that
// only place the point do not count.
int significantDigits(const std::string& text)
{
    // Sign and point are dropped here, so the search below sees one run of digits: "-0.050"
    // becomes "0050", whose first and last nonzero digit are the same, giving 1.
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    // No digit other than zero: "0", "0.00" and the empty text all count as having no significant
    // digits.
    if (first == std::string::npos) {
        return 0;
    }
    // Zeros at the end are cut even when the text has no point, because plainText pads large
    // values with them: "123456800" counts as 7 digits, not 9.
    const std::size_t last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
}

// Accepts an optional minus, then digits with at most one point that is not the last character. A
// plus, an exponent, a blank or a needless leading zero ("007") fails. ".5" passes here; the sweep
// checks the zero before the point on its own.
bool isPlainNumberText(const std::string& text)
{
    // The empty test has to come first: back() here and front() below are undefined on an empty
    // string.
    if (text.empty() || text.back() == '.') {
        return false;
    }
    // One minus is taken off. A second one stays in the magnitude and fails the character check; a
    // lone "-" leaves it empty.
    const std::string magnitude = text.front() == '-' ? text.substr(1) : text;
    // find and rfind agree when there is one point or none (both npos), so a difference means a
    // second point.
    if (magnitude.empty() || magnitude.find_first_not_of("0123456789.") != std::string::npos ||
        magnitude.find('.') != magnitude.rfind('.')) {
        return false;
    }
    // One leading zero, and only right before the point.
    return magnitude.front() != '0' || magnitude == "0" || magnitude.rfind("0.", 0) == 0;
}

// ---------------------------------------------------------------- reading

struct ReadRow {
    const char* name;
    const char* text;
    // nullopt means the text must be refused. A number is compared with ==, so the reading has to
    // be exact to the last bit.
    std::optional<double> asDouble;
    // Held apart from asDouble because the widths differ in value: 0.1f widened to double is not
    // 0.1.
    std::optional<float> asSingle;
};

class ReadNumberTest : public testing::TestWithParam<ReadRow> {};

// An empty optional equals only another empty one, so each row checks both whether the read
// succeeds and what it gives. The two readers must agree on which of these texts are numbers.
TEST_P(ReadNumberTest, ReadsBothWidthsOrFails)
{
    const ReadRow& row = GetParam();
    EXPECT_EQ(readDouble(row.text), row.asDouble);
    EXPECT_EQ(readSingle(row.text), row.asSingle);
}

// Blanks around the number, one sign and a missing digit on one side of the point are accepted.
// Refused are texts without a digit, a second sign or point, a blank inside, group separators,
// exponents, hexadecimal and the words "inf" and "nan". No prefix is salvaged: "5a" fails, where
// readLeadingNumber would take the number at the start.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(ReadRow{"Whole", "3125", 3125.0, 3125.0f}, ReadRow{"Decimal", "0.05", 0.05, 0.05f},
                    ReadRow{"LeadingPoint", ".5", 0.5, 0.5f}, ReadRow{"TrailingPoint", "5.", 5.0, 5.0f},
                    ReadRow{"LeadingZeros", "007.250", 7.25, 7.25f},
                    ReadRow{"SurroundingBlanks", " 5 ", 5.0, 5.0f}, ReadRow{"PlusSign", "+5", 5.0, 5.0f},
                    ReadRow{"MinusSign", "-2.5", -2.5, -2.5f}, ReadRow{"MinusPoint", "-.5", -0.5, -0.5f},
                    ReadRow{"BlanksAroundSign", "  -0.0294  ", -0.0294, -0.0294f},
                    ReadRow{"OneTenthPerWidth", "0.1", 0.1, 0.1f},
                    ReadRow{"Empty", "", std::nullopt, std::nullopt},
                    ReadRow{"OnlyBlanks", "   ", std::nullopt, std::nullopt},
                    ReadRow{"LonePoint", ".", std::nullopt, std::nullopt},
                    ReadRow{"SignedPoint", "-.", std::nullopt, std::nullopt},
                    ReadRow{"LoneSign", "-", std::nullopt, std::nullopt},
                    ReadRow{"TwoSigns", "+-5", std::nullopt, std::nullopt},
                    ReadRow{"BlankAfterSign", "- 5", std::nullopt, std::nullopt},
                    ReadRow{"TwoPoints", "1.2.3", std::nullopt, std::nullopt},
                    ReadRow{"TrailingSecondPoint", "0.05.", std::nullopt, std::nullopt},
                    ReadRow{"Letters", "abc", std::nullopt, std::nullopt},
                    ReadRow{"TrailingLetter", "5a", std::nullopt, std::nullopt},
                    ReadRow{"InnerBlank", "1 000", std::nullopt, std::nullopt},
                    ReadRow{"ThousandsSeparator", "1,000", std::nullopt, std::nullopt},
                    ReadRow{"Exponent", "1e5", std::nullopt, std::nullopt},
                    ReadRow{"Hexadecimal", "0x10", std::nullopt, std::nullopt},
                    ReadRow{"Infinity", "inf", std::nullopt, std::nullopt},
                    ReadRow{"NotANumber", "nan", std::nullopt, std::nullopt}),
    rowName<ReadRow>);

// The two ends of the range are treated differently: overflow is a failed read, while underflow is
// a successful read of zero.
TEST(ReadNumberRange, TooLargeFailsAndTooSmallIsZero)
{
    // One followed by zeros; built by appending (GCC 12 misreads "1" + ... at -O3).
    const auto oneAnd = [](std::size_t zeros) { return std::string("1").append(zeros, '0'); };
    // 1e400 is beyond the largest double, about 1.8e308.
    EXPECT_EQ(readDouble(oneAnd(400)), std::nullopt);
    // 1e40 would fit a double but not a single, whose largest value is about 3.4e38, so the limit
    // has to be that of the requested width.
    EXPECT_EQ(readSingle(oneAnd(40)), std::nullopt);
    // Guards against refusing a text merely for its length: 31 digits are fine while the value
    // fits.
    EXPECT_EQ(readSingle(oneAnd(30)), 1e30f);

    // 400 zeros after the point and then a 1 make 1e-401, far below the smallest subnormal double,
    // about 4.9e-324.
    const std::string tiny = std::string("0.").append(400, '0').append("1");
    EXPECT_EQ(readDouble(tiny), 0.0);
    // -0.0f == 0.0f, so this accepts a zero of either sign.
    EXPECT_EQ(readSingle(std::string("-").append(tiny)), 0.0f);
}

// The float halfway between 1 and the next float up is 1 + 2^-24, which is
// exactly 1.000000059604644775390625. The text below lies 4.6e-18 above it:
// correctly rounded to a float it is above the half and goes up to 1 + 2^-23.
// A double cannot see so small a step, so reading a double first lands on
// the exact half, and narrowing that rounds to even, down to 1.
TEST(ReadSingle, RoundsTheTextStraightToSingle)
{
    // Eighteen digits, more than a double can tell apart this close to 1, which is what makes the
    // two ways of reading differ.
    const char* const aboveTheHalf = "1.00000005960464478";
    const float up = std::nextafter(1.0f, 2.0f);

    // Checks the test itself: going through double must give 1. If it gave the upper neighbour
    // too, the expectations below would pass for either way of reading and prove nothing.
    ASSERT_EQ(static_cast<float>(readDouble(aboveTheHalf).value()), 1.0f)
        << "the text no longer separates the ways";
    EXPECT_EQ(readSingle(aboveTheHalf), up);
    // formatCurrency has to round straight to single as well; reading a double inside it and
    // narrowing would give 1 here.
    EXPECT_EQ(formatCurrency(aboveTheHalf), up);
}

struct IntegerRow {
    const char* name;
    const char* text;
    // nullopt covers both a text that is no number and a number that does not fit sixteen bits
    // after rounding; the caller cannot tell which it was.
    std::optional<std::int16_t> expected;
};

class ReadIntegerTest : public testing::TestWithParam<IntegerRow> {};

// The range applies to the rounded value, not the one read: "32767.4" rounds to 32767 and fits,
// "32767.5" rounds to 32768 and fails. On the negative side "-32768.5" rounds away from zero to
// -32769 and fails too.
TEST_P(ReadIntegerTest, RoundsHalvesAwayFromZeroWithinSixteenBits)
{
    EXPECT_EQ(readInteger(GetParam().text), GetParam().expected);
}

// "2.5" and "-2.5" give 3 and -3; rounding halves to even would give 2 and -2, and adding a half
// and taking the floor would give -2 for the second. "9.0." shows that the text must be a whole
// number text, not just start with one.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadIntegerTest,
    testing::Values(
        IntegerRow{"PaymentDays", "90", 90}, IntegerRow{"Blanks", " 360 ", 360},
        IntegerRow{"BelowHalf", "2.4999", 2}, IntegerRow{"HalfUp", "2.5", 3},
        IntegerRow{"NegativeHalf", "-2.5", -3}, IntegerRow{"SmallNegative", "-0.4", 0},
        IntegerRow{"Largest", "32767.4", 32767}, IntegerRow{"AboveLargest", "32767.5", std::nullopt},
        IntegerRow{"Smallest", "-32768", -32768}, IntegerRow{"BelowSmallest", "-32768.5", std::nullopt},
        IntegerRow{"FarOutside", "40000", std::nullopt}, IntegerRow{"Empty", "", std::nullopt},
        IntegerRow{"Letters", "ninety", std::nullopt}, IntegerRow{"TwoPoints", "9.0.", std::nullopt}),
    rowName<IntegerRow>);

struct LeadingRow {
    const char* name;
    const char* text;
    // A plain double, not an optional: a text without a number at its start reads as 0, so the
    // result alone does not tell "abc" from "0".
    double expected;
};

class ReadLeadingNumberTest : public testing::TestWithParam<LeadingRow> {};

// Reading stops at the first character that cannot continue the number instead of failing:
// "12/5/97" gives 12 and "1.2.3" gives 1.2, both of which are no number to a reader of whole
// texts.
TEST_P(ReadLeadingNumberTest, TakesTheLongestNumberAtTheStart)
{
    EXPECT_EQ(readLeadingNumber(GetParam().text), GetParam().expected);
}

// Blanks are skipped before the sign but not after it: in "- 5" the number ends before any digit,
// so the result is 0. A lone point has no digit either and also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLeadingNumberTest,
    testing::Values(LeadingRow{"DateMonth", "12/5/97", 12.0}, LeadingRow{"BlanksFirst", "   7/24/97", 7.0},
                    LeadingRow{"WholeText", "1997", 1997.0}, LeadingRow{"StopsAtSecondPoint", "1.2.3", 1.2},
                    LeadingRow{"PointFirst", ".5/", 0.5}, LeadingRow{"Negative", "-3x", -3.0},
                    LeadingRow{"Plus", "+4 days", 4.0}, LeadingRow{"Letters", "abc", 0.0},
                    LeadingRow{"LonePoint", ".", 0.0}, LeadingRow{"Empty", "", 0.0},
                    LeadingRow{"SignThenBlank", "- 5", 0.0}, LeadingRow{"LetterFirst", "x12", 0.0}),
    rowName<LeadingRow>);

// --------------------------------------------------------- formatCurrency

struct CurrencyRow {
    const char* name;
    const char* text;
    // Expected as a single, since the amount is read at that width; nullopt where the digits and
    // points left over form no number.
    std::optional<float> expected;
};

class FormatCurrencyTest : public testing::TestWithParam<CurrencyRow> {};

// Everything but digits and points is dropped before reading: "3,125.00 Pounds" becomes "3125.00".
// A minus goes the same way, so "-11,364" reads as 11364, and a percent sign does not divide, so
// "10.00%" reads as 10.
TEST_P(FormatCurrencyTest, ReadsTheDigitsAndPointsOfTheText)
{
    EXPECT_EQ(formatCurrency(GetParam().text), GetParam().expected);
}

// Points in the words count as well: "12.50 Pounds." leaves "12.50.", whose second point makes the
// read fail. Callers have to expect nullopt for text that looks like an amount.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatCurrencyTest,
    testing::Values(CurrencyRow{"AmountWithCurrencyWord", "3,125.00 Pounds", 3125.0f},
                    CurrencyRow{"Grouped", "500,000", 500000.0f}, CurrencyRow{"Rate", "0.05", 0.05f},
                    CurrencyRow{"SignIsLost", "-11,364", 11364.0f},
                    CurrencyRow{"PercentIsNotDivided", "10.00%", 10.0f},
                    CurrencyRow{"SmallRate", "0.0001", 0.0001f}, CurrencyRow{"Dollar", "$1,234.5", 1234.5f},
                    CurrencyRow{"NoDigits", "Pounds", std::nullopt}, CurrencyRow{"Empty", "", std::nullopt},
                    CurrencyRow{"LonePoint", ". %", std::nullopt},
                    CurrencyRow{"SentencePoint", "12.50 Pounds.", std::nullopt},
                    CurrencyRow{"TwoPoints", "1.2.3", std::nullopt}),
    rowName<CurrencyRow>);

// -------------------------------------------------------------- plainText

struct SingleTextRow {
    const char* name;
    // The type matters: a float takes the form limited to seven digits, while the same number held
    // as a double would be written with up to fifteen.
    float value;
    const char* expected;
};

class PlainTextSingleTest : public testing::TestWithParam<SingleTextRow> {};

// Two limits work together: the text is the shortest that reads back as the value, unless that
// takes more than seven digits, in which case the exact value is rounded at the seventh.
TEST_P(PlainTextSingleTest, ShortestTextOfAtMostSevenDigits)
{
    EXPECT_EQ(plainText(GetParam().value), GetParam().expected);
}

// The largest single shows why rounding starts from the exact value, 3.40282346...e38, which goes
// down to 3.402823. Rounding its shortest text, 3.4028235, a second time would give 3.402824,
// which is past the range. Zeros fill the places up to the point, negative zero loses its sign,
// and NaN and the infinities give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Values, PlainTextSingleTest,
    testing::Values(SingleTextRow{"Whole", 3125.0f, "3125"},
                    // Each step rounded in single: 12500 / 3 is 4166.66650390625, whose
                    // shortest text needs eight digits; seven are shown.
                    SingleTextRow{"InterestOfAThird", 250000.0f * 0.05f / 3.0f, "4166.667"},
                    SingleTextRow{"SevenDigitsRounded", 10416.666f, "10416.67"},
                    // Exact halves at the seventh digit round away from zero, as
                    // "#,###" rounds the same interest.
                    SingleTextRow{"HalfAtTheUnits", 2052902.5f, "2052903"},
                    SingleTextRow{"QuarterAtTheTenths", 365613.25f, "365613.3"},
                    SingleTextRow{"HalfAtTheThousandths", 4723.8125f, "4723.813"},
                    SingleTextRow{"NegativeHalf", -365613.25f, "-365613.3"},
                    // The single next below the half rounds down.
                    SingleTextRow{"NextBelowHalf", 365613.21875f, "365613.2"},
                    SingleTextRow{"OneTenth", 0.1f, "0.1"}, SingleTextRow{"Negative", -2.5f, "-2.5"},
                    SingleTextRow{"NegativeZero", -0.0f, "0"},
                    SingleTextRow{"LargeWholeRounded", 123456789.0f, "123456800"},
                    SingleTextRow{"Huge", 1e30f, "1000000000000000000000000000000"},
                    SingleTextRow{"Tiny", 1e-20f, "0.00000000000000000001"},
                    SingleTextRow{"Largest", std::numeric_limits<float>::max(),
                                  "340282300000000000000000000000000000000"},
                    SingleTextRow{"SmallestSubnormal", std::numeric_limits<float>::denorm_min(),
                                  "0.000000000000000000000000000000000000000000001"},
                    SingleTextRow{"NotANumber", std::numeric_limits<float>::quiet_NaN(), ""},
                    SingleTextRow{"Infinity", std::numeric_limits<float>::infinity(), ""},
                    SingleTextRow{"NegativeInfinity", -std::numeric_limits<float>::infinity(), ""}),
    rowName<SingleTextRow>);

struct DoubleTextRow {
    const char* name;
    double value;
    const char* expected;
};

class PlainTextDoubleTest : public testing::TestWithParam<DoubleTextRow> {};

// Same rule as for singles with fifteen digits as the limit; the double member of the row selects
// this width.
TEST_P(PlainTextDoubleTest, ShortestTextOfAtMostFifteenDigits)
{
    EXPECT_EQ(plainText(GetParam().value), GetParam().expected);
}

// 0.1 + 0.2 is 0.30000000000000004 and needs 17 digits to read back. At fifteen digits it is
// 0.300000000000000, and the zeros at the end are dropped, leaving "0.3".
INSTANTIATE_TEST_SUITE_P(
    Values, PlainTextDoubleTest,
    testing::Values(DoubleTextRow{"Rate", 0.05, "0.05"}, DoubleTextRow{"SmallRate", 0.0001, "0.0001"},
                    DoubleTextRow{"ThreeDecimals", 0.495, "0.495"}, DoubleTextRow{"Whole", 7.0, "7"},
                    DoubleTextRow{"SumShownInFifteenDigits", 0.1 + 0.2, "0.3"},
                    DoubleTextRow{"Third", 1.0 / 3.0, "0.333333333333333"},
                    DoubleTextRow{"TwoThirdsRoundedUp", 2.0 / 3.0, "0.666666666666667"},
                    // Exact halves at the fifteenth digit round away from zero.
                    DoubleTextRow{"HalfAtTheUnits", 123456789012345.5, "123456789012346"},
                    DoubleTextRow{"HalfAtTheTenths", 12345678901234.25, "12345678901234.3"},
                    DoubleTextRow{"NegativeHalf", -12345678901234.25, "-12345678901234.3"},
                    // A carry through the nines adds a digit before the point.
                    DoubleTextRow{"HalfCarriesIntoNewDigit", 999999999999999.5, "1000000000000000"},
                    DoubleTextRow{"NegativeMonth", -12.0, "-12"}, DoubleTextRow{"NegativeZero", -0.0, "0"},
                    DoubleTextRow{"LargeWholeRounded", 123456789012345678.0, "123456789012346000"},
                    DoubleTextRow{"Huge", 1e30, "1000000000000000000000000000000"},
                    DoubleTextRow{"Tiny", 1e-20, "0.00000000000000000001"},
                    DoubleTextRow{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""},
                    DoubleTextRow{"Infinity", std::numeric_limits<double>::infinity(), ""}),
    rowName<DoubleTextRow>);

// Int arguments take the integer form: the zeros of 500000 are written out, and no point or group
// separator appears.
TEST(PlainTextInteger, WritesAllDigits)
{
    EXPECT_EQ(plainText(500000), "500000");
    EXPECT_EQ(plainText(-42), "-42");
    EXPECT_EQ(plainText(0), "0");
}

// The digits of the shortest text that reads back: one more digit at a
// time until the text reads back as the value (max_digits10 always does).
template <typename Real>
int shortestRoundTripDigits(Real value)
{
    // Room for the longest text asked for below: a sign, 17 digits, a point and an exponent such
    // as e-308 make 24 characters.
    char buffer[64];
    std::string text;
    // In scientific form one digit stands before the point, so decimals + 1 digits are tried: 1 to
    // 9 for a float, 1 to 17 for a double.
    for (int decimals = 0; decimals < std::numeric_limits<Real>::max_digits10; ++decimals) {
        const auto written =
            realToChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
        // written.ptr marks the end of the text; the buffer is not zero-terminated, so it must not
        // be read as a C string.
        text.assign(buffer, written.ptr);
        // Fresh in each pass, so that a text that cannot be read, such as 2e+308 tried for the
        // largest double, is not compared with a value left from the pass before.
        Real back = 0;
        realFromChars(text.data(), text.data() + text.size(), back);
        if (back == value) break;
    }
    // The exponent is cut off first, or its digits would be counted too: "1.5e+30" has two
    // significant digits, not four.
    return significantDigits(text.substr(0, text.find('e')));
}

// The value of a bit pattern of the width.
template <typename Real, typename Bits>
Real fromBits(Bits bits)
{
    // The copy below takes sizeof value bytes from bits; with unequal widths it would read past
    // them or leave some out.
    static_assert(sizeof(Real) == sizeof(Bits));
    Real value;
    // Copying the bytes is the defined way to reinterpret them; reading bits through a Real
    // pointer would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Over a sweep of the whole finite range (subnormals included): positional
// digits only, the most digits the width allows, and the shortest text
// whenever one within that many digits reads back exactly.
template <typename Real, typename Bits>
void checkPlainTextOverSweep(int maxDigits, double relativeError, Bits last, Bits step,
                             std::optional<Real> (*readBack)(std::string_view))
{
    // Positive patterns ascend with their values, so even steps reach every exponent, from the
    // smallest subnormal at 1. Zero is left out because its text "0" has no "0." to find below.
    // Comparing with last - step keeps bits + step from passing last, and so from wrapping around.
    for (Bits bits = 1; bits <= last - step; bits += step) {
        for (const Real value : {fromBits<Real>(bits), -fromBits<Real>(bits)}) {
            const std::string text = plainText(value);
            // A lambda, because the assertions evaluate their message only on failure; the sweep
            // does not build it for the values that pass.
            const auto where = [&] { return testing::Message() << "bits " << bits << " text " << text; };
            // ASSERT returns from this function, so the first bad value ends the sweep instead of
            // flooding the output. That form needs a function returning void.
            ASSERT_TRUE(isPlainNumberText(text)) << where();
            // A value below 1 must start with "0." after its sign, and no other may.
            // isPlainNumberText lets ".5" through, so the missing zero would go unnoticed without
            // this.
            const bool zeroBeforePoint = text.rfind(value < 0 ? "-0." : "0.", 0) == 0;
            ASSERT_EQ(zeroBeforePoint, std::fabs(value) < 1) << where();
            const std::optional<Real> back = readBack(text);
            ASSERT_TRUE(back.has_value()) << where();
            ASSERT_LE(significantDigits(text), maxDigits) << where();
            // Found independently of plainText by trying lengths, so it can serve as the measure
            // for the text's length.
            const int shortest = shortestRoundTripDigits(value);
            if (shortest <= maxDigits) {
                // Both are needed: a text of the right value could carry extra digits, and one of
                // the right length could name a neighbouring value.
                ASSERT_EQ(*back, value) << where();
                ASSERT_EQ(significantDigits(text), shortest) << where();
            } else {
                // No text within the limit can be exact, so closeness is enough. 4166.66650390625
                // is written "4166.667", which reads back one float step higher, off by about
                // 1.2e-7 of the value. Widening first keeps the difference and the bound from
                // being rounded in single.
                ASSERT_LE(std::fabs(static_cast<double>(*back) - static_cast<double>(value)),
                          relativeError * std::fabs(static_cast<double>(value)))
                    << where();
            }
        }
    }
}

TEST(PlainTextSweep, SinglesReadBackWithinSevenDigits)
{
    // 0x7F7FFFFF is the largest finite single; the next pattern is infinity. The step gives about
    // 107,000 patterns, each with both signs. Rounding at the seventh digit is off by at most 5e-7
    // of the value, and reading back adds about 6e-8, which together stay under 6e-7.
    checkPlainTextOverSweep<float, std::uint32_t>(7, 6e-7, 0x7F7FFFFFu, 19997u, readSingle);
}

TEST(PlainTextSweep, DoublesReadBackWithinFifteenDigits)
{
    // The last pattern is again the largest finite one. The step visits twelve or thirteen
    // patterns per power of two, about 25,600 in all. The bound follows the same sum: 5e-15 for
    // the fifteenth digit plus about 1.1e-16 for reading back.
    checkPlainTextOverSweep<double, std::uint64_t>(15, 6e-15, 0x7FEFFFFFFFFFFFFFull, 0x000147AE147AE147ull,
                                                   readDouble);
}

// ------------------------------------------------------ formatWithPattern

struct PatternRow {
    const char* name;
    double value;
    Pattern pattern;
    // An empty text is a proper result here: Grouped writes nothing for a value that rounds to
    // zero.
    const char* expected;
};

class FormatWithPatternTest : public testing::TestWithParam<PatternRow> {};

// One check serves the four tables below, one per pattern. The sign is decided after rounding:
// under Grouped -0.4 gives an empty text and -2.5 gives "-3". The 1e35 rows expect the digits of
// the binary value itself, 99,999,..., with no cut to fifteen digits as in plainText.
TEST_P(FormatWithPatternTest, RoundsTheExactValueAtTheLastShownDigit)
{
    EXPECT_EQ(formatWithPattern(GetParam().value, GetParam().pattern), GetParam().expected);
}

// Values such as 0.015 or 2.675 look like halves but their binary values lie
// just below; only the exact value decides. True halves (3187.5, 0.125,
// 0.03125) round away from zero, where rounding to even would differ.
INSTANTIATE_TEST_SUITE_P(
    Grouped, FormatWithPatternTest,
    testing::Values(
        PatternRow{"Thousands", 500000.0, Pattern::Grouped, "500,000"},
        PatternRow{"FractionDropped", 3125.4, Pattern::Grouped, "3,125"},
        PatternRow{"BelowThousand", 123.0, Pattern::Grouped, "123"},
        PatternRow{"RoundsToZero", 0.49, Pattern::Grouped, ""}, PatternRow{"Zero", 0.0, Pattern::Grouped, ""},
        PatternRow{"NegativeRoundsToZero", -0.4, Pattern::Grouped, ""},
        PatternRow{"HalfToOne", 0.5, Pattern::Grouped, "1"},
        PatternRow{"HalfOdd", 3187.5, Pattern::Grouped, "3,188"},
        PatternRow{"HalfEven", 6187.5, Pattern::Grouped, "6,188"},
        PatternRow{"HalfAwayFromEven", 2.5, Pattern::Grouped, "3"},
        PatternRow{"NegativeHalf", -2.5, Pattern::Grouped, "-3"},
        PatternRow{"LargeHalf", 253125.5, Pattern::Grouped, "253,126"},
        PatternRow{"Negative", -11364.2, Pattern::Grouped, "-11,364"},
        PatternRow{"CarryIntoNewGroup", 999.5, Pattern::Grouped, "1,000"},
        // The largest values that still have halves.
        PatternRow{"HalfNearTwoTo51", 2251799813685248.5, Pattern::Grouped, "2,251,799,813,685,249"},
        PatternRow{"WholeAtTwoTo52", 4503599627370497.0, Pattern::Grouped, "4,503,599,627,370,497"},
        PatternRow{"Huge", 1e35, Pattern::Grouped, "99,999,999,999,999,996,863,366,107,917,975,552"},
        PatternRow{"Tiny", 1e-20, Pattern::Grouped, ""}),
    rowName<PatternRow>);

// Two decimals are always written, but no zero before the point: 0.5 is ".50" and zero is ".00",
// unlike Grouped, which leaves zero empty. Rounding comes before grouping, so 999.995 carries to
// 1000.00 and gains a separator, and -0.001 rounds to zero and loses its sign.
INSTANTIATE_TEST_SUITE_P(
    GroupedCents, FormatWithPatternTest,
    testing::Values(PatternRow{"Thousands", 12500.0, Pattern::GroupedCents, "12,500.00"},
                    PatternRow{"Millions", 1234567.891, Pattern::GroupedCents, "1,234,567.89"},
                    PatternRow{"BelowOne", 0.5, Pattern::GroupedCents, ".50"},
                    PatternRow{"Zero", 0.0, Pattern::GroupedCents, ".00"},
                    PatternRow{"NegativeBelowOne", -0.5, Pattern::GroupedCents, "-.50"},
                    PatternRow{"NegativeRoundsToZero", -0.001, Pattern::GroupedCents, ".00"},
                    PatternRow{"HalfCent", 0.125, Pattern::GroupedCents, ".13"},
                    PatternRow{"NegativeHalfCent", -0.125, Pattern::GroupedCents, "-.13"},
                    PatternRow{"BinaryBelowHalf", 0.015, Pattern::GroupedCents, ".01"},
                    PatternRow{"BinaryBelowHalfWhole", 2.675, Pattern::GroupedCents, "2.67"},
                    PatternRow{"CarryIntoNewGroup", 999.995, Pattern::GroupedCents, "1,000.00"},
                    PatternRow{"Huge", 1e35, Pattern::GroupedCents,
                               "99,999,999,999,999,996,863,366,107,917,975,552.00"},
                    PatternRow{"Tiny", 1e-20, Pattern::GroupedCents, ".00"}),
    rowName<PatternRow>);

// Two decimals of the percentage are four of the value, so rounding falls at the value's fourth
// decimal: 0.03125 is 3.125 percent, an exact half, and becomes "3.13%". Unlike GroupedCents,
// there is a zero before the point and no grouping.
INSTANTIATE_TEST_SUITE_P(
    Percent, FormatWithPatternTest,
    testing::Values(PatternRow{"Tenth", 0.1, Pattern::Percent, "10.00%"},
                    PatternRow{"TwoDecimals", 0.0909, Pattern::Percent, "9.09%"},
                    PatternRow{"Negative", -0.0294, Pattern::Percent, "-2.94%"},
                    PatternRow{"Zero", 0.0, Pattern::Percent, "0.00%"},
                    PatternRow{"NegativeRoundsToZero", -0.00001, Pattern::Percent, "0.00%"},
                    PatternRow{"Whole", 1.0, Pattern::Percent, "100.00%"},
                    PatternRow{"NoGrouping", 12.3456, Pattern::Percent, "1234.56%"},
                    PatternRow{"Half", 0.03125, Pattern::Percent, "3.13%"},
                    PatternRow{"NegativeHalf", -0.03125, Pattern::Percent, "-3.13%"},
                    PatternRow{"BinaryAboveHalf", 0.00125, Pattern::Percent, "0.13%"},
                    // Four decimals of it take more than 64 bits.
                    PatternRow{"HalfBelowTwoTo52", 4503599627370495.5, Pattern::Percent,
                               "450359962737049550.00%"},
                    PatternRow{"Huge", 1e35, Pattern::Percent, "9999999999999999686336610791797555200.00%"},
                    PatternRow{"Tiny", 1e-20, Pattern::Percent, "0.00%"}),
    rowName<PatternRow>);

// The value is rounded to four decimals first, then zeros at the end and a bare point are dropped:
// 9.99996 becomes 10.0000 and then "10". The order matters, as the carry is what creates those
// zeros.
INSTANTIATE_TEST_SUITE_P(
    UpToFourDecimals, FormatWithPatternTest,
    testing::Values(PatternRow{"Rate", 0.05, Pattern::UpToFourDecimals, "0.05"},
                    PatternRow{"Tenth", 0.1, Pattern::UpToFourDecimals, "0.1"},
                    PatternRow{"FifthDecimalRoundsUp", 0.12345, Pattern::UpToFourDecimals, "0.1235"},
                    PatternRow{"Whole", 3.0, Pattern::UpToFourDecimals, "3"},
                    PatternRow{"Zero", 0.0, Pattern::UpToFourDecimals, "0"},
                    PatternRow{"NegativeRoundsToZero", -0.00004, Pattern::UpToFourDecimals, "0"},
                    PatternRow{"Negative", -1.5, Pattern::UpToFourDecimals, "-1.5"},
                    PatternRow{"NoGrouping", 1234.5, Pattern::UpToFourDecimals, "1234.5"},
                    PatternRow{"Half", 0.03125, Pattern::UpToFourDecimals, "0.0313"},
                    PatternRow{"BinaryBelowHalf", 0.00015, Pattern::UpToFourDecimals, "0.0001"},
                    PatternRow{"RoundsToWhole", 2.99995, Pattern::UpToFourDecimals, "3"},
                    PatternRow{"CarryIntoNewDigit", 9.99996, Pattern::UpToFourDecimals, "10"},
                    PatternRow{"Huge", 1e35, Pattern::UpToFourDecimals,
                               "99999999999999996863366107917975552"},
                    PatternRow{"Tiny", 1e-20, Pattern::UpToFourDecimals, "0"}),
    rowName<PatternRow>);

TEST(FormatWithPattern, NoNumberGivesEmptyText)
{
    for (const Pattern pattern :
         {Pattern::Grouped, Pattern::GroupedCents, Pattern::Percent, Pattern::UpToFourDecimals}) {
        // Names the pattern when an expectation in the loop fails; the three lines below are the
        // same for all four.
        SCOPED_TRACE(static_cast<int>(pattern));
        EXPECT_EQ(formatWithPattern(std::numeric_limits<double>::quiet_NaN(), pattern), "");
        EXPECT_EQ(formatWithPattern(std::numeric_limits<double>::infinity(), pattern), "");
        EXPECT_EQ(formatWithPattern(-std::numeric_limits<double>::infinity(), pattern), "");
    }
}

struct PatternTextRow {
    const char* name;
    const char* text;
    Pattern pattern;
    // Keeps two cases apart: nullopt for a text that is no number, and an empty string for a
    // number that the pattern shows as nothing. Under Grouped "" gives the former and "0.4" the
    // latter.
    std::optional<std::string> expected;
};

class FormatTextWithPatternTest : public testing::TestWithParam<PatternTextRow> {};

// The text is held to the strict reading rules, so " .5 " is accepted but "3,125" is not: the
// output of Grouped cannot be passed in again. Rounding then works on the double, not on the
// decimal text.
TEST_P(FormatTextWithPatternTest, ReadsTheTextAsDoubleFirst)
{
    // The explicit string_view selects the form that reads text and returns an optional.
    EXPECT_EQ(formatWithPattern(std::string_view(GetParam().text), GetParam().pattern), GetParam().expected);
}

// "0.015" is a half as written, yet gives ".01", just as the number 0.015 does in the GroupedCents
// table; rounding the decimal text directly would give ".02".
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatTextWithPatternTest,
    testing::Values(PatternTextRow{"Price", "12500", Pattern::GroupedCents, "12,500.00"},
                    PatternTextRow{"BlanksAndLeadingPoint", " .5 ", Pattern::GroupedCents, ".50"},
                    // The double nearest 0.015 lies below the half.
                    PatternTextRow{"DecimalHalfReadAsDouble", "0.015", Pattern::GroupedCents, ".01"},
                    PatternTextRow{"NegativeRate", "-0.0294", Pattern::Percent, "-2.94%"},
                    PatternTextRow{"RoundsToNothing", "0.4", Pattern::Grouped, ""},
                    PatternTextRow{"Empty", "", Pattern::Grouped, std::nullopt},
                    PatternTextRow{"Letters", "abc", Pattern::Percent, std::nullopt},
                    PatternTextRow{"TwoPoints", "1.2.3", Pattern::UpToFourDecimals, std::nullopt},
                    PatternTextRow{"Grouped", "3,125", Pattern::Grouped, std::nullopt}),
    rowName<PatternTextRow>);

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

TEST(PlainTextRange, LargestDoubleStillReadsBack)
{
    // Fifteen digits of the largest double round up past it; the text must
    // stay a number all the same.
    for (double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        // The largest double is about 1.7976931348623157e308. Rounded to fifteen digits it would
        // be 1.79769313486232e308, which is out of range and which readDouble would refuse.
        const std::string text = plainText(value);
        const auto back = readDouble(text);
        // The text runs to 309 digits, so the message shows just its start.
        ASSERT_TRUE(back.has_value()) << text.substr(0, 20);
        EXPECT_LE(std::abs(*back), std::numeric_limits<double>::max());
        // The fifteen digits are those of the value cut off, ending in 231 where rounding would
        // give 232. The negative text is compared over one more character for its sign.
        EXPECT_EQ(text.substr(0, value < 0 ? 16 : 15), value < 0 ? "-179769313486231" : "179769313486231");
        EXPECT_EQ(text.find('e'), std::string::npos);
    }
    // The largest single needs no such exception: its digits after the seventh, 466..., round down
    // and stay in range.
    EXPECT_EQ(plainText(std::numeric_limits<float>::max()), "340282300000000000000000000000000000000");
}

}  // namespace
}  // namespace cambrel
