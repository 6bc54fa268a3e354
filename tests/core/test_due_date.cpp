// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "core/due_date.h"
#include "named_rows.h"

namespace cambrel {
namespace {

// Checks the due date arithmetic in months together with the reading and writing of dates and the
// calendar rules below it. Two tables feed dueDateText() and readDate() one row at a time, with
// rowName turning a row into the name of its test. The remaining tests call shortDateText(),
// isLeapYear() and daysInMonth() directly, and one passes written dates back to readDate(). The
// tests share no state, so they can run in any order.
struct DueDateRow {
    const char* name;
    const char* date;
    const char* paymentDays;
    // Either the new date as text or the reason for refusing the input. A plain literal such as
    // "7/24/97" converts to the string alternative.
    std::variant<std::string, DueDateFailure> expected;
};

class DueDateTextTest : public testing::TestWithParam<DueDateRow> {};

TEST_P(DueDateTextTest, MovesTheDateOnByWholeMonths)
{
    const DueDateRow& row = GetParam();
    // Variants are equal only if they hold the same alternative with the same value, so a wrong
    // failure reason fails the row just as a wrong date does.
    EXPECT_EQ(dueDateText(row.date, row.paymentDays), row.expected);
}

// Thirty payment days count as one month: 90 days from 11/15/97 lead to month 14, which wraps to
// February 1998. A day past the end of the new month is cut to its last day, so 1/31/96 plus 30
// days gives 2/29/96. The last row has both a bad date and a bad number of days, and the date's
// failure must win.
INSTANTIATE_TEST_SUITE_P(
    Dates, DueDateTextTest,
    testing::Values(DueDateRow{"NinetyDays", "4/24/97", "90", "7/24/97"},
                    DueDateRow{"FullYear", "4/24/97", "360", "4/24/98"},
                    DueDateRow{"NineMonthsIntoNextYear", "4/24/97", "270", "1/24/98"},
                    DueDateRow{"MonthFourteenWraps", "11/15/97", "90", "2/15/98"},
                    DueDateRow{"TwelveMonthsFromDecember", "12/5/2026", "360", "12/5/27"},
                    DueDateRow{"IntoTheYear2000", "12/31/99", "30", "1/31/00"},
                    DueDateRow{"YearWithLeadingZero", "12/15/2004", "30", "1/15/05"},
                    DueDateRow{"CenturyOfShortYear", "10/1/29", "180", "4/1/30"},
                    DueDateRow{"NoLeadingZerosShown", "04/05/97", "30", "5/5/97"},
                    DueDateRow{"DaysWithBlanks", "4/24/97", " 120 ", "8/24/97"},
                    DueDateRow{"LongMonthKeepsDay", "8/31/97", "60", "10/31/97"},
                    DueDateRow{"ClampToCommonFebruary", "1/31/97", "30", "2/28/97"},
                    DueDateRow{"ClampToLeapFebruary", "1/31/96", "30", "2/29/96"},
                    DueDateRow{"ClampInLeapYearAfterWrap", "11/30/99", "90", "2/29/00"},
                    DueDateRow{"ClampCenturyNotLeap", "1/31/1900", "30", "2/28/00"},
                    DueDateRow{"ClampToThirtyDays", "3/31/97", "30", "4/30/97"},
                    DueDateRow{"DaysNotInList", "4/24/97", "45", DueDateFailure::UnknownPaymentDays},
                    DueDateRow{"DaysEmpty", "4/24/97", "", DueDateFailure::UnknownPaymentDays},
                    DueDateRow{"DaysNoNumber", "4/24/97", "ninety", DueDateFailure::UnknownPaymentDays},
                    DueDateRow{"ImpossibleDate", "13/45/97", "90", DueDateFailure::UnreadableDate},
                    DueDateRow{"EmptyDate", "", "90", DueDateFailure::UnreadableDate},
                    DueDateRow{"DateReadBeforeDays", "4/24", "45", DueDateFailure::UnreadableDate}),
    rowName<DueDateRow>);

struct ReadDateRow {
    const char* name;
    const char* text;
    // Empty for a text that must be refused.
    std::optional<CalendarDate> expected;
};

class ReadDateTest : public testing::TestWithParam<ReadDateRow> {};

TEST_P(ReadDateTest, ReadsMonthFirstDatesOnly)
{
    const std::optional<CalendarDate> date = readDate(GetParam().text);
    const std::optional<CalendarDate>& expected = GetParam().expected;
    // Stops the test on a mismatch, since the block below would otherwise dereference an empty
    // date.
    ASSERT_EQ(date.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(date->year, expected->year);
        EXPECT_EQ(date->month, expected->month);
        EXPECT_EQ(date->day, expected->day);
    }
}

// Short years split at 30: "12/31/29" is 2029 but "1/1/30" is 1930. Four-digit years count from
// 1000 on, so "0997" is refused, as is the three-digit "997". Nothing may surround the date, not
// even one blank at the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDateTest,
    testing::Values(
        ReadDateRow{"ShortYear", "4/24/97", CalendarDate{1997, 4, 24}},
        ReadDateRow{"LeadingZeros", "04/05/97", CalendarDate{1997, 4, 5}},
        ReadDateRow{"FourDigitYear", "4/5/2005", CalendarDate{2005, 4, 5}},
        ReadDateRow{"OneDigitYear", "7/4/7", CalendarDate{2007, 7, 4}},
        ReadDateRow{"LastYearOf2000s", "12/31/29", CalendarDate{2029, 12, 31}},
        ReadDateRow{"FirstYearOf1900s", "1/1/30", CalendarDate{1930, 1, 1}},
        ReadDateRow{"LeapDay", "2/29/96", CalendarDate{1996, 2, 29}},
        ReadDateRow{"LeapDayOfCentury", "2/29/2000", CalendarDate{2000, 2, 29}},
        ReadDateRow{"EarliestFourDigitYear", "1/1/1000", CalendarDate{1000, 1, 1}},
        ReadDateRow{"LatestYear", "9/9/9999", CalendarDate{9999, 9, 9}},
        ReadDateRow{"ImpossibleMonthAndDay", "13/45/97", std::nullopt},
        ReadDateRow{"ThirtiethOfFebruary", "2/30/97", std::nullopt},
        ReadDateRow{"LeapDayOfCommonYear", "2/29/97", std::nullopt},
        ReadDateRow{"LeapDayOfCenturyNotLeap", "2/29/1900", std::nullopt},
        ReadDateRow{"ThirtyFirstOfApril", "4/31/97", std::nullopt},
        ReadDateRow{"MonthZero", "0/5/97", std::nullopt}, ReadDateRow{"DayZero", "4/0/97", std::nullopt},
        ReadDateRow{"NoYear", "4/24", std::nullopt}, ReadDateRow{"ThreeDigitYear", "4/24/997", std::nullopt},
        ReadDateRow{"FourDigitsBelow1000", "4/24/0997", std::nullopt},
        ReadDateRow{"ThreeDigitMonth", "004/5/97", std::nullopt},
        ReadDateRow{"Letters", "a/b/c", std::nullopt}, ReadDateRow{"Empty", "", std::nullopt},
        ReadDateRow{"EmptyDay", "4//97", std::nullopt}, ReadDateRow{"FourParts", "4/24/97/1", std::nullopt},
        ReadDateRow{"Dashes", "4-24-97", std::nullopt}, ReadDateRow{"Blank", "4/24/97 ", std::nullopt},
        ReadDateRow{"Sign", "+4/24/97", std::nullopt}),
    rowName<ReadDateRow>);

TEST(ShortDateText, MonthDayAndTwoYearDigits)
{
    EXPECT_EQ(shortDateText(CalendarDate{2026, 12, 20}), "12/20/26");
    EXPECT_EQ(shortDateText(CalendarDate{2000, 1, 5}), "1/5/00");
    EXPECT_EQ(shortDateText(CalendarDate{2005, 7, 4}), "7/4/05");
    EXPECT_EQ(shortDateText(CalendarDate{1997, 10, 31}), "10/31/97");
}

// The written form drops the century, so only years from 1930 to 2029 can survive the round trip;
// the first two dates lie in the years at either end of that range.
TEST(ShortDateText, ReadsBackAsTheSameDate)
{
    for (const CalendarDate date :
         {CalendarDate{2029, 2, 28}, CalendarDate{1930, 11, 9}, CalendarDate{2004, 2, 29}}) {
        SCOPED_TRACE(shortDateText(date));
        // An empty optional never equals a date, so a refused text fails here without being
        // dereferenced.
        EXPECT_EQ(readDate(shortDateText(date)), date);
    }
}

TEST(Calendar, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(isLeapYear(1996));
    EXPECT_FALSE(isLeapYear(1997));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(2100));

    EXPECT_EQ(daysInMonth(1997, 2), 28);
    EXPECT_EQ(daysInMonth(1996, 2), 29);
    EXPECT_EQ(daysInMonth(1997, 4), 30);
    EXPECT_EQ(daysInMonth(1997, 12), 31);
    // A month outside 1 to 12 has length 0, so no day from 1 on fits into it.
    EXPECT_EQ(daysInMonth(1997, 0), 0);
    EXPECT_EQ(daysInMonth(1997, 13), 0);
}

}  // namespace
}  // namespace cambrel
