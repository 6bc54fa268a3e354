// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// libFuzzer target for the due-date rule of core/due_date.h.
//
// The input is read as a date text, and when it holds a line break, as a date
// text and a payment-days text. Its first bytes also make a date text of the
// accepted form, so that every calendar date is reached. The readings are
// compared with a model of the date forms and of the calendar; the due dates
// with the rule of whole months.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/due_date.h"
#include "core/numbers.h"
#include "fuzz_check.h"

namespace {

using cambrel::CalendarDate;
using cambrel::DueDateFailure;
using cambrel_fuzz::escaped;

// The payment-day items of the list and the whole months they add.
constexpr std::array<std::pair<std::string_view, int>, 9> paymentDayItems{{
    {"30", 1},
    {"60", 2},
    {"90", 3},
    {"120", 4},
    {"180", 6},
    {"240", 8},
    {"270", 9},
    {"300", 10},
    {"360", 12},
}};

bool modelLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int modelMonthLength(int year, int month)
{
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && modelLeapYear(year)) {
        return 29;
    }
    return lengths[static_cast<std::size_t>(month - 1)];
}

bool isValidDate(const CalendarDate& date)
{
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= modelMonthLength(date.year, date.month);
}

std::string show(const CalendarDate& date)
{
    return "{year " + std::to_string(date.year) + ", month " + std::to_string(date.month) + ", day " +
           std::to_string(date.day) + "}";
}

std::string show(const std::optional<CalendarDate>& date)
{
    return date ? show(*date) : std::string("(no date)");
}

std::string show(const std::variant<std::string, DueDateFailure>& result)
{
    if (const auto* text = std::get_if<std::string>(&result)) {
        return escaped(*text);
    }
    return std::get<DueDateFailure>(result) == DueDateFailure::UnreadableDate ? "(unreadable date)"
                                                                              : "(unknown payment days)";
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

enum class Expect {
    Rejected,
    Accepted,
    EitherWay,  // a form the date reader promises nothing about
};

struct ModelReading {
    Expect expect = Expect::Rejected;
    CalendarDate date;
};

// The value of a part made only of digits; values past 99999 are all 99999.
std::optional<int> digitsValue(std::string_view part)
{
    if (part.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = std::min(value * 10 + (c - '0'), 99999);
    }
    return value;
}

// The promised date forms: month "/" day "/" year, month and day of one or
// two digits (leading zeros allowed), the year of one or two digits (00..29
// in 2000..2029, 30..99 in 1930..1999) or of four; only calendar dates.
ModelReading modelReadDate(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', start)) {
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(text.substr(start));
    if (parts.size() != 3) {
        return {};
    }
    const std::optional<int> month = digitsValue(parts[0]);
    const std::optional<int> day = digitsValue(parts[1]);
    const std::optional<int> year = digitsValue(parts[2]);
    if (!month || !day || !year || parts[2].size() == 3 || parts[2].size() > 4) {
        return {};
    }
    ModelReading reading;
    reading.expect = Expect::Accepted;
    // Month or day with more than two digits ("007"), or a four-digit year
    // before 1000 ("0997"): nothing is promised either way.
    if (parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() == 4 && *year < 1000)) {
        reading.expect = Expect::EitherWay;
    }
    int fullYear = *year;
    if (parts[2].size() <= 2) {
        fullYear = *year < 30 ? 2000 + *year : 1900 + *year;
    }
    reading.date = CalendarDate{fullYear, *month, *day};
    if (!isValidDate(reading.date) && reading.expect == Expect::Accepted) {
        reading.expect = Expect::Rejected;
    }
    return reading;
}

void checkShortDateText(const CalendarDate& date)
{
    const std::string text = cambrel::shortDateText(date);
    const std::string expected =
        std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + twoDigits(date.year % 100);
    const std::string about = "shortDateText(" + show(date) + ") = " + escaped(text);
    FUZZ_CHECK(text == expected, about + ", expected " + escaped(expected));
    const std::optional<CalendarDate> back = cambrel::readDate(text);
    FUZZ_CHECK(back.has_value(), about + " is not read back as a date");
    if (date.year >= 1930 && date.year <= 2029) {
        FUZZ_CHECK(*back == date, about + " reads back as " + show(back));
    } else {
        FUZZ_CHECK(back->month == date.month && back->day == date.day && back->year % 100 == date.year % 100,
                   about + " reads back as " + show(back));
    }
}

// M/D/YY: month and day without leading zeros, the year's last two digits.
bool isDueDateForm(std::string_view text)
{
    const auto number = [&text](std::size_t maxLength) {
        std::size_t length = 0;
        while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
            ++length;
        }
        const bool ok = length >= 1 && length <= maxLength && text[0] != '0';
        text.remove_prefix(length);
        return ok;
    };
    const auto slash = [&text]() {
        const bool ok = !text.empty() && text.front() == '/';
        if (ok) {
            text.remove_prefix(1);
        }
        return ok;
    };
    if (!number(2) || !slash() || !number(2) || !slash()) {
        return false;
    }
    return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

