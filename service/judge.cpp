// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "judge.h"

#include <cmath>

#include "service/answer_reading.h"
#include "service/exercise_sheet.h"

namespace cambrel {
namespace {

// Differences within a millionth of the tolerance are the binary fractions
// of decimal texts, not a difference a student typed.
constexpr double slack = 1 + 1e-6;
// Yields are held as fractions, so for 10.13% this takes answers from 0.1012 to 0.1014.
constexpr double yieldTolerance = 0.0001;

std::string trimmedCaption(const std::string& caption)
{
    const std::size_t first = caption.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : caption.substr(first);
}

}  // namespace

// The size of an amount is taken without its sign, so a loss of 7,452 gets the same whole unit as
// a gain of 7,452.
double figureTolerance(double figure, bool percent)
{
    if (percent) return yieldTolerance;
    return std::abs(figure) >= 1000 ? 1 : 0.01;
}

bool nearFigure(double typed, double figure, bool percent)
{
    return std::abs(typed - figure) <= figureTolerance(figure, percent) * slack;
}

// Lying near one figure is enough, but the span between two figures is not accepted: with
// 7,452,000,000 exact and 7,451,999,744 shown, 7,451,999,900 is wrong.
bool isRight(const RightFigures& right, double typed)
{
    for (const double figure : {right.exact, right.centRows, right.panelRows}) {
        if (nearFigure(typed, figure, right.percent)) return true;
    }
    return nearShownFigure(typed, right.shown, right);
}

bool nearShownFigure(double typed, double figure, const RightFigures& right)
{
    const double tolerance = right.percent ? yieldTolerance : right.shownUnit;
    return std::abs(typed - figure) <= tolerance * slack;
}

std::vector<RightFigures> rightFigures(Mode mode, int question, const Entered& entered,
                                       const std::vector<Answer>& shown)
{
    // Without exact inputs the three lists stay empty, and the index tests in the loop then send
    // each answer back to the window's figure.
    const auto inputs = exactInputs(entered);
    std::vector<std::optional<Exact>> exact, cents, panel;
    if (inputs) {
        exact = workExactly(mode, question, *inputs);
        cents = workExactly(mode, question, *inputs, {}, Rows::cents);
        panel = workExactly(mode, question, *inputs, {}, Rows::panel);
    }
    std::vector<RightFigures> rights;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        RightFigures r;
        r.percent = isPercent(shown[i].text);
        r.shown = shown[i].value;
        // Two decimals give 0.01 for an amount; "10.13%" gives 0.01 / 100 = 0.0001, since the
        // yield itself is kept as a fraction.
        r.shownUnit = std::pow(10.0, -decimalPlaces(shown[i].text)) / (r.percent ? 100 : 1);
        // The fallback reads r.shown, and the cent and panel figures below fall back on r.exact,
        // so the order of these assignments matters.
        r.worked = i < exact.size() && exact[i] ? *exact[i] : Exact(r.shown);
        r.exact = toDouble(r.worked);
        r.centRows = i < cents.size() && cents[i] ? toDouble(*cents[i]) : r.exact;
        r.panelRows = i < panel.size() && panel[i] ? toDouble(*panel[i]) : r.exact;
        rights.push_back(r);
    }
    return rights;
}

std::string exactCaption(const RightFigures& right, const Answer& shown)
{
    const int decimals = decimalPlaces(shown.text);
    const std::string unit = shownUnit(shown.text);
    if (right.percent) {
        // The fraction becomes per cent before rounding, 0.1013 to 10.13; a yield is written
        // without grouping commas, unlike an amount.
        std::string percent = groupedText(right.worked * 100, decimals);
        std::erase(percent, ',');
        return percent + "%";
    }
    const std::string number = groupedText(right.worked, decimals);
    return unit.empty() ? number : number + " " + unit;
}

bool differsByMoreThanRounding(const RightFigures& right)
{
    // With a unit of 1 the limit is 0.5, so 7,451,999,744 against 7,452,000,000 is far beyond it.
    // Agreeing with either worked figure is enough to give false, and then exactNote stays empty.
    const double half = right.shownUnit / 2 * slack;
    return std::abs(right.shown - right.exact) > half && std::abs(right.shown - right.panelRows) > half;
}

std::string exactNote(const RightFigures& right, const Answer& shown)
{
    if (!differsByMoreThanRounding(right)) return {};
    return "Worked exactly: " + exactCaption(right, shown) + "; the program's single-precision steps show " +
           trimmedCaption(shown.text) + ".";
}

}  // namespace cambrel
