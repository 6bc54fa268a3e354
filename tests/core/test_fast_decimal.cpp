// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// The short way of reading a decimal gives exactly what the C library's
// correctly rounded reading gives, or nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "core/fast_decimal.h"

namespace cambrel {
namespace {

float libraryRead(const std::string& text, float)
{
    return std::strtof(text.c_str(), nullptr);
}
double libraryRead(const std::string& text, double)
{
    return std::strtod(text.c_str(), nullptr);
}

template <typename Real>
void expectSameBits(const std::string& text)
{
    const auto fast = fastDecimal<Real>(text);
    if (!fast) return;
    const Real library = libraryRead(text, Real{});
    EXPECT_EQ(std::memcmp(&*fast, &library, sizeof(Real)), 0)
        << text << ": " << *fast << " against " << library;
}

// Whole numbers up to and past what each width holds exactly, the point put
// at every place, with and without a sign and zeros at the end.
template <typename Real>
void sweep(std::uint64_t most)
{
    std::mt19937_64 draw(20261221);
    std::uniform_int_distribution<std::uint64_t> wholes(0, most * 2);
    for (int n = 0; n < 5000; ++n) {
        const std::uint64_t whole = n < 4 ? most - 1 + static_cast<std::uint64_t>(n) : wholes(draw);
        const std::string digits = std::to_string(whole);
        for (std::size_t point = 0; point <= digits.size() + 2; ++point) {
            std::string text = digits;
            if (point <= text.size()) {
                text.insert(text.size() - point, ".");
            } else {
                text = "0." + std::string(point - text.size(), '0') + text;
            }
            expectSameBits<Real>(text);
            expectSameBits<Real>("-" + text);
            expectSameBits<Real>(text + "00");
        }
    }
}

TEST(FastDecimal, SingleAsTheLibraryReadsIt)
{
    sweep<float>(1ull << 24);
}

TEST(FastDecimal, DoubleAsTheLibraryReadsIt)
{
    sweep<double>(1ull << 53);
}

TEST(FastDecimal, TakesTheBoxesPlainForms)
{
    for (const char* text :
         {"0.495", "250000", "0.05", "-12.5", ".5", "5.", "0", "-0", "16777216", "0.0000000001"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(fastDecimal<float>(text).has_value());
        expectSameBits<float>(text);
        expectSameBits<double>(text);
    }
    EXPECT_TRUE(std::signbit(*fastDecimal<float>("-0")));
}

TEST(FastDecimal, LeavesEveryOtherTextToTheLongWay)
{
    for (const char* text : {"", "-", ".", "-.", "1e5", "1E5", " 1", "1 ", "+1", "1.2.3", "1,5", "0x10",
                             "inf", "nan", "16777217", "0.00000000001", "12345678901234567890"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(fastDecimal<float>(text).has_value());
    }
    EXPECT_TRUE(fastDecimal<double>("16777217").has_value());
    EXPECT_FALSE(fastDecimal<double>("9007199254740993").has_value());
    EXPECT_FALSE(fastDecimal<double>("1.00000000000000000000001").has_value());
}

}  // namespace
}  // namespace cambrel
