// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/solution_panel.h"
#include "core/trader_run.h"
#include "core/treasurer_run.h"
#include "scenario_fixture.h"

namespace cambrel {
namespace {

using testing::ScenarioFixture;

// Checks the treasurer run through the captions and visibility it leaves on a form held in memory.
// Questions 4 and 5 are the treasurer's a) and b): money kept at home, or moved abroad under a
// forward contract. The texts are written on each of the runs tested here, but the solution panel
// needs both the question's view and the problem frame. Trader and treasurer share the panel's
// labels, so some tests run twice on one fixture to show that nothing from the earlier question
// remains.
TEST(TreasurerTexts, StartUpScenarioGivesTheThreeTexts)
{
    ScenarioFixture f;
    runTreasurerFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblProblem(1)), "1) A US treasurer has 500,000 US$s to invest for 90 days.");
    EXPECT_EQ(
        f.cap(ctl::lblQuestion(4)),
        "a) If the US treasurer keeps his money at home (in US), how much INTEREST will he EARN and what "
        "will be his ANNUALIZED YIELD?");
    EXPECT_EQ(
        f.cap(ctl::lblQuestion(5)),
        "b) If the US treasurer moves his money to Britain and buys a forward contract for the interest and "
        "principle to avoid currency risk, what will be his NET GAIN and his ANNUALIZED YIELD?");
    // The answer block is hidden by every run, even with the frames hidden.
    for (Control item : answerBlockControls) {
        EXPECT_FALSE(f.controls.isShown(item)) << objectName(item);
    }
    EXPECT_EQ(f.cap(ctl::lblPrice), "lblPrice");
}

// The investor's country is the one in the exporter list, and it supplies both the adjective and
// the currency. Funds of 0.4 round to zero, which the grouped format writes as nothing, so two
// blanks meet.
TEST(TreasurerTexts, FundsArticleAndPlurals)
{
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"2500.75", 10, "1) A US treasurer has 2,501 US$s to invest for 90 days."},
        {"0.4", 10, "1) A US treasurer has  US$s to invest for 90 days."},
        {"500000", 0, "1) A Austrian treasurer has 500,000 Schillings to invest for 90 days."},
        {"500000", 6, "1) A Japanese treasurer has 500,000 Yens to invest for 90 days."},
        {"500000", 2, "1) A Canadian treasurer has 500,000 Can Dollars to invest for 90 days."},
    };
    for (const auto& [funds, investor, expected] : cases) {
        ScenarioFixture f;
        f.controls.setText(ctl::txtPrice, funds);
        // Keeps the two countries different: the target is row 1, unless the investor is row 1
        // itself, in which case it is row 10.
        f.setCountries(investor, investor == 1 ? 10 : 1);
        runTreasurerFormat(f.controls, f.state);
        EXPECT_EQ(f.cap(ctl::lblProblem(1)), expected);
    }
}

// The interest is worked out from the funds as typed; rounding to whole units happens when the
// amount itself is displayed.
TEST(TreasurerSolution, FundsWithDecimalsAreRoundedInTextsOnly)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtPrice, "2500.75");
    f.showQuestion(4);
    runTreasurerFormat(f.controls, f.state);
    // 2500.75 x 0.1 / 4 = 62.51875, not 2501 x 0.1 / 4 = 62.525
    EXPECT_EQ(f.cap(ctl::lblProduct1), "62.52 US$s");
    EXPECT_EQ(f.cap(ctl::lblAnnualPeriods), "2,501");
    EXPECT_EQ(f.cap(ctl::lblPrice), "2,501 US$s");
}

// The interest format drops the zero before the point, while the percentage format keeps it, so
// the same zero reads .00 in one caption and 0.00% in another.
TEST(TreasurerSolution, ZeroDepositRateGivesZeroInterestWithoutDividing)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtDepositRate2, "0");
    f.showQuestion(4);
    runTreasurerFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblProduct1), ".00 US$s");
    EXPECT_EQ(f.cap(ctl::lblProduct2), ".00");
    EXPECT_EQ(f.cap(ctl::lblProduct3), "0.00%");
}

// The controls are hidden beforehand, so finding them shown proves that question b) turned them
// on. The second half reuses the same fixture because the point is what question a) does to a
// panel that b) has filled.
TEST(TreasurerSolution, QuestionBShowsItsRowsAndQuestionALeavesThemHidden)
{
    std::vector<Control> bOnly(answerBlockControls.begin(), answerBlockControls.end());
    bOnly.insert(bOnly.end(), solutionRowThree.begin(), solutionRowThree.end());
    ScenarioFixture f;
    for (Control item : bOnly) f.controls.hide(item);
    f.showQuestion(5);
    runTreasurerFormat(f.controls, f.state);
    for (Control item : bOnly) EXPECT_TRUE(f.controls.isShown(item)) << objectName(item);

    // Back to question a): the answer block is hidden again and lblPrice is the home funds.
    f.showQuestion(4);
    runTreasurerFormat(f.controls, f.state);
    for (Control item : ControlList{ctl::lblAnswer, ctl::lblAnswerBox, ctl::lblTop}) {
        EXPECT_FALSE(f.controls.isShown(item)) << objectName(item);
    }
    // Question b) had left the converted funds here, 500,000 x 0.5 = 250,000 Pounds.
    EXPECT_EQ(f.cap(ctl::lblPrice), "500,000 US$s");
    EXPECT_FALSE(f.controls.isShown(ctl::Line1));
}

// The trader's question a) adds the lost interest and leaves a plus sign in a label both modes
// use. Question b) subtracts the funds from the proceeds, so it has to write its own sign.
TEST(TreasurerSolution, TraderPlusSignIsReplacedByMinus)
{
    ScenarioFixture f;
    f.showQuestion(0);
    runTraderFormat(f.controls, f.state);
    // If the plus sign were not there to begin with, the last check would prove nothing, so the
    // test stops here.
    ASSERT_EQ(f.cap(ctl::lblOperator6), "+");
    f.showQuestion(5);
    runTreasurerFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblOperator6), "-");
}

// Money kept at home earns the home rate, so changing the foreign rate and the foreign country
// between two runs must leave notes and yield alone. The home country stays US in both.
TEST(TreasurerSolution, QuestionAIgnoresTheTargetCountryAndItsRate)
{
    ScenarioFixture f;
    f.showQuestion(4);
    runTreasurerFormat(f.controls, f.state);
    const std::string notes = f.cap(ctl::lblCaption);
    const std::string yield = f.cap(ctl::lblProduct3);
    f.controls.setText(ctl::txtDepositRate1, "0.2");
    f.setCountries("US", "Germany");
    runTreasurerFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblCaption), notes);
    EXPECT_EQ(f.cap(ctl::lblProduct3), yield);
}

// Question b) is showing, yet its panel labels keep their starting captions, which are their own
// names.
TEST(TreasurerSolution, WithoutTheProblemFrameTheRunStopsAfterTheTexts)
{
    ScenarioFixture f;
    f.showQuestion(5);
    f.controls.hide(ctl::fraProblem);
    runTreasurerFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblProblem(1)), "1) A US treasurer has 500,000 US$s to invest for 90 days.");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "lblAnswer");
    EXPECT_EQ(f.cap(ctl::lblCurrency1), "lblCurrency1");
}

}  // namespace
}  // namespace cambrel