void checkDueDates(std::string_view dateText, const std::optional<CalendarDate>& today)
{
    for (const auto& [days, months] : paymentDayItems) {
        const std::variant<std::string, DueDateFailure> result = cambrel::dueDateText(dateText, days);
        const std::string about = "dueDateText(" + escaped(dateText) + ", \"" + std::string(days) +
                                  "\") = " + show(result) + ", readDate = " + show(today);
        if (!today) {
            FUZZ_CHECK(std::holds_alternative<DueDateFailure>(result) &&
                           std::get<DueDateFailure>(result) == DueDateFailure::UnreadableDate,
                       about + ": an unreadable date must fail as such");
            continue;
        }
        FUZZ_CHECK(std::holds_alternative<std::string>(result), about + ": no due date for a readable date");
        const std::string& text = std::get<std::string>(result);
        FUZZ_CHECK(isDueDateForm(text), about + ": not of the form M/D/YY without leading zeros");

        int month = today->month + months;
        int year = today->year;
        if (month > 12) {
            month -= 12;
            ++year;
        }
        const int day = std::min(today->day, modelMonthLength(year, month));
        const std::string expected =
            std::to_string(month) + "/" + std::to_string(day) + "/" + twoDigits(year % 100);
        FUZZ_CHECK(text == expected, about + ", expected " + escaped(expected));

        const std::optional<CalendarDate> due = cambrel::readDate(text);
        FUZZ_CHECK(due.has_value() && isValidDate(*due), about + ": the due date is not a date");
    }
}

// A payment-days text other than the items: it is read as readInteger.
void checkPaymentDaysText(std::string_view dateText, const std::optional<CalendarDate>& today,
                          std::string_view daysText)
{
    const std::variant<std::string, DueDateFailure> result = cambrel::dueDateText(dateText, daysText);
    const std::string about = "dueDateText(" + escaped(dateText) + ", " + escaped(daysText) +
                              ") = " + show(result) + ", readDate = " + show(today);
    if (!today) {
        FUZZ_CHECK(std::holds_alternative<DueDateFailure>(result) &&
                       std::get<DueDateFailure>(result) == DueDateFailure::UnreadableDate,
                   about + ": an unreadable date must fail as such");
        return;
    }
    const std::optional<std::int16_t> days = cambrel::readInteger(daysText);
    for (const auto& [item, months] : paymentDayItems) {
        if (days && std::to_string(*days) == item) {
            const std::variant<std::string, DueDateFailure> itemResult = cambrel::dueDateText(dateText, item);
            FUZZ_CHECK(result == itemResult,
                       about + ", but the item \"" + std::string(item) + "\" gives " + show(itemResult));
            return;
        }
    }
    FUZZ_CHECK(std::holds_alternative<DueDateFailure>(result) &&
                   std::get<DueDateFailure>(result) == DueDateFailure::UnknownPaymentDays,
               about + ": days that are no item of the list must fail as such");
}

std::optional<CalendarDate> checkDateText(std::string_view text)
{
    const std::optional<CalendarDate> date = cambrel::readDate(text);
    const ModelReading model = modelReadDate(text);
    const std::string about = "readDate(" + escaped(text) + ") = " + show(date);
    if (date) {
        FUZZ_CHECK(isValidDate(*date), about + ": not a calendar date");
    }
    switch (model.expect) {
        case Expect::Accepted:
            FUZZ_CHECK(date && *date == model.date, about + ", expected " + show(model.date));
            break;
        case Expect::Rejected:
            FUZZ_CHECK(!date, about + ", expected no date");
            break;
        case Expect::EitherWay:
            FUZZ_CHECK(!date || *date == model.date, about + ", expected no date or " + show(model.date));
            break;
    }
    if (date) {
        checkShortDateText(*date);
    }
    checkDueDates(text, date);
    return date;
}

// A date text of the accepted form from five bytes: month 0..13 and day
// 0..32 (so some are impossible), leading zeros or not, a year of one, two
// or four digits.
std::string dateTextFromBytes(const std::uint8_t* data)
{
    const int month = data[0] % 14;
    const int day = data[1] % 33;
    const int yearBits = data[2] | (data[3] << 8);
    const int form = data[4];
    const auto part = [](int value, bool leadingZero) {
        return (leadingZero && value < 10 ? "0" : "") + std::to_string(value);
    };
    std::string year;
    switch ((form >> 2) % 3) {
        case 0:
            year = twoDigits(yearBits % 100);
            break;
        case 1:
            year = std::to_string(yearBits % 10);
            break;
        default:
            year = std::to_string(1000 + yearBits % 9000);
            break;
    }
    return part(month, (form & 1) != 0) + "/" + part(day, (form & 2) != 0) + "/" + year;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkDateText(text);
    checkPaymentDaysText("4/24/97", CalendarDate{1997, 4, 24}, text);

    const std::size_t lineBreak = text.find('\n');
    if (lineBreak != std::string_view::npos) {
        const std::string_view dateText = text.substr(0, lineBreak);
        const std::optional<CalendarDate> today = checkDateText(dateText);
        checkPaymentDaysText(dateText, today, text.substr(lineBreak + 1));
    }

    if (size >= 5) {
        const std::string made = dateTextFromBytes(data);
        const std::optional<CalendarDate> today = checkDateText(made);
        checkPaymentDaysText(made, today, text.substr(5));
    }
    return 0;
}
