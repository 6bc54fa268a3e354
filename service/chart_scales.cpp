// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_scales.h"

#include <algorithm>
#include <cmath>

#include "service/decimal_text.h"

namespace cambrel {

// Yields are held as fractions and drawn in percent: 0.0525 plots at 5.25. Scales and positions
// both go through here, which keeps lines and ticks in agreement.
double plottedFigure(const Answer& answer)
{
    return answer.what == "annualizedYield" ? answer.value * 100 : answer.value;
}

double niceStep(double span)
{
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

AxisScale niceScale(double low, double high)
{
    // A flat line has no span, so it is widened first: 500 to 500 becomes 495 to 505, and with
    // step 2 the scale is 494 to 506 with 7 ticks.
    if (!(low < high)) {
        const double half = std::max(std::fabs(low) * 0.01, 1.0);
        low -= half;
        high += half;
    }
    const double step = niceStep(high - low);
    const double from = std::floor(low / step) * step;
    const double to = std::ceil(high / step) * step;
    return {from, to, static_cast<int>(std::lround((to - from) / step)) + 1};
}

int axisDecimals(double span)
{
    // One decimal more than the leading digit of a fifth of the span: a span of 1 gives 2, enough
    // for ticks at 0.25.
    if (!(span > 0) || span >= 10) return 0;
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(span / 5))), 0, 9);
}

AxisScale inputScale(const ChartData& data)
{
    if (data.points.empty()) return {0, 1, 5};
    const double first = data.points.front().value, last = data.points.back().value;
    AxisScale input{first, last > first ? last : first + 1, 5};
    // The ends stay on the first and last points, unrounded. From 1 to 2 the step 0.2 fits 5
    // times, giving 6 ticks; a span of 1.6 holds 3.2 steps of 0.5 and keeps the 5 even ticks.
    const double intervals = (input.to - input.from) / niceStep(input.to - input.from);
    if (std::fabs(intervals - std::round(intervals)) < 1e-9 && intervals >= 3 && intervals <= 10)
        input.ticks = static_cast<int>(std::lround(intervals)) + 1;
    return input;
}

std::optional<ValueAxis> valueAxis(const ChartData& data, int axis, const std::optional<AxisScale>& kept)
{
    const auto a = static_cast<std::size_t>(axis == 1 ? 1 : 0);
    if (data.axisTitles[a].empty()) return std::nullopt;
    double low = INFINITY, high = -INFINITY;
    for (const ChartLine& line : data.lines) {
        if (static_cast<std::size_t>(line.axis == 1 ? 1 : 0) != a) continue;
        for (const Answer& v : line.values) {
            const double y = plottedFigure(v);
            if (!std::isfinite(y)) continue;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    if (!std::isfinite(low)) return std::nullopt;
    const AxisScale nice = niceScale(low, high);
    // The kept scale stays while it covers the data and is at most twice as long as a fresh one:
    // against a fresh 0 to 100, 0 to 200 stays and 0 to 250 is replaced.
    const bool fits = kept && kept->ticks >= 2 && low >= kept->from && high <= kept->to &&
                      (kept->to - kept->from) <= 2 * (nice.to - nice.from);
    const bool percent = a == 0 && data.mode == Mode::Treasurers;
    ValueAxis result;
    result.scale = fits ? *kept : nice;
    result.title = data.axisTitles[a] + (percent ? " (%)" : "");
    result.decimals = percent ? 2 : axisDecimals(result.scale.to - result.scale.from);
    return result;
}

std::string nowLegend(const ChartData& data)
{
    return "Now: " + data.current.at.text;
}

std::optional<std::string> parityLegend(const ChartData& data)
{
    if (!data.parityForward) return std::nullopt;
    return "Parity forward: " + significantText(*data.parityForward, 7, 40).value_or("0");
}

}  // namespace cambrel
