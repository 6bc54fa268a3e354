// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "exact_steps.h"

#include <algorithm>
#include <string_view>

namespace cambrel {
namespace {

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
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
    Exact value(mpz_class(numerator, 10), mpz_class("1" + std::string(decimals, '0'), 10));
    value.canonicalize();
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
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return isDigit(ch) || ch == '.'; }))
        return std::nullopt;
    return fromDigits(text, negative);
}

std::string box(const Entered& entered, const char* name)
{
    const auto it = entered.boxes.find(name);
    return it == entered.boxes.end() ? std::string() : it->second;
}

// The nearest multiple of 10^-decimals, exact halves away from zero.
mpz_class scaledRounded(const Exact& value, int decimals)
{
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    const Exact scaled = abs(value) * scale;
    mpz_class twice = 2 * scaled.get_num() + scaled.get_den();
    mpz_class rounded;
    mpz_fdiv_q(rounded.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * scaled.get_den()).get_mpz_t());
    return sgn(value) < 0 ? mpz_class(-rounded) : rounded;
}

Exact cent(const Exact& value)
{
    Exact rounded(scaledRounded(value, 2), 100);
    rounded.canonicalize();
    return rounded;
}

// The steps of one question, with the change a mistake makes.
class Steps {
public:
    Steps(const ExactInputs& in, const StepChange& change, Rows rows)
        : in_(in),
          shape_(change.shape),
          rows_(rows),
          inputsChanged_(change.inputs != nullptr || change.interestYear != 360)
    {
        if (change.inputs != nullptr) change.inputs(in_);
        period_ = in_.days / change.interestYear;
    }

    using Figures = std::vector<std::optional<Exact>>;

    // Trader a): the price at spot, plus the interest lost on it.
    Figures payToday() const
    {
        const Exact paid = row(converted(in_.price, in_.spot));
        const Exact interest = row(paid * in_.importerRate * period_);
        if (shape_ == Shape::bottomLeftOut) return {paid};
        if (shape_ == Shape::bottomSubtracted) return {Exact(paid - interest)};
        return {withSign(paid + interest)};
    }

    // Traders b) and d): the price at `rate`, less the interest earned on it.
    Figures payLater(Exact ExactInputs::*rate) const
    {
        const Exact paid = row(converted(in_.price, in_.*rate));
        if (shape_ == Shape::discounted) return {row(paid / (1 + in_.importerRate * period_))};
        const Exact interest = row(paid * in_.importerRate * period_);
        if (shape_ == Shape::bottomLeftOut) return {paid};
        if (shape_ == Shape::bottomAdded) return {Exact(paid + interest)};
        return {withSign(paid - interest)};
    }

    // Trader c): the price at spot, less the interest it earns abroad sold forward.
    Figures moneyMarketCover() const
    {
        if (shape_ == Shape::textbookHedge)
            return {row(row(in_.price / (1 + in_.exporterRate * period_)) * in_.spot)};
        const Exact top = row(converted(in_.price, in_.spot));
        const Exact abroad = row(in_.price * in_.exporterRate * period_);
        if (shape_ == Shape::bottomLeftOut) return {top};
        if (shape_ == Shape::interestNotConverted) return {Exact(top - abroad)};
        return {withSign(top - row(converted(abroad, in_.forward)))};
    }

    // Treasurer a): the interest at home and its yield.
    Figures keepAtHome() const
    {
        const Exact interest = row(in_.price * in_.exporterRate * period_);
        if (shape_ == Shape::principalAdded) return {Exact(in_.price + interest), std::nullopt};
        return amountAndYield(interest);
    }

    // Treasurer b): converted at spot, deposited abroad, sold forward.
    Figures coveredAbroad() const
    {
        const Exact abroad = row(converted(in_.price, in_.spot));
        const Exact interest = row(abroad * in_.importerRate * period_);
        const Exact proceeds = row(shape_ == Shape::quoteInverted ? Exact((abroad + interest) * in_.forward)
                                                                  : Exact((abroad + interest) / in_.forward));
        if (shape_ == Shape::proceedsAsGain) return {proceeds, std::nullopt};
        if (shape_ == Shape::gainInTargetCurrency) return {interest, std::nullopt};
        if (shape_ == Shape::gainAgainstHome) {
            const Exact home = row(in_.price * in_.exporterRate * period_);
            return {Exact(proceeds - in_.price - home), std::nullopt};
        }
        return amountAndYield(proceeds - in_.price);
    }

private:
    Exact row(const Exact& value) const { return rows_ == Rows::cents ? cent(value) : value; }

    // An amount times a quote, or divided by it where the quote is taken the
    // wrong way round.
    Exact converted(const Exact& amount, const Exact& quote) const
    {
        if (shape_ == Shape::quoteInverted) return amount / quote;
        return amount * quote;
    }

    Exact withSign(const Exact& answer) const
    {
        return shape_ == Shape::signTurned ? Exact(-answer) : answer;
    }

    // The treasurer's two answers: the amount (or nothing where the mistake
    // is in the yield) and the yield (or nothing where it is in the amount).
    Figures amountAndYield(const Exact& amount) const
    {
        if (inputsChanged_) return {amount, std::nullopt};
        const Exact yield = amount / in_.price;
        switch (shape_) {
            case Shape::yieldNotAnnualized:
                return {std::nullopt, yield};
            case Shape::yield365:
                return {std::nullopt, Exact(yield * 365 / in_.days)};
            case Shape::asWorked:
                return {amount, Exact(yield * 360 / in_.days)};
            case Shape::signTurned:
                return {Exact(-amount), std::nullopt};
            default:
                return {amount, std::nullopt};
        }
    }

    ExactInputs in_;
    Shape shape_;
    Rows rows_;
    bool inputsChanged_;
    Exact period_;  // days over the year of the interest rows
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
    if (sgn(*price) == 0 || sgn(*forward) == 0 || sgn(*days) <= 0) return std::nullopt;
    return ExactInputs{*price, *spot, *forward, *expectedSpot, *importerRate, *exporterRate, *days};
}

std::vector<std::optional<Exact>> workExactly(Mode mode, int question, const ExactInputs& in,
                                              const StepChange& change, Rows rows)
{
    const Steps steps(in, change, rows);
    if (mode == Mode::Treasurers) return question == 0 ? steps.keepAtHome() : steps.coveredAbroad();
    switch (question) {
        case 0:
            return steps.payToday();
        case 1:
            return steps.payLater(&ExactInputs::expectedSpot);
        case 2:
            return steps.moneyMarketCover();
        default:
            return steps.payLater(&ExactInputs::forward);
    }
}

double yieldFrom(double amount, const ExactInputs& in)
{
    return Exact(Exact(amount) * 360 / in.days / in.price).get_d();
}

std::string groupedText(const Exact& value, int decimals)
{
    const mpz_class rounded = scaledRounded(value, decimals);
    std::string digits = mpz_class(abs(rounded)).get_str();
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - places);
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ",");
    std::string text = sgn(rounded) < 0 ? "-" + whole : whole;
    if (places > 0) text += "." + digits.substr(digits.size() - places);
    return text;
}

}  // namespace cambrel
