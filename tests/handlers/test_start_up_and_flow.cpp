// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "handler_fixture.h"

namespace cambrel {
namespace {

using testing::HandlerFixture;

// Gives the index of the question label on view, or -1 for none. Labels 0 to 3 are the traders'
// questions, 4 and 5 the treasurers'. With two on view it records a failure and returns the higher
// index.
int shownQuestion(const MemoryControls& c)
{
    int shown = -1;
    for (int i = 0; i < 6; ++i) {
        if (c.isShown(ctl::lblQuestion(i))) {
            EXPECT_EQ(shown, -1) << "two question labels shown";
            shown = i;
        }
    }
    return shown;
}

TEST(StartUp, FillsInputsListsAndCaptionsAndOpensInTraderMode)
{
    HandlerFixture f;
    EXPECT_EQ(f.text(ctl::txtTodaysDate), "4/24/97");
    // The 90 payment days count as three calendar months: 90 days on from 4/24/97 would be
    // 7/23/97.
    EXPECT_EQ(f.text(ctl::txtDueDate), "7/24/97");
    EXPECT_EQ(f.text(ctl::txtDepositRate1), "0.05");
    EXPECT_EQ(f.text(ctl::txtDepositRate2), "0.1");
    EXPECT_EQ(f.text(ctl::txtForward), "0.495");
    EXPECT_EQ(f.text(ctl::txtExSpot), "0.51");
    EXPECT_EQ(f.text(ctl::txtSpot), "0.5");
    EXPECT_EQ(f.text(ctl::txtPrice), "500000");
    EXPECT_EQ(f.controls.listText(ctl::cboPaymentDays), "90");
    EXPECT_EQ(f.controls.listItems(ctl::cboPaymentDays),
              (std::vector<std::string>{"30", "60", "90", "120", "180", "240", "270", "300", "360"}));
    EXPECT_EQ(f.controls.listText(ctl::cboImporter), "Britain");
    EXPECT_EQ(f.controls.listText(ctl::cboExporter), "US");
    EXPECT_EQ(f.controls.listItems(ctl::cboExporter).front(), "Austria");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.cap(ctl::lblCurrency(i)), "Pounds/ US$");
    EXPECT_EQ(f.cap(ctl::lblExporterCurrency), "US$s");
    EXPECT_EQ(f.cap(ctl::lblDepositRate1), "Britain:");
    EXPECT_EQ(f.cap(ctl::lblDepositRate2), "US:");
    EXPECT_EQ(f.h.state().importerCountry, "Britain");
    EXPECT_EQ(f.h.state().exporterCountry, "US");
    // Both counters start at 0, and the first press of Problem shows question 0.
    EXPECT_EQ(f.h.state().questionCounter, (std::array<std::int16_t, 2>{0, 0}));

    EXPECT_TRUE(f.controls.isSelected(ctl::optTraders));
    EXPECT_FALSE(f.controls.isSelected(ctl::optTreasurers));
    EXPECT_EQ(f.controls.focus(), Control{ctl::optTraders});
    EXPECT_TRUE(f.controls.isShown(ctl::cmdProblem));
    EXPECT_TRUE(f.controls.isEnabled(ctl::cmdProblem));
    // Everything that belongs to a later step or to the other mode starts hidden; cmdProblem2 is
    // the treasurers' counterpart of cmdProblem.
    for (Control hidden : ControlList{ctl::cmdProblem2, ctl::fraProblem, ctl::fraQuestion, ctl::fraSolution,
                                      ctl::cmdFormat, ctl::cmdFormat2}) {
        EXPECT_FALSE(f.controls.isShown(hidden)) << objectName(hidden);
    }
    // These three labels serve both modes: choosing the treasurers rewrites them to Funds:,
    // Investor: and In:.
    EXPECT_EQ(f.cap(ctl::lblSalePrice), "Sale Price:");
    EXPECT_EQ(f.cap(ctl::lblExporter), "Exporter:");
    EXPECT_EQ(f.cap(ctl::lblImporter), "Importer:");
    // No formatting run has happened yet, although start-up asked for eight.
    EXPECT_EQ(f.cap(ctl::lblProblem(0)), "Problem");
    EXPECT_EQ(f.cap(ctl::lblQuestion(0)), "Question");
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(TraderFlow, ProblemThenQuestionsInCycleAndTheirSolutions)
{
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);
    EXPECT_TRUE(f.controls.isShown(ctl::fraProblem));
    EXPECT_TRUE(f.controls.isShown(ctl::fraQuestion));
    EXPECT_TRUE(f.controls.isShown(ctl::lblProblem(0)));
    EXPECT_TRUE(f.controls.isShown(ctl::cmdQuestion1));
    EXPECT_FALSE(f.controls.isShown(ctl::cmdQuestion2));
    // Problem disables itself once pressed; from here cmdQuestion1 leads on, until a change of
    // mode enables Problem again.
    EXPECT_FALSE(f.controls.isEnabled(ctl::cmdProblem));
    EXPECT_FALSE(f.controls.isShown(ctl::fraSolution));
    EXPECT_EQ(shownQuestion(f.controls), 0);
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("British importer"), std::string::npos);

