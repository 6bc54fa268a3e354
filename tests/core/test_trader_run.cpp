// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/solution_panel.h"
#include "core/trader_run.h"
#include "scenario_fixture.h"

namespace cambrel {
namespace {

using testing::ScenarioFixture;
using Captions = std::vector<std::pair<LabelRef, std::string>>;

struct SolutionCase {
    std::string name;
    int question;  // 0..3: a) to d)
    int days;
    Captions expected;
};

void PrintTo(const SolutionCase& c, std::ostream* os)
{
    *os << c.name;
}

class TraderSolution : public ::testing::TestWithParam<SolutionCase> {};

TEST_P(TraderSolution, WritesEveryCaptionOfThePanel)
{
    ScenarioFixture f;
    f.setDays(GetParam().days);
    f.showQuestion(GetParam().question);
    runTraderFormat(f.controls, f.state);
    for (const auto& [label, text] : GetParam().expected) {
        EXPECT_EQ(f.cap(label), text) << objectName(label);
    }
}

// The start-up scenario, question by question, then other horizons.
INSTANTIATE_TEST_SUITE_P(
    Examples, TraderSolution,
    ::testing::Values(
        SolutionCase{"a_90_days",
                     0,
                     90,
                     {{ctl::lblPrice, "500,000"},
                      {ctl::lblDeposit, "0.05"},
                      {ctl::lblAnnualPeriods, "360/ 90"},
                      {ctl::lblCurrency1, "US$"},
                      {ctl::lblCurrency2, "Pounds"},
                      {ctl::lblCurrency3, "Pounds"},
                      {ctl::lblCurrency5, "US$"},
                      {ctl::lblRate, "0.5 Pounds"},
                      {ctl::lblProduct1, "250,000 Pounds"},
                      {ctl::lblProduct2, "250,000"},
                      {ctl::lblProduct3, "3,125 Pounds"},
                      {ctl::lblTop, "250,000"},
                      {ctl::lblOperator6, "+"},
                      {ctl::lblBottom, "3125"},
                      {ctl::lblAnswer, "253,125 Pounds"},
                      {ctl::lblProduct4, "lblProduct4"},
                      {ctl::lblRate3, "lblRate3"},
                      {ctl::lblProduct5, "lblProduct5"}}},
        SolutionCase{"b_90_days",
                     1,
                     90,
                     {{ctl::lblRate, "0.51 Pounds"},
                      {ctl::lblProduct1, "255,000 Pounds"},
                      {ctl::lblProduct2, "255,000"},
                      {ctl::lblDeposit, "0.05"},
                      {ctl::lblProduct3, "3,188 Pounds"},
                      {ctl::lblTop, "255,000"},
                      {ctl::lblOperator6, "-"},
                      {ctl::lblBottom, "3,188"},
                      {ctl::lblAnswer, "251,812 Pounds"}}},
        SolutionCase{"c_90_days",
                     2,
                     90,
                     {{ctl::lblRate, "0.5 Pounds"},
                      {ctl::lblProduct1, "250,000 Pounds"},
                      {ctl::lblProduct2, "500,000"},
                      {ctl::lblDeposit, "0.1"},
                      {ctl::lblProduct3, "12,500 US$s"},
                      {ctl::lblProduct4, "12,500"},
                      {ctl::lblRate3, "0.495 Pounds"},
                      {ctl::lblProduct5, "6,188 Pounds"},
                      {ctl::lblTop, "250,000"},
                      {ctl::lblOperator6, "-"},
                      {ctl::lblBottom, "6,188"},
                      {ctl::lblAnswer, "243,812 Pounds"}}},
        SolutionCase{"d_90_days",
                     3,
                     90,
                     {{ctl::lblRate, "0.495 Pounds"},
                      {ctl::lblProduct1, "247,500 Pounds"},
                      {ctl::lblProduct2, "247,500"},
                      {ctl::lblProduct3, "3,094 Pounds"},
                      {ctl::lblTop, "247,500"},
                      {ctl::lblBottom, "3,094"},
                      {ctl::lblAnswer, "244,406 Pounds"}}},
        // A plain-text bottom keeps seven digits, and the answer adds them.
        SolutionCase{"a_120_days",
                     0,
                     120,
                     {{ctl::lblAnnualPeriods, "360/ 120"},
                      {ctl::lblProduct3, "4,167 Pounds"},
                      {ctl::lblBottom, "4166.667"},
                      {ctl::lblAnswer, "254,167 Pounds"}}},
        SolutionCase{
            "a_300_days", 0, 300, {{ctl::lblBottom, "10416.67"}, {ctl::lblAnswer, "260,417 Pounds"}}},
        SolutionCase{"b_120_days", 1, 120, {{ctl::lblBottom, "4,250"}, {ctl::lblAnswer, "250,750 Pounds"}}},
        SolutionCase{
            "c_120_days",
            2,
            120,
            {{ctl::lblProduct4, "16,667"}, {ctl::lblBottom, "8,250"}, {ctl::lblAnswer, "241,750 Pounds"}}},
        SolutionCase{"d_120_days", 3, 120, {{ctl::lblBottom, "4,125"}, {ctl::lblAnswer, "243,375 Pounds"}}},
        // A whole year of interest, and one twelfth of it.
        SolutionCase{"a_360_days", 0, 360, {{ctl::lblBottom, "12500"}, {ctl::lblAnswer, "262,500 Pounds"}}},
        SolutionCase{"a_30_days",
                     0,
                     30,
                     {{ctl::lblProduct3, "1,042 Pounds"},
                      {ctl::lblBottom, "1041.667"},
                      {ctl::lblAnswer, "251,042 Pounds"}}}),
    [](const auto& row) { return row.param.name; });

TEST(TraderTexts, StartUpScenarioGivesTheFiveTexts)
{
    ScenarioFixture f;
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(
        f.cap(ctl::lblProblem(0)),
        "1) A British importer takes delivery of a supply of bath towels from a US exporter on 4/24/97.  "
        "The price is 500,000 US$s due in 90 days.");
    EXPECT_EQ(f.cap(ctl::lblQuestion(0)),
              "a) If importer pays today, what is his net cost in Pounds (add on his lost interest)?");
    EXPECT_EQ(
        f.cap(ctl::lblQuestion(1)),
        "b) If he waits 90 days and pays at the 7/24/97 expected spot rate, what is his net cost in Pounds "
        "(deduct his interest gains)?");
    EXPECT_EQ(
        f.cap(ctl::lblQuestion(2)),
        "c) What is his net cost in Pounds if he:\r\n- buys US$s on 4/24/97\r\n- deposits it for 90 days in "
        "US\r\n- buys a Forward Contract for Pounds to get his expected US$ interest gains back?");
    EXPECT_EQ(
        f.cap(ctl::lblQuestion(3)),
        "d) What is his net cost if he enters into a Forward Contract on 4/24/97 for delivery of 500,000 "
        "US$s on 7/24/97 and sets the Pounds aside in a British Bank for 90 days until needed?");
    // Hidden frames: texts only, the panel and the treasurer labels keep their captions.
    EXPECT_EQ(f.cap(ctl::lblPrice), "lblPrice");
    EXPECT_EQ(f.cap(ctl::lblProblem(1)), "Problem");
    EXPECT_EQ(f.cap(ctl::lblQuestion(4)), "Question");
}

TEST(TraderTexts, CountriesEnterByNameAdjectiveAndBarePlural)
{
    ScenarioFixture f;
    f.setCountries("Britain", "US");
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("from a British exporter"), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(2)).find("days in Britain\r\n"), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(3)).find("aside in a US Bank"), std::string::npos);

    f.setCountries("Japan", "Britain");
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("500,000 Yens due in 90 days."), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(2)).find("- buys Yens on "), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(2)).find("his expected Yen interest gains back?"), std::string::npos);

    f.setCountries("US", "Canada");
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblQuestion(0)),
              "a) If importer pays today, what is his net cost in Can Dollars (add on his lost interest)?");
}

