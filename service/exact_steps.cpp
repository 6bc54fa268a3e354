// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "exact_steps.h"

#include <algorithm>
#include <string_view>

namespace cambrel {
namespace {

using Whole =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

Whole powerOfTen(int decimals)
{
    return boost::multiprecision::pow(Whole(10), static_cast<unsigned>(decimals));
}

// Decimal digits as a whole number. Boost reads a leading zero as octal:
// the zeros go first.
Whole wholeOf(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? Whole(0) : Whole(std::string(digits.substr(first)));
}

// Digits with at most one "." as an exact fraction: "0.1125" -> 1125/10000.
std::optional<Exact> fromDigits(std::string_view digits, bool negative)
{
    std::string numerator;
    std::size_t decimals = 0;
    bool point = false;
    for (const char ch : digits) {
        if (ch == '.') {
            if (point) return std::nullopt;
            point = true;
        } else {
            numerator += ch;
            if (point) ++decimals;
        }
    }
    if (numerator.empty()) return std::nullopt;
    const Exact value(wholeOf(numerator), powerOfTen(static_cast<int>(decimals)));
    return negative ? Exact(-value) : value;
}

// As the runs read a rate or a quote: its digits and point, in order.
std::optional<Exact> digitsOf(std::string_view text)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char ch) { return isDigit(ch) || ch == '.'; });
    return fromDigits(kept, false);
}

// As the runs read the price and the days: blanks around, an optional sign,
// digits with at most one point.
std::optional<Exact> decimalOf(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return isDigit(ch) || ch == '.'; }))
        return std::nullopt;
    return fromDigits(text, negative);
}

std::string box(const Entered& entered, const char* name)
{
    const auto it = entered.boxes.find(name);
    return it == entered.boxes.end() ? std::string() : it->second;
}

// The nearest multiple of 10^-decimals, exact halves away from zero, as
// a whole number of those units.
Whole scaledRounded(const Exact& value, int decimals)
{
    const Exact scaled = abs(value) * Exact(powerOfTen(decimals));
    const Whole num = numerator(scaled);
    const Whole den = denominator(scaled);
    // Both are positive here, so the integer division is the floor.
    const Whole rounded = (2 * num + den) / (2 * den);
    return value.sign() < 0 ? Whole(-rounded) : rounded;
}

Exact roundedTo(const Exact& value, int decimals)
{
    return Exact(scaledRounded(value, decimals), powerOfTen(decimals));
}

int decimalsOf(Pattern pattern)
{
    switch (pattern) {
        case Pattern::Grouped:
            return 0;
        case Pattern::GroupedCents:
            return 2;
        default:
            return 4;
    }
}

// The question's steps worked in rationals: exactly, with each row a
// student writes down rounded to the cent, or with each caption rounded as
// the panel rounds it.
struct ExactArithmetic {
    using Number = Exact;
    using Yield = Exact;
    Rows rows = Rows::exact;
    Exact funds;

    Exact row(const Exact& value) const { return rows == Rows::cents ? roundedTo(value, 2) : value; }
    Exact shown(const Exact& value, Pattern pattern) const
    {
        return rows == Rows::panel ? roundedTo(value, decimalsOf(pattern)) : row(value);
    }
    // The plain text keeps seven digits: as good as exact for the panel.
    Exact shownPlain(const Exact& value) const { return row(value); }
    static Exact periods(const Exact& days, int yearDays) { return Exact(yearDays) / days; }
    // The interest abroad as a row of its own, then sold forward.
    Exact interestSoldForward(const Exact& price, const Exact& forward, const Exact& rate,
                              const Exact& periods, bool inverted) const
    {
        const Exact abroad = row(Exact(price * rate / periods));
        return inverted ? Exact(abroad / forward) : Exact(abroad * forward);
    }
    Exact lessFunds(const Exact& amount) const { return amount - funds; }
    Exact overFunds(const Exact& amount) const { return amount / funds; }
    static Exact yield(const Exact& value) { return value; }
};

}  // namespace

std::optional<ExactInputs> exactInputs(const Entered& entered)
{
    const auto price = decimalOf(box(entered, "txtPrice"));
    const auto spot = digitsOf(box(entered, "txtSpot"));
    const auto forward = digitsOf(box(entered, "txtForward"));
    const auto expectedSpot = digitsOf(box(entered, "txtExSpot"));
    const auto importerRate = digitsOf(box(entered, "txtDepositRate1"));
    const auto exporterRate = digitsOf(box(entered, "txtDepositRate2"));
    const auto days = decimalOf(box(entered, "cboPaymentDays"));
    if (!price || !spot || !forward || !expectedSpot || !importerRate || !exporterRate || !days)
        return std::nullopt;
    if (price->sign() == 0 || forward->sign() == 0 || days->sign() <= 0) return std::nullopt;
    return ExactInputs{*price, *spot, *forward, *expectedSpot, *importerRate, *exporterRate, *days};
}

std::vector<std::optional<Exact>> workExactly(Mode mode, int question, const ExactInputs& in,
                                              const StepChange& change, Rows rows)
{
    return questionAnswers<Exact>(ExactArithmetic{rows, in.price}, mode, question, in, change);
}

double toDouble(const Exact& value)
{
    return value.convert_to<double>();
}

double yieldFrom(double amount, const ExactInputs& in)
{
    return toDouble(Exact(amount) * 360 / in.days / in.price);
}

std::string groupedText(const Exact& value, int decimals)
{
    const Whole rounded = scaledRounded(value, decimals);
    std::string digits = abs(rounded).str();
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - places);
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ",");
    std::string text = rounded.sign() < 0 ? "-" + whole : whole;
    if (places > 0) text += "." + digits.substr(digits.size() - places);
    return text;
}

}  // namespace cambrel
