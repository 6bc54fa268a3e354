// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "named_rows.h"
#include "service/exercise.h"

namespace cambrel {
namespace {

// Enters complete scenarios as if typed into the window's boxes and checks what becomes of each
// text. An entry ends in one of two ways: solve() returns an EntryError naming the field, or it
// returns a Solution whose Entered part holds the box texts after correction, the messages shown
// on the way and the due date. The last test instead keeps an Exercise open and types into it,
// where a refusal has to leave the earlier state alone. The fixed date keeps the start-up scenario
// the same on every run.
constexpr CalendarDate today{1997, 4, 24};

struct Rejected {
    // Unique in the table and limited to letters, digits and underscores, as GoogleTest demands of
    // a parameterized test's name.
    std::string name;
    // Points to the text member the row overwrites, so one test body serves numbers, dates, days
    // and countries alike.
    std::string Scenario::*member;
    std::string text;
    std::string message;
};

class RejectedFields : public ::testing::TestWithParam<Rejected> {};

TEST_P(RejectedFields, NameTheFieldAndTheReason)
{
    Scenario s = startScenario(today);
    // The rest of the scenario stays at its valid start-up texts, so a refusal can only come from
    // this field.
    s.*GetParam().member = GetParam().text;
    const auto result = solve(s, today);
    ASSERT_TRUE(std::holds_alternative<EntryError>(result));
    EXPECT_EQ(std::get<EntryError>(result).message(), GetParam().message);
}

// The rows cover separate reasons: a character the box does not take, a text too long, a number or
// date that cannot be read, and a choice not on the list. A second point is refused as a bad
// number, since one point is allowed, but in a date the first point is already a wrong character.
// The two bytes in "beyond_ascii" are one UTF-8 character and must be quoted whole. An empty date
// is refused, whereas an empty price is corrected, as the fallback test below shows.
INSTANTIATE_TEST_SUITE_P(
    Table, RejectedFields,
    ::testing::Values(
        Rejected{"second_point", &Scenario::spot, "0.5.1",
                 "spot: '0.5.1' is not a number the spot box takes"},
        Rejected{"comma", &Scenario::forward, "0,5",
                 "forward: '0,5' has ',', a character the forward box does not take"},
        Rejected{"sign", &Scenario::exporterRate, "-0.05",
                 "exporterRate: '-0.05' has '-', a character the exporter's deposit rate box does not take"},
        Rejected{"blank", &Scenario::price, "500 000",
                 "price: '500 000' has ' ', a character the price box does not take"},
        Rejected{
            "beyond_ascii", &Scenario::expectedSpot, "0.5\xc2\xb5",
            "expectedSpot: '0.5\xc2\xb5' has '\xc2\xb5', a character the expected spot box does not take"},
        Rejected{
            "rate_too_long", &Scenario::importerRate, "0.12345",
            "importerRate: '0.12345' is longer than the 6 characters the importer's deposit rate box takes"},
        Rejected{"price_too_long", &Scenario::price, "1234567890",
                 "price: '1234567890' is longer than the 9 characters the price box takes"},
        Rejected{"date_point", &Scenario::date, "4.24.97",
                 "date: '4.24.97' has '.', a character the date box does not take"},
        Rejected{"no_such_day", &Scenario::date, "2/30/97",
                 "date: '2/30/97' is not a date the date box takes (month/day/year)"},
        Rejected{"empty_date", &Scenario::date, "",
                 "date: '' is not a date the date box takes (month/day/year)"},
        Rejected{"four_digit_year_too_long", &Scenario::date, "4/24/1997",
                 "date: '4/24/1997' is longer than the 8 characters the date box takes"},
        Rejected{"days_not_listed", &Scenario::days, "150",
                 "days: '150' is not one of the payment days 30, 60, 90, 120, 180, 240, 270, 300, 360"},
        Rejected{
            "unknown_country", &Scenario::importer, "Spain",
            "importer: 'Spain' is not one of the countries Austria, Britain, Canada, France, Germany, Italy, "
            "Japan, Mexico, Russia, Sweden, US"}),
    rowName<Rejected>);

// For scenarios that must be accepted: a refusal is logged with its message, and std::get then
// throws, which ends the test.
Entered entered(const Scenario& s)
{
    auto result = solve(s, today);
    if (auto* error = std::get_if<EntryError>(&result)) ADD_FAILURE() << error->message();
    return std::get<Solution>(result).entered;
}

TEST(Entering, ZeroSpotTakesTheFallbackWithTheWindowsMessage)
{
    Scenario s = startScenario(today);
    s.spot = "0";
    const Entered e = entered(s);
    // Zero is a number the box takes, so it is no EntryError; it is replaced and the user is told.
    EXPECT_EQ(e.boxes.at("txtSpot"), "0.5");
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0], (WindowMessage{"Cambrel", "Cannot Be Zero!", MessageIcon::Stop}));
}