TEST(TraderTexts, PriceTextIsGroupedAndRounded)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"999", "The price is 999 US$s"},
        {"1000", "The price is 1,000 US$s"},
        {"1234.6", "The price is 1,235 US$s"},
        // Below half a unit the number vanishes and the blanks meet.
        {"0.4", "The price is  US$s"},
    };
    for (const auto& [price, expected] : cases) {
        ScenarioFixture f;
        f.controls.setText(ctl::txtPrice, price);
        runTraderFormat(f.controls, f.state);
        EXPECT_NE(f.cap(ctl::lblProblem(0)).find(expected), std::string::npos) << price;
    }
    ScenarioFixture f;
    f.controls.setText(ctl::txtPrice, "0.4");
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblQuestion(3)).find("for delivery of  US$s on"), std::string::npos);
}

TEST(TraderTexts, UnvalidatedInsertsStandAsTyped)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtTodaysDate, "4/2");
    f.controls.setText(ctl::txtDueDate, "");
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("exporter on 4/2.  The price"), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(1)).find("pays at the  expected spot rate"), std::string::npos);
}

TEST(TraderSolutionNotes, NameTheParametersOfEachQuestion)
{
    const std::string head =
        "'Parameters' Affecting Answer:\r\n> Number of Days Before Payment is Due\r\n> Sales Price\r\n";
    const std::string tail = "\r\nTRY CHANGING THESE 'PARAMETERS' TO SEE HOW THEY AFFECT THE ANSWER!";
    const std::vector<std::string> expected{
        head + "> British Deposit Rate\r\n> Spot Rate" + tail,
        head + "> British Deposit Rate\r\n> Expected Spot Rate" + tail,
        head + "> US Deposit Rate\r\n> Spot Rate\r\n> Forward Rate" + tail,
        head + "> British Deposit Rate\r\n> Forward Rate" + tail,
    };
    for (int q = 0; q < 4; ++q) {
        ScenarioFixture f;
        f.showQuestion(q);
        runTraderFormat(f.controls, f.state);
        EXPECT_EQ(f.cap(ctl::lblCaption), expected[static_cast<std::size_t>(q)]) << "question " << q;
    }
}

