// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The chart as a picture: every text has a place of its own, the figures on
// the plot never cover one another, and the positions are the data's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "service/chart_picture.h"

namespace cambrel {
namespace {

// Solves whole scenarios, charts them and draws the charts at chosen pixel sizes, then measures
// the pictures that come back. The path is the same in each test that draws: a Scenario goes
// through charted() into ChartData, and drawChart() turns that and a PictureSize into a
// ChartPicture. From there the tests compare text boxes with one another and with the plot, or
// read coordinates back out of the line paths and set them against the figures in the ChartData.
// The tests share only this fixed date, so their results do not depend on the day they run.
constexpr CalendarDate today{1997, 4, 24};

// ADD_FAILURE records the entry's message but does not stop the helper; std::get on the wrong
// alternative then throws and ends the test, so the reason is already in the log. The 201 points
// give 200 equal steps on a continuous input: the spot's 0.25 to 0.75 goes by 0.0025, and point
// 100 is the middle. Along the days there are only as many points as there are payment days in the
// range.
ChartData charted(const Scenario& s, Field field, std::optional<ChartRange> range = std::nullopt)
{
    auto model = ChartModel::open(s, today);
    if (auto* error = std::get_if<EntryError>(&model)) ADD_FAILURE() << error->message();
    auto data = std::get<ChartModel>(model).chart({field, range, 201});
    if (auto* error = std::get_if<EntryError>(&data)) ADD_FAILURE() << error->message();
    return std::get<ChartData>(std::move(data));
}

// The scenarios a student meets first: both modes at a few horizons, the
// treasurer's forward at and off parity.
std::vector<Scenario> scenarios()
{
    std::vector<Scenario> all;
    for (Mode mode : {Mode::Traders, Mode::Treasurers}) {
        for (const char* days : {"30", "90", "360"}) {
            // At the start-up rates and 90 days parity lies at 0.5 x 1.0125 / 1.025, about 0.4939,
            // so 0.495 is close to it and 0.51 well above. With two modes and three horizons this
            // makes twelve scenarios.
            for (const char* forward : {"0.51", "0.495"}) {
                Scenario s = startScenario(today);
                s.mode = mode;
                s.days = days;
                s.forward = forward;
                all.push_back(s);
            }
        }
    }
    return all;
}

std::string where(const Scenario& s, Field field, PictureSize size)
{
    char buffer[160];
    // The field's name is copied into a std::string because %s needs a terminated text; the
    // temporary lives until snprintf has returned. A longer description would be cut at the
    // buffer's end, not run over it.
    std::snprintf(buffer, sizeof buffer, "%s, %s days, forward %s, along %s, %gx%g at %g px",
                  s.mode == Mode::Traders ? "traders" : "treasurers", s.days.c_str(), s.forward.c_str(),
                  std::string(fieldInfo(field).name).c_str(), size.width, size.height, size.fontSize);
    return buffer;
}

void expectApart(const std::vector<PictureText>& texts, const std::string& what)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no box with itself. The check is an
        // EXPECT, so one run reports every overlapping pair.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                << what << ": '" << texts[i].text << "' covers '" << texts[j].text << "'";
        }
    }
}

// The page draws at the window's size, in a column of a narrow screen, and
// with twice the text.
constexpr PictureSize sizes[] = {{560, 340, 11}, {300, 200, 11}, {1000, 500, 22}};

TEST(ChartPicture, NoTextCoversAnotherInEitherModeAlongEveryInput)
{
    for (const Scenario& s : scenarios()) {
        for (Field field : chartParameters()) {
            // The figures do not depend on the picture's size, so one chart serves all three
            // drawings.
            const ChartData data = charted(s, field);
            for (PictureSize size : sizes) {
                const std::string at = where(s, field, size);
                const ChartPicture p = drawChart(data, size);
                const PixelRect whole{0, 0, size.width, size.height};
                // Fatal, because the containment checks below say nothing useful about a plot
                // without width.
                ASSERT_GT(p.plot.width, 0) << at;
                EXPECT_TRUE(whole.contains(p.plot)) << at;
                for (const PictureText& label : p.labels)
                    EXPECT_TRUE(p.plot.contains(label.box)) << at << ": " << label.text;
                expectApart(p.labels, at);
                // The window's size has room for every figure.
                if (size.width >= 560) {
                    // One figure for each line and one for each crossing. The 300 pixel column is
                    // exempt, since drawChart may leave figures out where they do not fit.
                    EXPECT_EQ(p.labels.size(), data.lines.size() + data.crossings.size()) << at;
                }

                // Everything written around the plot is gathered in one list, so that a tick label
                // is also held against the titles, the other axis and the legend, not just against
                // its own neighbours.
                std::vector<PictureText> outside = p.inputAxis.labels;
                outside.push_back(p.inputAxis.title);
                for (const PictureAxis& axis : p.valueAxes) {
                    // An axis that is not shown, such as the second one for traders, has no text
                    // to place.
                    if (!axis.shown) continue;
                    outside.insert(outside.end(), axis.labels.begin(), axis.labels.end());
                    outside.push_back(axis.title);
                }
                for (const LegendEntry& e : p.legend) {
                    outside.push_back(e.text);
                    EXPECT_TRUE(whole.contains(e.text.box)) << at << ": " << e.text.text;
                }
                expectApart(outside, at);
                for (const PictureText& t : outside) {
                    // Together the two checks confine these texts to the margin: outside the plot,
                    // yet not cut off by the picture's edge.
                    EXPECT_FALSE(t.box.intersects(p.plot)) << at << ": " << t.text;
                    EXPECT_TRUE(whole.contains(t.box)) << at << ": " << t.text;
                }
            }
        }
    }
}

