// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "due_date.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "numbers.h"

namespace cambrel {

namespace {

// The payment-day values of the list and the whole months they stand for.
constexpr std::array<std::pair<int, int>, 9> monthsForPaymentDays{{
    {30, 1},
    {60, 2},
    {90, 3},
    {120, 4},
    {180, 6},
    {240, 8},
    {270, 9},
    {300, 10},
    {360, 12},
}};

// Only an exact list value counts: "90" gives 3, while "45" or a text readInteger rejects gives
// nothing; there is no rounding to a nearby month.
std::optional<int> monthsToAdd(std::string_view paymentDaysText)
{
    const std::optional<std::int16_t> days = readInteger(paymentDaysText);
    if (!days) {
        return std::nullopt;
    }
    for (const auto& [listedDays, months] : monthsForPaymentDays) {
        if (listedDays == *days) {
            return months;
        }
    }
    return std::nullopt;
}

// A part of a date: one to maxLength digits, nothing else.
std::optional<int> readDatePart(std::string_view part, std::size_t maxLength)
{
    // An empty part has to fail here, since the loop would pass over it and return 0. The length
    // limit also keeps value far from overflowing an int.
    if (part.empty() || part.size() > maxLength) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Empty parts are kept, so "4//97" gives three parts and "4/24/97/" four; readDate rejects both.
// The parts are views into text and last only as long as its characters.
std::vector<std::string_view> splitAtSlashes(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        if (slash == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
}

// Three digits fall through to the two-digit read and fail there; a four-digit year below 1000,
// such as "0097", fails too.
std::optional<int> readYear(std::string_view part)
{
    if (part.size() == 4) {
        const std::optional<int> year = readDatePart(part, 4);
        if (!year || *year < 1000) {
            return std::nullopt;
        }
        return year;
    }
    const std::optional<int> shortYear = readDatePart(part, 2);
    if (!shortYear) {
        return std::nullopt;
    }
    return *shortYear < 30 ? 2000 + *shortYear : 1900 + *shortYear;
}

std::string lastTwoCharacters(const std::string& text)
{
    return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

}  // namespace

std::optional<CalendarDate> readDate(std::string_view text)
{
    const std::vector<std::string_view> parts = splitAtSlashes(text);
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const std::optional<int> month = readDatePart(parts[0], 2);
    const std::optional<int> day = readDatePart(parts[1], 2);
    const std::optional<int> year = readYear(parts[2]);
    // The optionals must be tested before they are dereferenced. The day's upper limit needs month
    // and year: "2/29/00" passes because 2000 is a leap year, "2/29/97" fails.
    if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

std::string shortDateText(const CalendarDate& date)
{
    // The remainder of a negative year is negative in C++, so 100 is added and the remainder taken
    // again: -3 becomes 97, while 2005 gives 5, padded below to "05".
    const int shortYear = (date.year % 100 + 100) % 100;
    return plainText(date.month) + "/" + plainText(date.day) + "/" + (shortYear < 10 ? "0" : "") +
           plainText(shortYear);
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        // Zero for a month outside 1..12 keeps the array index in range, and no day from 1 up fits
        // such a month.
        return 0;
    }
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    return days[static_cast<std::size_t>(month - 1)];
}

std::variant<std::string, DueDateFailure> dueDateText(std::string_view dateText,
                                                      std::string_view paymentDaysText)
{
    // The date is checked first, so two bad texts give UnreadableDate.
    const std::optional<CalendarDate> today = readDate(dateText);
    if (!today) {
        return DueDateFailure::UnreadableDate;
    }
    const std::optional<int> months = monthsToAdd(paymentDaysText);
    if (!months) {
        return DueDateFailure::UnknownPaymentDays;
    }

    // Month and year are counted in double and carried as plain texts; the
    // year keeps all its digits until its last two are shown.
    std::string monthText = plainText(readLeadingNumber(plainText(today->month)) + *months);
    std::string yearText = plainText(today->year);
    // One wrap is enough: the highest sum, 12 + 12, is 24 and becomes month 12 of the next year.
    // For "11/15/97" and "90", 14 becomes 2 and 1997 becomes 1998.
    if (readLeadingNumber(monthText) > 12) {
        monthText = plainText(readLeadingNumber(monthText) - 12);
        yearText = plainText(readLeadingNumber(yearText) + 1);
    }

    // A day the due month does not have (the 31st, or the 29th of February
    // in a common year) would name no date: the month's last day is due.
    const int dueMonth = static_cast<int>(readLeadingNumber(monthText));
    // Read after the wrap and with all its digits, so February gets the due year's length:
    // "12/31/99" plus "60" falls in February 2000 and gives "2/29/00".
    const int dueYear = static_cast<int>(readLeadingNumber(yearText));
    const int dueDay = std::min(today->day, daysInMonth(dueYear, dueMonth));

    return monthText + "/" + plainText(dueDay) + "/" + lastTwoCharacters(yearText);
}

}  // namespace cambrel
