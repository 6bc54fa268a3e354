// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Each question's steps, written once over an arithmetic. The formatting
// runs work them in single precision, every caption shown and read back as
// the window does (WindowArithmetic below); the exercise service works the
// same steps exactly to judge answers, and with one step changed for each
// known mistake. The order of the operations is the runs' own: in single
// precision it decides the last digits.
//
// An arithmetic A provides
//   A::Number, A::Yield                  the amounts, and the yields
//   Number shown(Number, Pattern)        a caption written and read back
//   Number shownPlain(Number)            the same with the plain text
//   Number row(Number)                   a row a student may round (the
//                                        window keeps it as computed)
//   Number periods(Number days, int yearDays)   yearDays / days
//   Number lessFunds(Number)             the amount less the funds
//   Yield overFunds(Number)              the amount over the funds
//   Yield yield(Number)                  an amount as a yield

#include "numbers.h"

namespace cambrel {

template <class N>
struct StepInputs {
    N price;  // the price, or the funds
    N spot;
    N forward;
    N expectedSpot;
    N importerRate;  // the importer's (target) country: txtDepositRate1
    N exporterRate;  // the exporter's (investor's) country: txtDepositRate2
    N days;
    friend bool operator==(const StepInputs&, const StepInputs&) = default;
};

// The one step a known mistake changes; asWorked for the steps themselves.
enum class StepShape {
    asWorked,
    bottomLeftOut,         // the answer box's top line alone
    bottomAdded,           // "+" where the steps subtract
    bottomSubtracted,      // "-" where the steps add
    quoteInverted,         // divided by a quote where the steps multiply, and back
    discounted,            // the amount discounted at the deposit rate instead
    textbookHedge,         // c): the price discounted at the exporter's rate, then at spot
    interestNotConverted,  // c): the interest abroad subtracted unconverted
    principalAdded,        // treasurer a): funds plus interest
    proceedsAsGain,        // treasurer b): what comes back, the funds not deducted
    gainInTargetCurrency,  // treasurer b): the interest abroad, never sold forward
    gainAgainstHome,       // treasurer b): less the money kept at home, not the funds
    signTurned,            // the answer with the other sign
    yieldNotAnnualized,    // the yield of the period
    yield365,              // the yield annualized with a 365-day year
};

struct StepWay {
    StepShape shape = StepShape::asWorked;
    int interestYear = 360;  // days to the year of the interest rows
};

// Traders a), b) and d): the price bought at a rate, and the interest on it.
template <class N>
struct BoughtSteps {
    N product;   // price x rate: row 1
    N paid;      // the same as shown, in whole units
    N interest;  // on the amount paid: row 2
    N bottom;    // the interest as the answer box shows it
    N answer;
};

// Trader c): bought today, the interest abroad sold forward.
template <class N>
struct CoverSteps {
    N product;          // price x spot: row 1
    N top;              // the same as shown
    N interestAbroad;   // in the exporter's currency: row 2
    N interestForward;  // sold forward: row 3
    N bottom;           // row 3 as shown
    N answer;
};

template <class N, class Y>
struct HomeSteps {
    N interest;       // row 1
    N shownInterest;  // as shown, to the cent
    N answer;         // the interest, or what a mistake gives in its place
    Y yield;          // row 2
};

template <class N, class Y>
struct AbroadSteps {
    N converted;  // the funds at spot: the price row
    N interest;   // earned abroad: row 1
    N abroad;     // principal and interest abroad: row 2
    N proceeds;   // the same sold forward
    N netGain;    // the answer
    N scaledGain;
    Y yield;  // row 3
};

namespace steps {

// An amount times a quote, or divided by it where the quote is taken the
// wrong way round.
template <class N>
N converted(const N& amount, const N& quote, const StepWay& way)
{
    if (way.shape == StepShape::quoteInverted) return amount / quote;
    return amount * quote;
}

template <class N>
N withSign(const N& answer, const StepWay& way)
{
    if (way.shape == StepShape::signTurned) return -answer;
    return answer;
}

}  // namespace steps

// Trader a): pay today, adding the interest he loses.
template <class A, class N = typename A::Number>
BoughtSteps<N> payTodaySteps(const A& a, const StepInputs<N>& in, const StepWay& way = {})
{
    BoughtSteps<N> s;
    const N periods = a.periods(in.days, way.interestYear);
    s.product = steps::converted(in.price, in.spot, way);
    s.paid = a.shown(s.product, Pattern::Grouped);
    s.interest = s.paid * in.importerRate / periods;
    // Unlike the other questions, the bottom line shows the interest's plain text.
    s.bottom = a.shownPlain(s.interest);
    if (way.shape == StepShape::bottomLeftOut) {
        s.answer = s.paid;
    } else if (way.shape == StepShape::bottomSubtracted) {
        s.answer = s.paid - s.bottom;
    } else {
        s.answer = steps::withSign(N(s.paid + s.bottom), way);
    }
    return s;
}

// Traders b) and d): pay at `rate` later, deducting the interest he earns.
template <class A, class N = typename A::Number>
BoughtSteps<N> payLaterSteps(const A& a, const StepInputs<N>& in, const N& rate, const StepWay& way = {})
{
    BoughtSteps<N> s;
    const N periods = a.periods(in.days, way.interestYear);
    s.product = steps::converted(in.price, rate, way);
    s.paid = a.shown(s.product, Pattern::Grouped);
    s.interest = s.paid * in.importerRate / periods;
    s.bottom = a.shown(s.interest, Pattern::Grouped);
    if (way.shape == StepShape::discounted) {
        s.answer = a.row(N(s.paid / (N(1) + in.importerRate / periods)));
    } else if (way.shape == StepShape::bottomLeftOut) {
        s.answer = s.paid;
    } else if (way.shape == StepShape::bottomAdded) {
        s.answer = s.paid + s.bottom;
    } else {
        s.answer = steps::withSign(N(s.paid - s.bottom), way);
    }
    return s;
}

// Trader c): buy today, deposit abroad and sell the interest forward.
template <class A, class N = typename A::Number>
CoverSteps<N> moneyMarketSteps(const A& a, const StepInputs<N>& in, const StepWay& way = {})
{
    CoverSteps<N> s;
    const N periods = a.periods(in.days, way.interestYear);
    s.product = steps::converted(in.price, in.spot, way);
    s.top = a.shown(s.product, Pattern::Grouped);
    s.interestAbroad = a.row(N(in.price * in.exporterRate / periods));
    s.interestForward = a.interestSoldForward(in.price, in.forward, in.exporterRate, periods,
                                              way.shape == StepShape::quoteInverted);
    s.bottom = a.shown(s.interestForward, Pattern::Grouped);
    if (way.shape == StepShape::textbookHedge) {
        const N discounted = a.row(N(in.price / (N(1) + in.exporterRate / periods)));
        s.answer = a.row(N(discounted * in.spot));
    } else if (way.shape == StepShape::bottomLeftOut) {
        s.answer = s.top;
    } else if (way.shape == StepShape::interestNotConverted) {
        s.answer = s.top - s.interestAbroad;
    } else {
        s.answer = steps::withSign(N(s.top - s.bottom), way);
    }
    return s;
}

// Treasurer a): the funds on deposit at home.
template <class A, class N = typename A::Number, class Y = typename A::Yield>
HomeSteps<N, Y> homeSteps(const A& a, const StepInputs<N>& in, const StepWay& way = {})
{
    HomeSteps<N, Y> s;
    const N periods = a.periods(in.days, way.interestYear);
    s.interest = in.price * (in.exporterRate / periods);
    s.shownInterest = a.shown(s.interest, Pattern::GroupedCents);
    s.answer = way.shape == StepShape::principalAdded ? N(in.price + s.shownInterest)
                                                      : steps::withSign(s.shownInterest, way);
    // The yield is computed from the interest as shown, to the cent.
    if (way.shape == StepShape::yieldNotAnnualized) {
        s.yield = a.yield(N(s.shownInterest / in.price));
    } else if (way.shape == StepShape::yield365) {
        s.yield = a.yield(N(s.shownInterest * (a.periods(in.days, 365) / in.price)));
    } else {
        s.yield = a.yield(N(s.shownInterest * (a.periods(in.days, 360) / in.price)));
    }
    return s;
}

// Treasurer b): convert at spot, deposit abroad, sell principal and
// interest forward.
template <class A, class N = typename A::Number, class Y = typename A::Yield>
AbroadSteps<N, Y> abroadSteps(const A& a, const StepInputs<N>& in, const StepWay& way = {})
{
    AbroadSteps<N, Y> s;
    const N periods = a.periods(in.days, way.interestYear);
    const bool inverted = way.shape == StepShape::quoteInverted;
    s.converted = a.row(steps::converted(in.price, in.spot, way));
    s.interest = a.row(N(s.converted * (in.importerRate / periods)));
    s.abroad = s.converted + s.interest;
    s.proceeds = a.row(inverted ? N(s.abroad * in.forward) : N(s.abroad / in.forward));
    s.netGain = a.lessFunds(s.proceeds);
    if (way.shape == StepShape::proceedsAsGain) {
        s.netGain = s.proceeds;
    } else if (way.shape == StepShape::gainInTargetCurrency) {
        s.netGain = s.interest;
    } else if (way.shape == StepShape::gainAgainstHome) {
        s.netGain = s.netGain - a.row(N(in.price * (in.exporterRate / periods)));
    } else if (way.shape == StepShape::signTurned) {
        s.netGain = -s.netGain;
    }
    if (way.shape == StepShape::yieldNotAnnualized) {
        s.scaledGain = s.netGain;
    } else {
        s.scaledGain = s.netGain * a.periods(in.days, way.shape == StepShape::yield365 ? 365 : 360);
    }
    s.yield = a.overFunds(s.scaledGain);
    return s;
}

// The window's arithmetic: single precision, each caption shown with its
// pattern and read back by its digits and point.
struct WindowArithmetic {
    using Number = float;
    using Yield = double;
    double funds = 0;  // the funds box read in double precision

    static float shown(float value, Pattern pattern)
    {
        return formatCurrency(formatWithPattern(value, pattern)).value_or(0.0F);
    }
    static float shownPlain(float value) { return formatCurrency(plainText(value)).value_or(0.0F); }
    static float row(float value) { return value; }
    // Divided in double precision and stored as a single, as AnnualPeriods is.
    // The days are the list's whole numbers, exact in single precision.
    static float periods(float days, int yearDays)
    {
        return static_cast<float>(yearDays / static_cast<double>(days));
    }
    static float interestSoldForward(float price, float forward, float rate, float periods, bool inverted)
    {
        // From the unrounded values, not from the interest abroad as shown.
        return (inverted ? price / forward : price * forward) * rate / periods;
    }
    // The funds are read again in double precision for the gain and its yield.
    float lessFunds(float proceeds) const
    {
        return static_cast<float>(static_cast<double>(proceeds) - funds);
    }
    double overFunds(float scaled) const { return static_cast<double>(scaled) / funds; }
    static double yield(float value) { return value; }
};

}  // namespace cambrel
