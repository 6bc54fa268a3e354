// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The sensitivity chart's axes and legend texts, worked out once for every
// face that draws the chart (the desktop's Qt Charts plot, the page's
// picture of service/chart_picture.h):
//
//   inputScale(data)                 the input's axis: the range exactly
//   valueAxis(data, a, kept)         a value axis: its scale, title and
//                                    decimals; the scale in `kept` stays
//                                    while the figures stay inside it and
//                                    fill half of it or more, so that a
//                                    keystroke moves the lines, not the axis
//   nowLegend / parityLegend         the legend's texts of what is drawn
//                                    over the lines

#include <optional>
#include <string>

#include "service/chart_data.h"

namespace cambrel {

// An axis' range and its tick marks.
struct AxisScale {
    double from = 0;
    double to = 0;
    int ticks = 0;  // tick marks from `from` to `to`, both ends included
    friend bool operator==(const AxisScale&, const AxisScale&) = default;
};

// A value axis as drawn: its scale, its title, the decimals of its figures.
struct ValueAxis {
    AxisScale scale;
    std::string title;
    int decimals = 0;
};

// How a figure is drawn on its axis: yields in percent, amounts as they are.
double plottedFigure(const Answer& answer);

// A step of 1, 2 or 5 times a power of ten, at least a fifth of the span.
double niceStep(double span);
// The axis for figures from low to high: whole steps of niceStep, with
// room around the figures; a flat line gets a band of its own.
AxisScale niceScale(double low, double high);
// Enough decimals for ticks a fifth of the span apart; none from 10 up.
int axisDecimals(double span);

// The input's axis spans the points' range exactly (a range of one point
// spans one unit); its ticks fall on whole steps when the range holds three
// to ten of them, and are five otherwise.
AxisScale inputScale(const ChartData& data);
// The value axis `axis` (0: the main axis, 1: the second), or nothing when
// it has no title or no finite figure to show.
std::optional<ValueAxis> valueAxis(const ChartData& data, int axis, const std::optional<AxisScale>& kept);

// The legend's entry of the current value: "Now: 1.6500".
std::string nowLegend(const ChartData& data);
// The legend's entry of the parity forward rate, when the data has one.
std::optional<std::string> parityLegend(const ChartData& data);

}  // namespace cambrel
