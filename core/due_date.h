// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The due date: today's date moved on by the payment days, counted in whole
// months of 30 days, written M/D/YY without leading zeros.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace cambrel {

struct CalendarDate {
    int year = 0;   // all digits: 1997, 2005
    int month = 0;  // 1..12
    int day = 0;    // 1..last day of the month
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Reads a date typed month first: M/D/YY or M/D/YYYY, "/" between the parts,
// leading zeros allowed. A one- or two-digit year 00..29 lies in 2000..2029,
// 30..99 in 1930..1999. Impossible dates ("13/45/97", "2/30/97") and any
// other form fail.
std::optional<CalendarDate> readDate(std::string_view text);

// The program's own short form of a date: M/D/YY ("12/20/26", "1/5/00").
std::string shortDateText(const CalendarDate& date);

bool isLeapYear(int year);
int daysInMonth(int year, int month);

enum class DueDateFailure {
    UnreadableDate,      // the date text is not a date
    UnknownPaymentDays,  // the days text is not one of the list's values
};

// Due date from a date text and a payment-days text ("4/24/97", "90" ->
// "7/24/97"). The month wraps past December into the next year. A day the due
// month does not have is moved back to that month's last day ("1/31/97" + 30
// -> "2/28/97").
std::variant<std::string, DueDateFailure> dueDateText(std::string_view dateText,
                                                      std::string_view paymentDaysText);

}  // namespace cambrel