TEST(TraderSolutionVisibility, OnlyQuestionCShowsRowThreeAndTheConnector)
{
    std::vector<Control> rowThree(solutionRowThree.begin(), solutionRowThree.end());
    rowThree.push_back(rowThreeConnector);
    for (int q = 0; q < 4; ++q) {
        ScenarioFixture f;
        for (Control item : rowThree) f.controls.hide(item);
        f.showQuestion(q);
        runTraderFormat(f.controls, f.state);
        for (Control item : rowThree)
            EXPECT_EQ(f.controls.isShown(item), q == 2) << objectName(item) << " q" << q;
    }
}

TEST(TraderSolution, ChangingOneInputMovesOnlyTheQuestionsThatUseIt)
{
    auto answers = [](auto&& change) {
        std::vector<std::string> out;
        for (int q = 0; q < 4; ++q) {
            ScenarioFixture f;
            change(f);
            f.showQuestion(q);
            runTraderFormat(f.controls, f.state);
            out.push_back(f.cap(ctl::lblAnswer));
        }
        return out;
    };
    const auto base = answers([](ScenarioFixture&) {});
    const auto exporterRate =
        answers([](ScenarioFixture& f) { f.controls.setText(ctl::txtDepositRate2, "0.2"); });
    const auto expected = answers([](ScenarioFixture& f) { f.controls.setText(ctl::txtExSpot, "0.6"); });
    const auto forward = answers([](ScenarioFixture& f) { f.controls.setText(ctl::txtForward, "0.6"); });
    EXPECT_EQ((std::vector<bool>{exporterRate[0] != base[0], exporterRate[1] != base[1],
                                 exporterRate[2] != base[2], exporterRate[3] != base[3]}),
              (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ((std::vector<bool>{expected[0] != base[0], expected[1] != base[1], expected[2] != base[2],
                                 expected[3] != base[3]}),
              (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ((std::vector<bool>{forward[0] != base[0], forward[1] != base[1], forward[2] != base[2],
                                 forward[3] != base[3]}),
              (std::vector<bool>{false, false, true, true}));
}

TEST(TraderSolution, SinglePrecisionChainDecidesTheRounding)
{
    // 5000 x 0.516 x 0.1 / 4 is 64.4999924 in single precision, so the
    // interest sold forward shows 64; computed in double precision it would
    // be 64.5 and show 65, and the answer would be one Pound less.
    ScenarioFixture f;
    f.controls.setText(ctl::txtPrice, "5000");
    f.controls.setText(ctl::txtForward, "0.516");
    f.showQuestion(2);
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblBottom), "64");
    EXPECT_EQ(f.cap(ctl::lblProduct5), "64 Pounds");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "2,436 Pounds");
}

TEST(TraderSolution, LostInterestOfAnExactHalfShowsOneFigureThrice)
{
    // 82,116.1 US$ at 100 Yens is 8,211,610 Yens; a year at 25 % costs
    // 2,052,902.5 Yens of interest, an exact half at the seventh digit in
    // single precision. The grouped row, the plain bottom and the answer
    // must round it the same way, up.
    ScenarioFixture f;
    f.setCountries("US", "Japan");
    f.setDays(360);
    f.controls.setText(ctl::txtPrice, "82116.1");
    f.controls.setText(ctl::txtSpot, "100");
    f.controls.setText(ctl::txtDepositRate1, "0.25");
    f.showQuestion(0);
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblTop), "8,211,610");
    EXPECT_EQ(f.cap(ctl::lblProduct3), "2,052,903 Yens");
    EXPECT_EQ(f.cap(ctl::lblBottom), "2052903");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "10,264,513 Yens");
}

