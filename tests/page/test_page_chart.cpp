// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The page's chart on the page's own window: it follows the window once per
// event, and a click on the plot types into the page's box through the
// box's rules, which the page then draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/form_design.h"
#include "page_chart.h"

using namespace cambrel;
using namespace cambrel::web;

namespace {

constexpr CalendarDate today{1997, 4, 24};

struct PageWithChart {
    Page page{[] { return today; }};
    std::unique_ptr<PageChart> chart;
    PageWithChart()
    {
        page.start();
        page.takeUpdate();
        chart = std::make_unique<PageChart>(page, today);
    }
    const SensitivityChart& model() const { return chart->chart(); }
};

TEST(PageChart, FollowsThePageOncePerEventThatRebuildsIt)
{
    PageWithChart p;
    EXPECT_TRUE(p.chart->takeChanges() & SensitivityChart::Data);
    ASSERT_NE(p.model().data(), nullptr);
    EXPECT_EQ(p.chart->takeChanges(), 0u);  // nothing rebuilt since

    p.page.focusMoved("txtDepositRate1", false);
    p.page.edited("txtDepositRate1", "0.08");
    p.page.takeUpdate();
    const unsigned changes = p.chart->takeChanges();
    EXPECT_TRUE(changes & SensitivityChart::Data);
    EXPECT_TRUE(changes & SensitivityChart::ParityText);
    EXPECT_EQ(p.model().followed(), scenarioOf(p.page.controls()));
    EXPECT_EQ(p.model().followed()->importerRate, "0.08");
}

TEST(PageChart, AClickTypesIntoThePagesBoxThroughItsRules)
{
    PageWithChart p;
    p.chart->takeChanges();
    p.chart->setInputAt(0.6);
    EXPECT_EQ(p.page.controls().text(ctl::txtSpot), "0.6");
    // The box's focus-loss rule ran: the page has the new rate to draw.
    const PageUpdate update = p.page.takeUpdate();
    EXPECT_TRUE(std::any_of(update.controls.begin(), update.controls.end(),
                            [](const ControlState& c) { return c.name == "txtSpot" && c.text == "0.6"; }));
    const unsigned changes = p.chart->takeChanges();
    EXPECT_TRUE(changes & SensitivityChart::Message);
    EXPECT_TRUE(changes & SensitivityChart::Data);
    EXPECT_EQ(p.model().message(), "Spot rate set to 0.6.");
    EXPECT_EQ(p.model().data()->current.at.text, "0.6");

    // The payment days take the nearest of the list's items.
    p.chart->chooseParameter(6);
    ASSERT_EQ(p.model().parameter(), Field::days);
    p.chart->setInputAt(200);
    EXPECT_EQ(p.page.controls().listIndex(ctl::cboPaymentDays), 4);
    p.chart->takeChanges();
    EXPECT_EQ(p.model().data()->current.at.text, "180");
}

// The page hands on the pointer and clicks in the picture's pixels: over the
// plot they are the input's values there, elsewhere nothing.
TEST(PageChart, ThePointerAndClicksOnThePictureAreTheInputsValuesThere)
{
    PageWithChart p;
    p.chart->takeChanges();
    EXPECT_FALSE(p.chart->hoverAt(100, 100));  // no picture drawn yet
    const ChartPicture* picture = p.chart->picture({560, 340, 11});
    ASSERT_NE(picture, nullptr);
    const PixelRect plot = picture->plot;

    EXPECT_TRUE(p.chart->hoverAt(plot.left + plot.width / 2, plot.top + 10));
    EXPECT_EQ(p.model().pointer().rfind("Spot rate 0.5: ", 0), 0u) << p.model().pointer();
    EXPECT_FALSE(p.chart->hoverAt(plot.left - 2, plot.top + 10));
    EXPECT_FALSE(p.chart->clickAt(plot.left + 10, plot.bottom() + 2));
    EXPECT_EQ(p.page.controls().text(ctl::txtSpot), "0.5");

    EXPECT_TRUE(p.chart->clickAt(plot.left + plot.width * 3 / 4, plot.top + 10));
    EXPECT_EQ(p.page.controls().text(ctl::txtSpot), "0.625");
    p.page.takeUpdate();
    p.chart->takeChanges();
    EXPECT_EQ(p.model().message(), "Spot rate set to 0.625.");
}

// The parity panel's sentence waits for the panel to rest, and is said once.
TEST(PageChart, TheParitySentenceIsSaidOnceForEachNewPanel)
{
    PageWithChart p;
    p.chart->takeChanges();
    EXPECT_FALSE(p.chart->parityWaiting());  // the panel the chart opened with
    EXPECT_EQ(p.chart->parityToSay(), "");

    p.page.focusMoved("txtDepositRate1", false);
    p.page.edited("txtDepositRate1", "0.08");
    p.page.takeUpdate();
    p.chart->takeChanges();
    EXPECT_TRUE(p.chart->parityWaiting());
    EXPECT_EQ(p.chart->parityToSay(), p.model().paritySummary());
    EXPECT_FALSE(p.chart->parityWaiting());
    EXPECT_EQ(p.chart->parityToSay(), "");
}

// The window outlives a chart that is closed: its rebuilds reach nothing.
TEST(PageChart, AChartGoneBeforeThePageIsNotTold)
{
    PageWithChart p;
    p.chart.reset();
    p.page.focusMoved("txtDepositRate1", false);
    p.page.edited("txtDepositRate1", "0.07");
    EXPECT_EQ(p.page.controls().text(ctl::txtDepositRate1), "0.07");
}

}  // namespace
