// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The chart window's state and rules without a toolkit: following the boxes,
// the range boxes, a click typed into the main window's box through its
// rules, the pointer, the parity text, and what each event says it changed.
#include <gtest/gtest.h>

#include "core/scenario.h"
#include "service/parity.h"
#include "service/sensitivity_chart.h"

namespace cambrel {
namespace {

constexpr CalendarDate today{1997, 4, 24};

std::size_t indexOf(Field field)
{
    const auto& fields = chartParameters();
    return static_cast<std::size_t>(std::find(fields.begin(), fields.end(), field) - fields.begin());
}

// The chart on an in-memory main window: a click types into the window's
// box, and the window's rebuild is followed as the faces do.
Scenario startIn(Mode mode)
{
    Scenario s = startScenario(today);
    s.mode = mode;
    return s;
}

struct ChartOnWindow {
    Exercise window;
    SensitivityChart chart{today, [this](Field field, const std::string& text) -> std::optional<std::string> {
                               if (auto error = window.type(field, text)) return error->reason;
                               chart.follow(window.scenario());
                               return std::nullopt;
                           }};
    std::vector<unsigned> told;

    explicit ChartOnWindow(Mode mode = Mode::Traders)
        : window(std::get<Exercise>(Exercise::enter(startIn(mode), today)))
    {
        chart.setListener([this](unsigned changes) { told.push_back(changes); });
        chart.follow(window.scenario());
    }
    unsigned lastTold() const { return told.empty() ? 0 : told.back(); }
};

TEST(SensitivityChart, FollowsTheBoxesWithTheDefaultRangeAndTheParityText)
{
    ChartOnWindow c;
    ASSERT_NE(c.chart.data(), nullptr);
    EXPECT_EQ(c.chart.parameter(), Field::spot);
    EXPECT_EQ(c.chart.data()->points.size(), std::size_t{SensitivityChart::pointCount});
    EXPECT_EQ(c.chart.rangeLow(), "0.25");
    EXPECT_EQ(c.chart.rangeHigh(), "0.75");
    EXPECT_EQ(c.chart.message(), "");
    std::string parity;
    for (const std::string& line : parityLines(std::get<Parity>(parityOf(startScenario(today)))))
        parity += (parity.empty() ? "" : "\n") + line;
    EXPECT_EQ(c.chart.parityText(), parity);
    EXPECT_EQ(c.chart.paritySummary(), paritySummary(std::get<Parity>(parityOf(startScenario(today)))));
    std::string sentences;
    for (const std::string& line : chartSentences(*c.chart.data()))
        sentences += (sentences.empty() ? "" : "\n") + line;
    EXPECT_EQ(c.chart.textAlternative(), sentences);
    EXPECT_EQ(c.chart.followed(), c.window.scenario());

    // The mode renames the list's items and redraws; the same boxes again
    // leave the names, the range boxes and the parity text alone.
    Scenario treasurers = startScenario(today);
    treasurers.mode = Mode::Treasurers;
    c.chart.follow(treasurers);
    EXPECT_EQ(c.chart.parameterNames()[indexOf(Field::price)], "Funds");
    EXPECT_EQ(c.chart.data()->lines.size(), std::size_t{3});
    EXPECT_TRUE(c.lastTold() & SensitivityChart::ParameterNames);
    c.chart.follow(treasurers);
    EXPECT_EQ(c.lastTold(), unsigned{SensitivityChart::Data});
    c.chart.follow(startScenario(today));
    EXPECT_EQ(c.chart.parameterNames()[indexOf(Field::price)], "Sale price");
}

// A chart that cannot follow says why and draws nothing; once the boxes
// can be charted again the chart is back and the message is gone.
TEST(SensitivityChart, AFailureToFollowIsShownUntilTheBoxesMend)
{
    ChartOnWindow c;
    Scenario broken = startScenario(today);
    broken.spot = "0.5.1";
    c.chart.follow(broken);
    EXPECT_EQ(c.chart.data(), nullptr);
    EXPECT_EQ(c.chart.followed(), std::nullopt);
    EXPECT_EQ(c.chart.message().rfind("The chart cannot follow the boxes: ", 0), 0u) << c.chart.message();
    EXPECT_TRUE(c.lastTold() & SensitivityChart::Data);
    EXPECT_EQ(c.chart.textAlternative(), "");
    EXPECT_EQ(c.chart.parityText().rfind("No parity check: ", 0), 0u) << c.chart.parityText();
    EXPECT_EQ(c.chart.paritySummary(), c.chart.parityText());

    c.chart.follow(startScenario(today));
    ASSERT_NE(c.chart.data(), nullptr);
    EXPECT_EQ(c.chart.message(), "");
    EXPECT_TRUE(c.lastTold() & SensitivityChart::Message);

    // A message of the student's own making stays over a rebuild.
    c.chart.editRange("0.8", "0.75");
    c.chart.follow(startScenario(today));
    EXPECT_EQ(c.chart.message(), "The low end must be below the high end.");
}

TEST(SensitivityChart, RangeBoxesAreCheckedAndKeptOverRebuilds)
{
    struct Case {
        const char* low;
        const char* high;
        const char* message;
    };
    for (const Case& k : {
             Case{"0.8", "0.75", "The low end must be below the high end."},
             Case{"0", "0.75", "The low end cannot be zero: the spot box does not take zero."},
         }) {
        ChartOnWindow c;
        c.chart.editRange(k.low, k.high);
        EXPECT_EQ(c.chart.message(), k.message) << k.low;
        EXPECT_EQ(c.chart.data()->range, (ChartRange{0.25, 0.75})) << k.low;
        EXPECT_EQ(c.lastTold(), unsigned{SensitivityChart::Message}) << k.low;
    }

    ChartOnWindow c;
    c.chart.editRange("0.8", "0.75");
    c.chart.editRange("0.4", "0.6");
    EXPECT_EQ(c.chart.message(), "");
    EXPECT_EQ(c.chart.data()->range, (ChartRange{0.4, 0.6}));
    EXPECT_EQ(c.chart.data()->points.front().text, "0.4");
    EXPECT_TRUE(c.lastTold() & SensitivityChart::Data);
    // The student's range holds while the boxes change ...
    Scenario other = startScenario(today);
    other.forward = "0.52";
    c.chart.follow(other);
    EXPECT_EQ(c.chart.data()->range, (ChartRange{0.4, 0.6}));
    EXPECT_EQ(c.chart.rangeLow(), "0.4");
    // ... until another input or the default range is chosen.
    c.chart.chooseParameter(indexOf(Field::price));
    EXPECT_EQ(c.chart.parameter(), Field::price);
    EXPECT_EQ(c.chart.rangeLow(), "250000");
    EXPECT_EQ(c.chart.rangeHigh(), "750000");
    c.chart.chooseParameter(indexOf(Field::spot));
    c.chart.editRange("0.4", "0.6");
    c.chart.useDefaultRange();
    EXPECT_EQ(c.chart.data()->range, (ChartRange{0.25, 0.75}));
    EXPECT_EQ(c.chart.rangeLow(), "0.25");
    // An index past the list is no event.
    c.chart.chooseParameter(chartParameters().size());
    EXPECT_EQ(c.chart.parameter(), Field::spot);
}

// A click gives the main window's box the value through the box's own
// rules; the chart then follows the rebuilt window.
TEST(SensitivityChart, AClickTypesIntoTheMainWindowsBox)
{
    struct Case {
        Field field;
        double value;
        std::string boxAfter;  // empty: as it was
        std::string message;
    };
    const Scenario start = startScenario(today);
    for (const Case& k : {
             Case{Field::spot, 0.6, "0.6", "Spot rate set to 0.6."},
             Case{Field::days, 100, "90", "Payment days set to 90."},
             Case{Field::days, 1000, "360", "Payment days set to 360."},
             Case{Field::price, 1e12, "", "Not written: the price box cannot hold that value."},
             Case{Field::spot, -1, "", "Not written: the spot box cannot hold that value."},
         }) {
        ChartOnWindow c;
        c.chart.chooseParameter(indexOf(k.field));
        const std::string name = c.chart.data()->parameterName;
        c.chart.setInputAt(k.value);
        const std::string box = c.window.scenario().*fieldInfo(k.field).member;
        EXPECT_EQ(box, k.boxAfter.empty() ? start.*fieldInfo(k.field).member : k.boxAfter) << k.value;
        EXPECT_EQ(c.chart.data()->current.at.text, box) << k.value;
        EXPECT_EQ(c.chart.message(), k.message) << k.value;
        EXPECT_TRUE(c.lastTold() & SensitivityChart::Message) << k.value;
    }
}

// With each question's solution on show, the chart's figure for it at the
// current value is the panel's answer, in both modes and after a click.
TEST(SensitivityChart, FiguresAtTheCurrentValueAreThePanels)
{
    for (const Mode mode : {Mode::Traders, Mode::Treasurers}) {
        SCOPED_TRACE(modeRow(mode).name);
        ChartOnWindow c(mode);
        c.chart.setInputAt(0.6);
        ASSERT_EQ(c.chart.data()->current.at.text, "0.6");
        const auto& now = c.chart.data()->current.values;
        if (mode == Mode::Traders) {
            ASSERT_EQ(now.size(), std::size_t{4});
            for (int q = 0; q < 4; ++q) EXPECT_EQ(now[q], c.window.answers(q)[0]) << q;
        } else {
            // The yield at home, the covered yield abroad, the net gain.
            ASSERT_EQ(now.size(), std::size_t{3});
            EXPECT_EQ(now[0], c.window.answers(0)[1]);
            EXPECT_EQ(now[1], c.window.answers(1)[1]);
            EXPECT_EQ(now[2], c.window.answers(1)[0]);
        }
    }
}

// The parity panel's sentence for a screen reader follows its text, and
// only a change of the text is told as one.
TEST(SensitivityChart, TheParitySentenceChangesWithTheParityText)
{
    struct Step {
        const char* importerRate;
        const char* expectedSpot;
        const char* summary;
        bool told;
    };
    ChartOnWindow c;
    EXPECT_EQ(c.chart.paritySummary(), "Parity forward rate 0.4939024; covered arbitrage pays.");
    for (const Step& step : {
             Step{"0.08", "0.5", "Parity forward rate 0.497561; covered arbitrage pays.", true},
             Step{"0.08", "0.55", "Parity forward rate 0.497561; covered arbitrage pays.", false},
             Step{"0.05", "0.55", "Parity forward rate 0.4939024; covered arbitrage pays.", true},
         }) {
        SCOPED_TRACE(step.importerRate + std::string(" ") + step.expectedSpot);
        Scenario s = c.window.scenario();
        s.importerRate = step.importerRate;
        s.expectedSpot = step.expectedSpot;
        c.chart.follow(s);
        EXPECT_EQ(c.chart.paritySummary(), step.summary);
        EXPECT_EQ((c.lastTold() & SensitivityChart::ParityText) != 0, step.told);
    }
}

TEST(SensitivityChart, ThePointerNamesEachLinesFigure)
{
    ChartOnWindow c;
    const ChartData& data = *c.chart.data();
    c.chart.hover(100);
    std::string wanted = "Spot rate 0.5: ";
    for (std::size_t l = 0; l < data.lines.size(); ++l)
        wanted += (l == 0 ? "" : "; ") + data.lines[l].name + " " + data.lines[l].values[100].text;
    EXPECT_EQ(c.chart.pointer(), wanted + ".");
    EXPECT_EQ(c.lastTold(), unsigned{SensitivityChart::Pointer});
    const std::size_t toldBefore = c.told.size();
    c.chart.hover(100);
    c.chart.hover(data.points.size());
    EXPECT_EQ(c.told.size(), toldBefore);
    // A redraw clears it.
    c.chart.follow(c.window.scenario());
    EXPECT_EQ(c.chart.pointer(), "");
}

}  // namespace
}  // namespace cambrel