// A plot too small for its figures leaves some out rather than pile them up.
TEST(ChartPicture, ACrowdedPlotLeavesFiguresOutRatherThanCoverThem)
{
    Scenario s = startScenario(today);
    const ChartData data = charted(s, Field::spot);
    const ChartPicture p = drawChart(data, {160, 120, 30});
    expectApart(p.labels, "crowded");
    for (const PictureText& label : p.labels) EXPECT_TRUE(p.plot.contains(label.box)) << label.text;
    // Without this the test would also pass if the plot had room for all its figures and nothing
    // had been crowded.
    EXPECT_LT(p.labels.size(), data.lines.size() + data.crossings.size());

    // Sizes a page cannot mean are taken as the nearest sane ones.
    const ChartPicture odd = drawChart(data, {NAN, -5, INFINITY});
    // The width and font size that are not finite come back as 560 and 11, while the finite but
    // negative height is raised to 120.
    EXPECT_EQ(odd.size.width, 560);
    EXPECT_EQ(odd.size.height, 120);
    EXPECT_EQ(odd.size.fontSize, 11);
}

// Each round moves to just behind the next M or L, so point 0 is the M and point n the nth L. In
// "M1,2L3,4" point 1 starts at the 3, the comma after it is found, and stod reads 4, stopping at
// the first character that is no part of a number. The point must exist in the path.
double pathY(const std::string& path, std::size_t point)
{
    // "M x,yL x,y...": the point's y.
    std::size_t at = 0;
    for (std::size_t i = 0; i <= point; ++i) at = path.find_first_of("ML", at) + 1;
    return std::stod(path.substr(path.find(',', at) + 1));
}

// The same walk as in pathY, but the number directly behind the letter is read; stod stops at the
// comma.
double pathX(const std::string& path, std::size_t point)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i <= point; ++i) at = path.find_first_of("ML", at) + 1;
    return std::stod(path.substr(at));
}

// The positions are the data's: each line passes through its figures on its
// own axis, and a point of the plot maps back to the input's value there.
TEST(ChartPicture, LinesMarkerAndPointerStandWhereTheFiguresAre)
{
    for (Mode mode : {Mode::Traders, Mode::Treasurers}) {
        Scenario s = startScenario(today);
        s.mode = mode;
        const ChartData data = charted(s, Field::spot);
        const ChartPicture p = drawChart(data, {560, 340, 11});
        ASSERT_EQ(p.lines.size(), data.lines.size());
        for (std::size_t l = 0; l < data.lines.size(); ++l) {
            const AxisScale& scale = p.valueAxes[static_cast<std::size_t>(data.lines[l].axis)].scale;
            for (std::size_t i : {std::size_t{0}, std::size_t{100}, data.points.size() - 1}) {
                const double figure = plottedFigure(data.lines[l].values[i]);
                // Pixels count downwards, so the height above the axis start is taken off the
                // bottom edge: a figure equal to scale.from lies on the bottom and one equal to
                // scale.to on the top.
                const double y =
                    p.plot.bottom() - (figure - scale.from) / (scale.to - scale.from) * p.plot.height;
                // The margin of 0.051 admits coordinates written to a tenth of a pixel, which can
                // be off by 0.05.
                EXPECT_NEAR(pathY(p.lines[l].path, i), y, 0.051) << data.lines[l].name << " " << i;
                EXPECT_GE(figure, scale.from);
                EXPECT_LE(figure, scale.to);
            }
            EXPECT_NEAR(pathX(p.lines[l].path, 0), p.plot.left, 0.051);
            EXPECT_NEAR(pathX(p.lines[l].path, data.points.size() - 1), p.plot.right(), 0.051);
        }
        ASSERT_TRUE(p.marker.has_value());
        // The marker is only an x position, so a height inside the plot is supplied to make
        // valueUnder answer.
        EXPECT_NEAR(*valueUnder(p, *p.marker, p.plot.top + 1), data.current.at.value, 1e-9);
        // The middle of the plot is the middle of the range, point 100 of 0 to 200. The bottom
        // edge itself still counts as inside, whereas one pixel below it gives no value.
        EXPECT_EQ(nearestPoint(data, *valueUnder(p, p.plot.left + p.plot.width / 2, p.plot.bottom())), 100u);
        EXPECT_EQ(valueUnder(p, p.plot.left - 1, p.plot.top + 5), std::nullopt);
        EXPECT_EQ(valueUnder(p, p.plot.left + 5, p.plot.bottom() + 1), std::nullopt);
        EXPECT_EQ(p.crossings.size(), data.crossings.size());
    }

    // A range that leaves the current value out draws no marker there.
    const ChartData aside = charted(startScenario(today), Field::spot, ChartRange{0.6, 0.7});
    const ChartPicture p = drawChart(aside, {560, 340, 11});
    EXPECT_FALSE(p.marker.has_value());
}

