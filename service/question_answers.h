// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A question's answers from its steps (core/question_steps.h) in any
// arithmetic, worked along the right way or one known mistake: the exact
// figures that judge an answer and the window's figures of each mistake
// come from the same definition.

#include <optional>
#include <vector>

#include "core/question_steps.h"
#include "service/scenario_text.h"

namespace cambrel {

// The inputs a mistake takes for others, or the days of a full year.
enum class InputChange {
    none,
    importerRateFromExporter,
    exporterRateFromImporter,
    daysOfFullYear,
    forwardFromSpot,
    spotFromForward,
    spotFromExpectedSpot,
    expectedSpotFromSpot,
    expectedSpotFromForward,
    forwardFromExpectedSpot,
    ratesInPercent,
};

// One way through a question's steps.
struct StepChange {
    InputChange inputs = InputChange::none;
    StepShape shape = StepShape::asWorked;
    int interestYear = 360;  // days to the year of the interest rows
};

template <class N>
StepInputs<N> changedInputs(StepInputs<N> in, InputChange change)
{
    switch (change) {
        case InputChange::none:
            break;
        case InputChange::importerRateFromExporter:
            in.importerRate = in.exporterRate;
            break;
        case InputChange::exporterRateFromImporter:
            in.exporterRate = in.importerRate;
            break;
        case InputChange::daysOfFullYear:
            in.days = N(360);
            break;
        case InputChange::forwardFromSpot:
            in.forward = in.spot;
            break;
        case InputChange::spotFromForward:
            in.spot = in.forward;
            break;
        case InputChange::spotFromExpectedSpot:
            in.spot = in.expectedSpot;
            break;
        case InputChange::expectedSpotFromSpot:
            in.expectedSpot = in.spot;
            break;
        case InputChange::expectedSpotFromForward:
            in.expectedSpot = in.forward;
            break;
        case InputChange::forwardFromExpectedSpot:
            in.forward = in.expectedSpot;
            break;
        case InputChange::ratesInPercent:
            in.importerRate = in.importerRate * N(100);
            in.exporterRate = in.exporterRate * N(100);
            break;
    }
    return in;
}

// A treasurer's two answers: the amount (or nothing where the mistake is in
// the yield) and the yield (or nothing where the mistake is in the amount,
// whose yield then follows from the student's own amount).
template <class R>
std::vector<std::optional<R>> amountAndYield(const R& amount, const R& yield, const StepChange& change)
{
    const bool inputsChanged = change.inputs != InputChange::none || change.interestYear != 360;
    if (!inputsChanged && change.shape == StepShape::asWorked) return {amount, yield};
    if (!inputsChanged &&
        (change.shape == StepShape::yieldNotAnnualized || change.shape == StepShape::yield365))
        return {std::nullopt, yield};
    return {amount, std::nullopt};
}

// The answers of one question (0 = a) worked along `change` in the
// arithmetic `a`, one per answer box in the panel's order (a yield as a
// fraction), each as an R; none where the way would divide by zero.
template <class R, class A>
std::vector<std::optional<R>> questionAnswers(const A& a, Mode mode, int question,
                                              const StepInputs<typename A::Number>& entered,
                                              const StepChange& change = {})
{
    using N = typename A::Number;
    const StepInputs<N> in = changedInputs(entered, change.inputs);
    // A way that would divide by a quote of zero gives no figure.
    const bool inverted = change.shape == StepShape::quoteInverted;
    if (in.forward == N(0) || (inverted && (in.spot == N(0) || in.expectedSpot == N(0)))) return {};
    const StepWay way{change.shape, change.interestYear};
    if (mode == Mode::Treasurers) {
        if (question == 0) {
            const auto s = homeSteps(a, in, way);
            return amountAndYield(R(s.answer), R(s.yield), change);
        }
        const auto s = abroadSteps(a, in, way);
        return amountAndYield(R(s.netGain), R(s.yield), change);
    }
    switch (question) {
        case 0:
            return {R(payTodaySteps(a, in, way).answer)};
        case 1:
            return {R(payLaterSteps(a, in, in.expectedSpot, way).answer)};
        case 2:
            return {R(moneyMarketSteps(a, in, way).answer)};
        default:
            return {R(payLaterSteps(a, in, in.forward, way).answer)};
    }
}

}  // namespace cambrel