TEST(Entering, FallbacksOfPriceAndRatesAndTheTidiedRate)
{
    Scenario s = startScenario(today);
    s.price = "";
    s.exporterRate = ".0";
    s.importerRate = ".050";
    const Entered e = entered(s);
    EXPECT_EQ(e.boxes.at("txtPrice"), "1");
    // Box 2 belongs to the exporter and box 1 to the importer. ".0" counts as zero and becomes
    // 0.0001, while ".050" is only rewritten.
    EXPECT_EQ(e.boxes.at("txtDepositRate2"), "0.0001");
    EXPECT_EQ(e.boxes.at("txtDepositRate1"), "0.05");
    // The single message is the price's, so both rates were changed silently.
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0].text, "Price must be at LEAST One Unit of Currency!");
}

TEST(Entering, DueDateFollowsTheDateAndTheDays)
{
    Scenario s = startScenario(today);
    s.date = "1/31/97";
    s.days = "30";
    // The days count as months of 30: one month after January 31 is cut back to the last day of
    // February, where 30 calendar days would give March 2.
    EXPECT_EQ(entered(s).dueDate, "2/28/97");
    s.date = "11/15/99";
    s.days = "90";
    // Three months on, across the year's end; 90 calendar days would give February 13.
    EXPECT_EQ(entered(s).dueDate, "2/15/00");
}

TEST(Entering, CountriesExchangedWithoutTheSameCountryMessage)
{
    Scenario s = startScenario(today);
    s.exporter = "Britain";
    s.importer = "US";
    const Entered e = entered(s);
    EXPECT_EQ(e.boxes.at("cboExporter"), "Britain");
    EXPECT_EQ(e.boxes.at("cboImporter"), "US");
    // Entered one box at a time, two countries changing places would briefly be the same on both
    // sides; the pair must be judged as a whole.
    EXPECT_TRUE(e.messages.empty());
}

TEST(Entering, OneCountryOnBothSidesGetsTheWindowsRule)
{
    Scenario s = startScenario(today);
    s.exporter = "Germany";
    s.importer = "Germany";
    const Entered e = entered(s);
    // The importer is the side that gives way, here to the country after Germany in the list.
    EXPECT_EQ(e.boxes.at("cboImporter"), "Italy");
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0].text, "Importer & Exporter must be from different countries!");
    EXPECT_EQ(e.messages[0].icon, MessageIcon::None);
}

TEST(Exercise, TypingARefusedTextChangesNothing)
{
    auto entered = Exercise::enter(startScenario(today), today);
    // A reference into the variant above, which must therefore outlive it.
    Exercise& exercise = std::get<Exercise>(entered);
    // Held as a copy, so that it cannot change along with the exercise.
    const auto before = exercise.allAnswers();
    const auto error = exercise.type(Field::spot, "0.6.");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, "spot");
    EXPECT_EQ(exercise.scenario().spot, "0.5");
    EXPECT_EQ(exercise.allAnswers(), before);
    // An empty result means the text was accepted.
    ASSERT_FALSE(exercise.type(Field::spot, "0.6"));
    // 500,000 x 0.6 is 300,000, and a quarter year at 5 % makes it 303,750, so the accepted rate
    // has reached the answers.
    EXPECT_EQ(exercise.answers(0)[0].text, "303,750 Pounds");
}

}  // namespace
}  // namespace cambrel
