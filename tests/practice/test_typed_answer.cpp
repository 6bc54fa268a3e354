// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "service/typed_answer.h"

namespace cambrel {
namespace {

// Runs readTypedAnswer over tables of typed text and checks which alternative of the returned
// variant comes back. Accepted text must give a TypedAnswer with the expected value and unit;
// refused text must give a string_view holding the exact sentence for the user, with one sentence
// for unreadable text and another for blank text.
struct Accepted {
    const char* typed;
    double value;
    const char* unit = "";  // "%", or the currency word many
};

TEST(TypedAnswer, ReadsDigitsGroupsPointSignAndUnit)
{
    // Spelling is normalised: "1 Pound" and "253125pounds" must both report "Pounds".
    const Accepted rows[] = {
        {"253125", 253125},
        {"253,125", 253125},
        {"1,000,000", 1000000},
        {"  253,125  ", 253125},
        {"12,500.00", 12500},
        {"12500.5", 12500.5},
        {".5", 0.5},
        {"5.", 5},
        {"-3,676", -3676},
        {"-0", 0},
        {"253,125 Pounds", 253125, "Pounds"},
        {"253125pounds", 253125, "Pounds"},
        {"1 Pound", 1, "Pounds"},
        {"11,364 US$s", 11364, "US$s"},
        {"100 Can Dollars", 100, "Can Dollars"},
        {"9.09%", 9.09, "%"},
        {"10 %", 10, "%"},
        {"0.0909", 0.0909},
    };
    for (const Accepted& row : rows) {
        SCOPED_TRACE(row.typed);
        const auto read = readTypedAnswer(row.typed);
        // Stops the test here on a refusal, since std::get would otherwise throw.
        ASSERT_TRUE(std::holds_alternative<TypedAnswer>(read));
        const TypedAnswer& answer = std::get<TypedAnswer>(read);
        EXPECT_DOUBLE_EQ(answer.value, row.value);
        // Folds the percent flag and the currency into one string, so a row without a unit fails
        // if either is set.
        EXPECT_EQ(answer.percent ? std::string("%") : answer.currency, row.unit);
        // -0.0 compares equal to 0, so the value check above cannot tell them apart; only the sign
        // bit can.
        if (row.value == 0) {
            EXPECT_FALSE(std::signbit(std::get<TypedAnswer>(read).value));  // never "-0"
        }
    }
}

TEST(TypedAnswer, RefusesAnythingElseAndAsksForAnAnswerWhenEmpty)
{
    // Commas must split off full groups of three: "25,3125" fails though 253,125 is accepted.
    const char* unreadable[] = {"12,34", "1.2.3",   "abc",       "253125 apples", "1,2345",
                                ",125",  "125,",    "1,,000",    "25,3125",       "--5",
                                "5-",    "-",       ".",         "1e5",           "Pounds",
                                "%",     "253 125", "$253125",   "10%%",          "ten",
                                "0x10",  "+5",      "1,000.5.0", "253125 US$ s"};
    for (const char* typed : unreadable) {
        SCOPED_TRACE(typed);
        const auto read = readTypedAnswer(typed);
        ASSERT_TRUE(std::holds_alternative<std::string_view>(read));
        EXPECT_EQ(std::get<std::string_view>(read),
                  "Write the amount as digits, for example 253,125 or 253125.");
    }
    // Spaces alone count as empty, not as unreadable.
    for (const char* typed : {"", "   "}) {
        const auto read = readTypedAnswer(typed);
        ASSERT_TRUE(std::holds_alternative<std::string_view>(read));
        EXPECT_EQ(std::get<std::string_view>(read), "Type your answer first.");
    }
}

}  // namespace
}  // namespace cambrel