std::vector<std::string> textsOf(const std::vector<PictureText>& texts)
{
    std::vector<std::string> out;
    for (const PictureText& t : texts) out.push_back(t.text);
    return out;
}

TEST(ChartPicture, AxesTickOnWholeStepsAndKeepTheirScaleWhileTheFiguresFit)
{
    Scenario s = startScenario(today);
    const ChartData spot = charted(s, Field::spot);
    const ChartPicture p = drawChart(spot, {560, 340, 11});
    // Ticks are counted from the low end in steps of 0.1, so they fall on 0.35 and 0.45 and not on
    // round tenths.
    EXPECT_EQ(textsOf(p.inputAxis.labels),
              (std::vector<std::string>{"0.25", "0.35", "0.45", "0.55", "0.65", "0.75"}));
    EXPECT_EQ(p.inputAxis.title.text, "Spot rate");
    EXPECT_EQ(p.valueAxes[0].title.text, spot.axisTitles[0]);
    EXPECT_FALSE(p.valueAxes[1].shown);
    for (const std::string& t : textsOf(p.valueAxes[0].labels))
        EXPECT_EQ(t.find('e'), std::string::npos) << t;
    // Exactly three digits must follow the first comma: in "200,000" it stands at 3, which is the
    // length 7 less 4.
    EXPECT_EQ(p.valueAxes[0].labels.front().text.find(','), p.valueAxes[0].labels.front().text.size() - 4);

    // A small edit moves the lines inside the same axis; a large one gets a
    // new axis that fits.
    Scenario moved = s;
    moved.importerRate = "0.0501";
    // The last argument hands back the scales of the previous drawing, one per value axis; nullopt
    // asks for a fresh one.
    const ChartPicture same =
        drawChart(charted(moved, Field::spot), {560, 340, 11}, {p.valueAxes[0].scale, std::nullopt});
    EXPECT_EQ(same.valueAxes[0].scale, p.valueAxes[0].scale);
    moved.price = "5000000";
    const ChartData larger = charted(moved, Field::spot);
    // Ten times the start-up price multiplies the costs likewise, far beyond the old axis, so the
    // scale handed in must be dropped.
    const ChartPicture rescaled = drawChart(larger, {560, 340, 11}, {p.valueAxes[0].scale, std::nullopt});
    EXPECT_NE(rescaled.valueAxes[0].scale, p.valueAxes[0].scale);
    EXPECT_GE(rescaled.valueAxes[0].scale.to, plottedFigure(larger.current.values[0]));

    // Treasurers: yields in percent on the main axis, the net gain on the second.
    s.mode = Mode::Treasurers;
    const ChartPicture t = drawChart(charted(s, Field::forward), {560, 340, 11});
    EXPECT_EQ(t.valueAxes[0].title.text.substr(t.valueAxes[0].title.text.size() - 4), " (%)");
    EXPECT_TRUE(t.valueAxes[1].shown);
    // The point and two decimals make three characters: "10.00" has length 5 and its point at 2.
    for (const std::string& label : textsOf(t.valueAxes[0].labels))
        EXPECT_EQ(label.size() - label.find('.'), 3u) << label;
    EXPECT_TRUE(t.parityForward.has_value());
    // rfind with position 0 can match only at the start, so this asks whether the legend text
    // begins with the words.
    EXPECT_TRUE(std::any_of(t.legend.begin(), t.legend.end(), [](const LegendEntry& e) {
        return e.symbol == LegendEntry::Symbol::Parity && e.text.text.rfind("Parity forward: ", 0) == 0;
    }));
}

TEST(ChartPicture, AxisFiguresAreGroupedAndNeverInExponents)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // A value that rounds to zero loses its minus sign, so -0.0001 reads "0.00". Values that are
    // not finite, and 1e300, give an empty text.
    for (const Case& c :
         {Case{250000, 0, "250,000"}, Case{1234567.891, 2, "1,234,567.89"}, Case{-1234.5, 1, "-1,234.5"},
          Case{-0.0001, 2, "0.00"}, Case{999, 0, "999"}, Case{0.25, 2, "0.25"}, Case{1e-7, 9, "0.000000100"},
          Case{1e300, 0, ""}, Case{NAN, 2, ""}, Case{-INFINITY, 0, ""}}) {
        EXPECT_EQ(axisFigure(c.value, c.decimals), c.text) << c.value;
    }
    EXPECT_DOUBLE_EQ(textWidth("0123456789", 10), 55.6);
    // Widths simply add up, character by character, and the space counts too.
    EXPECT_DOUBLE_EQ(textWidth("Pay today", 10), textWidth("Pay", 10) + textWidth(" today", 10));
}

}  // namespace
}  // namespace cambrel