    // The first answer can be checked by hand: 500,000 US$s at 0.5 are 250,000 Pounds, and 5% on
    // that for 90 of 360 days adds 3,125, which makes 253,125.
    const std::vector<std::string> answers{"253,125 Pounds", "251,812 Pounds", "243,812 Pounds",
                                           "244,406 Pounds"};
    // Five rounds for four questions: in the last, 4 % 4 is 0, so the cycle must return to
    // question a) and not run on into label 4, a treasurers' question.
    for (int round = 0; round < 5; ++round) {
        const int q = round % 4;
        EXPECT_EQ(shownQuestion(f.controls), q);
        f.h.click(ctl::cmdSolution);
        EXPECT_TRUE(f.controls.isShown(ctl::fraSolution));
        EXPECT_EQ(f.cap(ctl::lblAnswer), answers[static_cast<std::size_t>(q)]);
        // Row three and the connector belong to question c) only.
        EXPECT_EQ(f.controls.isShown(ctl::lblProduct5), q == 2);
        EXPECT_EQ(f.controls.isShown(ctl::Line1), q == 2);
        // One click does two things: it hides the solution and moves to the question that the next
        // round expects.
        f.h.click(ctl::cmdQuestion1);
        EXPECT_FALSE(f.controls.isShown(ctl::fraSolution));
    }
}

TEST(TreasurerFlow, ProblemThenQuestionsAlternate)
{
    HandlerFixture f;
    // Selecting the option is enough to change the mode; the test calls no handler for it.
    f.controls.selectOption(ctl::optTreasurers);
    EXPECT_FALSE(f.controls.isShown(ctl::cmdProblem));
    EXPECT_TRUE(f.controls.isShown(ctl::cmdProblem2));
    EXPECT_EQ(f.cap(ctl::lblSalePrice), "Funds:");
    EXPECT_EQ(f.cap(ctl::lblExporter), "Investor:");
    EXPECT_EQ(f.cap(ctl::lblImporter), "In:");
    // The arrows belong to the traders' mode and come back with it, as the mode switch test
    // checks.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.controls.isShown(ctl::LineArrow(i)));

    f.h.click(ctl::cmdProblem2);
    EXPECT_EQ(shownQuestion(f.controls), 4);
    EXPECT_TRUE(f.controls.isShown(ctl::lblProblem(1)));
    EXPECT_TRUE(f.controls.isShown(ctl::cmdQuestion2));
    EXPECT_FALSE(f.controls.isShown(ctl::cmdQuestion1));
    EXPECT_FALSE(f.controls.isEnabled(ctl::cmdProblem2));
    EXPECT_EQ(f.cap(ctl::lblProblem(1)), "1) A US treasurer has 500,000 US$s to invest for 90 days.");

    f.h.click(ctl::cmdSolution);
    // This solution has no answer box while the next one has, so the box must be set with each
    // solution and not left as the last one had it.
    EXPECT_EQ(f.cap(ctl::lblProduct3), "10.00%");
    EXPECT_FALSE(f.controls.isShown(ctl::lblAnswerBox));
    f.h.click(ctl::cmdQuestion2);
    EXPECT_EQ(shownQuestion(f.controls), 5);
    f.h.click(ctl::cmdSolution);
    // The sum behind it: 500,000 US$s at 0.5 are 250,000 Pounds, which grow by 3,125 to 253,125;
    // changed back at the forward rate 0.495 they are 511,364 US$s, a gain of 11,364.
    EXPECT_EQ(f.cap(ctl::lblAnswer), "11,364 US$s");
    EXPECT_TRUE(f.controls.isShown(ctl::lblAnswerBox));
    f.h.click(ctl::cmdQuestion2);
    // After two questions the cycle is back at the first, label 4.
    EXPECT_EQ(shownQuestion(f.controls), 4);
}

TEST(ModeSwitch, KeepsTheCountersAndHidesTheFrames)
{
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);    // question a)
    f.h.click(ctl::cmdQuestion1);  // question b)
    f.h.click(ctl::cmdSolution);
    f.controls.selectOption(ctl::optTreasurers);
    for (Control frame : ControlList{ctl::fraProblem, ctl::fraQuestion, ctl::fraSolution}) {
        EXPECT_FALSE(f.controls.isShown(frame)) << objectName(frame);
    }
    // The labels themselves must be hidden, not just the frame around them, or a stale question
    // would still count as shown when the frame returns.
    EXPECT_EQ(shownQuestion(f.controls), -1);
    f.controls.selectOption(ctl::optTraders);
    // The press at the start of the test had disabled this button; without the switch enabling it,
    // the traders would have no way back to a problem.
    EXPECT_TRUE(f.controls.isEnabled(ctl::cmdProblem));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(f.controls.isShown(ctl::LineArrow(i)));
    f.h.click(ctl::cmdProblem);
    // Problem goes on from the counter: a) and b) have been shown, so c) is next, even after a
    // visit to the other mode.
    EXPECT_EQ(shownQuestion(f.controls), 2);  // question c), not a)
}

TEST(Rebuild, AParameterEditWhileASolutionIsShownRewritesThePanelInPlace)
{
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);
    f.h.click(ctl::cmdQuestion1);
    f.h.click(ctl::cmdQuestion1);  // question c)
    f.h.click(ctl::cmdSolution);
    // Fatal on purpose: if question c) is not the one solved, the checks after the edit say
    // nothing.
    ASSERT_EQ(f.cap(ctl::lblAnswer), "243,812 Pounds");
    f.type(ctl::txtDepositRate2, "0.2");
    // The new rate gives 500,000 * 0.2 * 90 / 360 = 25,000. Solution is not pressed again, so the
    // edit alone must have rewritten the figure.
    EXPECT_EQ(f.cap(ctl::lblProduct4), "25,000");
    EXPECT_TRUE(f.controls.isShown(ctl::lblProduct4));
    EXPECT_TRUE(f.controls.isShown(ctl::fraSolution));
    // The rewrite must not advance the counter's question: c) stays on view beside its solution.
    EXPECT_EQ(shownQuestion(f.controls), 2);
    EXPECT_NE(f.cap(ctl::lblCaption).find("> US Deposit Rate"), std::string::npos);
}

}  // namespace
}  // namespace cambrel
