// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The chart's axes, the same for the desktop's plot and the page's picture:
// the input's ticks on whole steps, value axes that stay put while the
// figures fit them, yields in percent.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "service/chart_scales.h"

namespace cambrel {
namespace {

// Checks the scale functions on small hand-made ChartData, with no exercise solved, so each
// expected axis can be worked out from the figures in its row. This helper fills in just the two
// end points that inputScale needs, and withFigures fills in the lines, titles and mode that
// valueAxis needs. An AxisScale is written as from, to and number of ticks, both ends counted: {0,
// 200, 5} has steps of 50.
ChartData alongRange(double first, double last)
{
    ChartData data;
    data.points = {{"", first}, {"", last}};
    return data;
}

// One line of figures on the main axis (and, when given, one on the second).
ChartData withFigures(Mode mode, const std::vector<double>& main, const std::vector<double>& second = {})
{
    ChartData data;
    data.mode = mode;
    data.axisTitles[0] = "Main";
    data.axisTitles[1] = second.empty() ? "" : "Second";
    // The key goes with the mode: yields are stored as fractions and drawn in percent, costs are
    // drawn as they are.
    const char* what = mode == Mode::Treasurers ? "annualizedYield" : "netCost";
    ChartLine line{"Line", 'a', what, 0, {}};
    for (double v : main) line.values.push_back({what, v, ""});
    data.lines.push_back(line);
    // Without second figures the second axis has neither title nor line, which is how valueAxis is
    // asked for an axis that does not exist.
    if (!second.empty()) {
        ChartLine gain{"Gain", 'b', "netGain", 1, {}};
        for (double v : second) gain.values.push_back({"netGain", v, ""});
        data.lines.push_back(gain);
    }
    return data;
}

TEST(ChartScales, TheInputAxisSpansTheRangeWithTicksOnWholeStepsWhenThereAreEnough)
{
    struct Case {
        const char* name;
        double first, last;
        AxisScale scale;
    };
    // From 0.25 to 0.75 six ticks stand 0.1 apart. 0 to 0.7 is no whole number of half-unit steps,
    // so it falls back on five ticks, 0.175 apart when evenly spread. A single payment day has no
    // width; its axis is stretched to 91 so that positions can be divided by the span.
    for (const Case& c : {
             Case{"spot rates by tenths", 0.25, 0.75, {0.25, 0.75, 6}},
             Case{"three whole steps", 0, 3, {0, 3, 4}},
             Case{"four steps of fifty", 0, 200, {0, 200, 5}},
             Case{"half steps left over", 0, 0.7, {0, 0.7, 5}},
             Case{"payment days", 30, 360, {30, 360, 5}},
             Case{"a single payment day", 90, 90, {90, 91, 6}},
         }) {
        const AxisScale s = inputScale(alongRange(c.first, c.last));
        EXPECT_DOUBLE_EQ(s.from, c.scale.from) << c.name;
        EXPECT_DOUBLE_EQ(s.to, c.scale.to) << c.name;
        EXPECT_EQ(s.ticks, c.scale.ticks) << c.name;
    }
}

TEST(ChartScales, AValueAxisIsKeptWhileTheFiguresStayInsideItAndFillHalfOfIt)
{
    struct Case {
        const char* name;
        std::vector<double> figures;
        std::optional<AxisScale> kept;
        AxisScale scale;
    };
    // In the "half" rows the figures themselves span 900, but a fresh axis for them, 1000 to 2000,
    // is 1000 wide: exactly half of the kept 2000, and only 0.4 of 2500, which is therefore
    // replaced. A figure outside the kept axis also forces a new one: 2100 leads to 1000 to 2500
    // in steps of 500, and 990 to 800 to 2000 in steps of 200.
    for (const Case& c : {
             Case{
                 "first drawing: whole steps round the figures", {1000, 1900}, std::nullopt, {1000, 2000, 6}},
             Case{"figures that moved inside the axis",
                  {1050, 1950},
                  AxisScale{1000, 2000, 6},
                  {1000, 2000, 6}},
             Case{"figures filling exactly half", {1000, 1900}, AxisScale{0, 2000, 5}, {0, 2000, 5}},
             Case{"figures filling less than half", {1000, 1900}, AxisScale{0, 2500, 6}, {1000, 2000, 6}},
             Case{"a figure above the axis", {1000, 2100}, AxisScale{1000, 2000, 6}, {1000, 2500, 4}},
             Case{"a figure below the axis", {990, 1900}, AxisScale{1000, 2000, 6}, {800, 2000, 7}},
             Case{"a kept axis with no ticks", {1050, 1950}, AxisScale{1000, 2000, 0}, {1000, 2000, 6}},
             Case{"a flat line at zero gets a band", {0, 0}, std::nullopt, {-1, 1, 5}},
             Case{"figures that are not finite are left out",
                  {NAN, 1000, INFINITY, 1900},
                  std::nullopt,
                  {1000, 2000, 6}},
         }) {
        const auto axis = valueAxis(withFigures(Mode::Traders, c.figures), 0, c.kept);
        // Must be fatal, since the lines below dereference the optional.
        ASSERT_TRUE(axis.has_value()) << c.name;
        EXPECT_DOUBLE_EQ(axis->scale.from, c.scale.from) << c.name;
        EXPECT_DOUBLE_EQ(axis->scale.to, c.scale.to) << c.name;
        EXPECT_EQ(axis->scale.ticks, c.scale.ticks) << c.name;
    }
}

TEST(ChartScales, YieldsAreInPercentWithTwoDecimalsAndTheSecondAxisHasItsOwnFigures)
{
    const ChartData data = withFigures(Mode::Treasurers, {0.05, 0.25}, {-300, 700});
    const auto yields = valueAxis(data, 0, std::nullopt);
    ASSERT_TRUE(yields.has_value());
    EXPECT_EQ(yields->title, "Main (%)");
    EXPECT_DOUBLE_EQ(yields->scale.from, 5);
    EXPECT_DOUBLE_EQ(yields->scale.to, 25);
    // Yields keep two decimals even though a span of 20 would need none by axisDecimals.
    EXPECT_EQ(yields->decimals, 2);
    const auto gains = valueAxis(data, 1, std::nullopt);
    ASSERT_TRUE(gains.has_value());
    EXPECT_EQ(gains->title, "Second");
    // The second axis is scaled from its own line alone: -300 and 700 widen to -400 and 800,
    // untouched by the percentages.
    EXPECT_DOUBLE_EQ(gains->scale.from, -400);
    EXPECT_DOUBLE_EQ(gains->scale.to, 800);
    EXPECT_EQ(gains->decimals, 0);

    // An axis with no title, or with no figure to show, is not drawn.
    EXPECT_FALSE(valueAxis(withFigures(Mode::Traders, {1, 2}), 1, std::nullopt).has_value());
    EXPECT_FALSE(valueAxis(withFigures(Mode::Traders, {NAN}), 0, std::nullopt).has_value());
}

TEST(ChartScales, AxisDecimalsAreEnoughForTicksAFifthOfTheSpanApart)
{
    struct Case {
        double span;
        int decimals;
    };
    // The count changes at powers of ten: a span of 10 needs no decimals, 9.99 needs one. For 0.05
    // the ticks are 0.01 apart and three decimals are given. Tiny spans stop at 9, and a span that
    // is zero, negative or not a number gets 0.
    for (const Case& c : {Case{1000, 0}, Case{10, 0}, Case{9.99, 1}, Case{5, 1}, Case{0.5, 2}, Case{0.05, 3},
                          Case{1e-12, 9}, Case{0, 0}, Case{-1, 0}, Case{NAN, 0}}) {
        EXPECT_EQ(axisDecimals(c.span), c.decimals) << c.span;
    }
}

}  // namespace
}  // namespace cambrel