TEST(TraderSolution, PercentageTypedAsRateGivesNegativeAnswerWithSign)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtDepositRate1, "5");
    f.showQuestion(3);
    runTraderFormat(f.controls, f.state);
    // 247,500 less 247,500 x 5 / 4 = 309,375 of interest.
    EXPECT_EQ(f.cap(ctl::lblBottom), "309,375");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "-61,875 Pounds");
}

TEST(TraderSolution, InterestBelowHalfAUnitReadsBackAsZero)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtDepositRate1, "0.00");
    f.showQuestion(1);
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblBottom), "");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "255,000 Pounds");

    f.showQuestion(0);
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblBottom), "0");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "250,000 Pounds");
}

TEST(TraderSolution, WithoutTheProblemFrameOnlyTheTextsAreWritten)
{
    ScenarioFixture f;
    f.showQuestion(0);
    f.controls.hide(ctl::fraProblem);
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblProblem(0)), "Problem");
    EXPECT_EQ(f.cap(ctl::lblPrice), "lblPrice");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "lblAnswer");
}

TEST(TraderSolution, InputThatIsNoNumberLeavesEveryCaptionAsItWas)
{
    for (const auto& [box, text] :
         std::vector<std::pair<TextBoxRef, std::string>>{{ctl::txtPrice, "."},
                                                         {ctl::txtSpot, "0.5.1"},
                                                         {ctl::txtDepositRate2, ".."},
                                                         {ctl::txtForward, ""}}) {
        ScenarioFixture f;
        f.showQuestion(0);
        runTraderFormat(f.controls, f.state);
        const std::string answer = f.cap(ctl::lblAnswer);
        const std::string problem = f.cap(ctl::lblProblem(0));
        f.controls.setText(box, text);
        runTraderFormat(f.controls, f.state);
        EXPECT_EQ(f.cap(ctl::lblAnswer), answer) << objectName(box) << " " << text;
        if (box.id == ControlId::txtPrice) {
            EXPECT_EQ(f.cap(ctl::lblProblem(0)), problem);
        }
    }
}

}  // namespace
}  // namespace cambrel
