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

// Checks the trader run by its visible effects: a test fills a form held in memory, calls
// runTraderFormat and compares captions, or which controls are shown, with expected values. A new
// ScenarioFixture starts from the same scenario, so a test sets just the inputs it is about. The
// problem and question texts are written even with the frames hidden, but the solution panel needs
// showQuestion to pick a question before the run. Captions outlive a run, and the tests that run
// twice on one fixture rely on that to tell rewritten captions from untouched ones.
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

// setCountries takes the exporter first and the importer second. The exporter's country sets the
// currency of the price, the importer's sets the home currency and the bank named in question d).
TEST(TraderTexts, CountriesEnterByNameAdjectiveAndBarePlural)
{
    ScenarioFixture f;
    f.setCountries("Britain", "US");
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("from a British exporter"), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(2)).find("days in Britain\r\n"), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(3)).find("aside in a US Bank"), std::string::npos);

    // The exporter's currency takes its plural where an amount is paid or bought (Yens) and stays
    // bare before a noun (Yen interest).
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

// Rounding comes before grouping: 1234.6 becomes 1235 and then 1,235, while 999 is too short for a
// comma.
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
        // The searched text runs from the words before the number to the currency after it, so a
        // stray digit on either side fails the check.
        EXPECT_NE(f.cap(ctl::lblProblem(0)).find(expected), std::string::npos) << price;
    }
    // Question d) inserts the price into a sentence of its own, so it has to lose the number in
    // the same way as the problem text.
    ScenarioFixture f;
    f.controls.setText(ctl::txtPrice, "0.4");
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblQuestion(3)).find("for delivery of  US$s on"), std::string::npos);
}

// The dates go into the texts without being parsed. A date without a year appears as it is, and an
// empty one leaves the two blanks that stood around it.
TEST(TraderTexts, UnvalidatedInsertsStandAsTyped)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtTodaysDate, "4/2");
    f.controls.setText(ctl::txtDueDate, "");
    runTraderFormat(f.controls, f.state);
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("exporter on 4/2.  The price"), std::string::npos);
    EXPECT_NE(f.cap(ctl::lblQuestion(1)).find("pays at the  expected spot rate"), std::string::npos);
}

// The notes are compared whole, so the order of the lines and the line breaks count too. Question
// c) is the one that names the exporter's deposit rate, because there the money is deposited in
// the exporter's country; the other three name the importer's.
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

// The connector is not part of solutionRowThree and is added by hand, so that it is held to the
// same rule as the row.
TEST(TraderSolutionVisibility, OnlyQuestionCShowsRowThreeAndTheConnector)
{
    std::vector<Control> rowThree(solutionRowThree.begin(), solutionRowThree.end());
    rowThree.push_back(rowThreeConnector);
    for (int q = 0; q < 4; ++q) {
        ScenarioFixture f;
        // Hiding the controls first means that one found shown afterwards was shown by the run and
        // not left over from the fixture's starting state.
        for (Control item : rowThree) f.controls.hide(item);
        f.showQuestion(q);
        runTraderFormat(f.controls, f.state);
        for (Control item : rowThree)
            EXPECT_EQ(f.controls.isShown(item), q == 2) << objectName(item) << " q" << q;
    }
}

// With the start-up figures, an exporter rate of 0.2 turns the interest in c) into 500,000 x 0.2 /
// 4 = 25,000 US$s, worth 12,375 Pounds forward, and the answer drops from 243,812 to 237,625
// Pounds. The other three questions never touch that rate, so their answers must stay identical.
TEST(TraderSolution, ChangingOneInputMovesOnlyTheQuestionsThatUseIt)
{
    // Returns the answers to a) to d) in that order, each from a fixture of its own, so that no
    // caption carries over from one question to the next.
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
    // The extra parentheses around each braced list are needed because the preprocessor would
    // otherwise split the macro's arguments at the commas inside the braces.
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
    // 5000 x 0.5 = 2,500 Pounds for the US$s bought today, less the 64 shown at the bottom.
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
    // With 360 days the year fraction is 360 / 360 = 1, so the interest is simply the rate times
    // the amount and lands on the half.
    f.setDays(360);
    f.controls.setText(ctl::txtPrice, "82116.1");
    f.controls.setText(ctl::txtSpot, "100");
    f.controls.setText(ctl::txtDepositRate1, "0.25");
    f.showQuestion(0);
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblTop), "8,211,610");
    EXPECT_EQ(f.cap(ctl::lblProduct3), "2,052,903 Yens");
    // Question a) writes its bottom figure as a plain number without commas, unlike the other
    // questions, so the rounding takes a different path here than in the row above.
    EXPECT_EQ(f.cap(ctl::lblBottom), "2052903");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "10,264,513 Yens");
}

// The run sets no upper limit on a rate: 5 is taken as 500 % a year, and the interest then exceeds
// the cost it is deducted from.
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

// The same zero interest appears in two ways, depending on which format the question uses for its
// bottom figure, and both have to count as zero in the answer.
TEST(TraderSolution, InterestBelowHalfAUnitReadsBackAsZero)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtDepositRate1, "0.00");
    f.showQuestion(1);
    runTraderFormat(f.controls, f.state);
    // The grouped format has no digit for zero, so the caption is empty; the answer is still the
    // full 500,000 x 0.51 = 255,000.
    EXPECT_EQ(f.cap(ctl::lblBottom), "");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "255,000 Pounds");

    // Question a) uses the plain number format, which does write the zero.
    f.showQuestion(0);
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblBottom), "0");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "250,000 Pounds");
}

// A visible question is not enough for the panel to be filled; the problem frame has to be visible
// as well. A label that still holds its own name as caption was not written.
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

// Covers a lone point, two points and an empty box. Such input must not stop the program or leave
// a half-updated panel behind.
TEST(TraderSolution, InputThatIsNoNumberLeavesEveryCaptionAsItWas)
{
    for (const auto& [box, text] :
         std::vector<std::pair<TextBoxRef, std::string>>{{ctl::txtPrice, "."},
                                                         {ctl::txtSpot, "0.5.1"},
                                                         {ctl::txtDepositRate2, ".."},
                                                         {ctl::txtForward, ""}}) {
        ScenarioFixture f;
        f.showQuestion(0);
        // The first run, with valid input, puts real results into the captions, so the comparison
        // below is with those and not with the starting captions.
        runTraderFormat(f.controls, f.state);
        const std::string answer = f.cap(ctl::lblAnswer);
        const std::string problem = f.cap(ctl::lblProblem(0));
        f.controls.setText(box, text);
        runTraderFormat(f.controls, f.state);
        EXPECT_EQ(f.cap(ctl::lblAnswer), answer) << objectName(box) << " " << text;
        // The price is the one input in this list whose number stands in the problem text, so the
        // text is compared for that box.
        if (box.id == ControlId::txtPrice) {
            EXPECT_EQ(f.cap(ctl::lblProblem(0)), problem);
        }
    }
}

}  // namespace
}  // namespace cambrel
