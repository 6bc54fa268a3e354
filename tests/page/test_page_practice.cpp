// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Practice beside the page's window, without a browser: it follows the
// page's question, and its New Exercise and Show Solution reach the window
// as a student's typing and clicks do.
#include <gtest/gtest.h>

#include "page_practice.h"
#include "service/entry_rules.h"
#include "service/generator.h"
#include "service/scenario_text.h"

using namespace cambrel;
using namespace cambrel::web;

namespace {

struct PracticePage {
    Page page{[] { return CalendarDate{1997, 4, 24}; }};
    std::optional<PagePractice> practice;
    PracticePage()
    {
        page.start();
        page.takeUpdate();
        practice.emplace(page);
    }
    void click(const std::string& name)
    {
        page.focusMoved(name, true);
        page.click(name);
    }
};

TEST(PagePractice, FollowsTheWindowsQuestionAndJudgesTheAnswer)
{
    PracticePage p;
    EXPECT_EQ(p.practice->state().question, noQuestionText);
    EXPECT_FALSE(p.practice->state().canCheck);

    p.click("cmdProblem");
    p.practice->sync();
    PracticeState s = p.practice->state();
    EXPECT_EQ(s.question, withPlainLineBreaks(p.page.controls().caption(ctl::lblQuestion(0))));
    EXPECT_EQ(s.answerLabels, std::vector<std::string>{"Net cost, Pounds"});

    p.practice->check({"250,000"});
    s = p.practice->state();
    EXPECT_EQ(s.verdict, "knownMistake");
    EXPECT_EQ(s.feedback, "You left out the interest he loses by paying today: row 2 of the solution.");
    EXPECT_EQ(s.score, "Right at the first try: 0 of 1");
    p.practice->check({"253,125"});
    EXPECT_EQ(p.practice->state().verdict, "correct");

    // An edit in the window is a new attempt on the next check.
    const int attempt = p.practice->state().attempt;
    p.page.focusMoved("txtPrice", false);
    p.page.receive("txtPrice", "400000", 0, 6);
    p.page.focusMoved("txtForward", false);
    p.practice->sync();
    EXPECT_EQ(p.practice->state().attempt, attempt + 1);
    EXPECT_EQ(p.practice->state().feedback, "");
}

TEST(PagePractice, NewExerciseTypesTheNumberedScenarioIntoTheWindow)
{
    for (const Mode mode : {Mode::Traders, Mode::Treasurers}) {
        SCOPED_TRACE(mode == Mode::Traders ? "traders" : "treasurers");
        PracticePage p;
        if (mode == Mode::Treasurers) p.click("optTreasurers");
        p.page.takeUpdate();
        p.practice->newExercise("48213");
        const PageUpdate u = p.page.takeUpdate();
        EXPECT_TRUE(u.messages.empty());
        EXPECT_EQ(scenarioOf(p.page.controls()), generateScenarios(48213, 1, mode).front());
        EXPECT_TRUE(p.page.controls().isShown(ctl::lblQuestion(mode == Mode::Traders ? 0 : 4)));
        const PracticeState s = p.practice->state();
        EXPECT_EQ(s.exercise, "Exercise 48213");
        EXPECT_TRUE(s.canCheck);
        EXPECT_NE(s.question, noQuestionText);
    }
}

TEST(PagePractice, ShowSolutionShowsTheWorkedAnswerInTheWindow)
{
    PracticePage p;
    p.click("cmdProblem");
    p.practice->sync();
    p.practice->check({"300,000"});
    p.practice->check({"253,500"});
    EXPECT_TRUE(p.practice->state().solutionOffered);
    p.practice->showSolution();
    EXPECT_TRUE(p.page.controls().isShown(ctl::fraSolution));
    EXPECT_EQ(p.page.controls().caption(ctl::lblAnswer), "253,125 Pounds");
    // The same attempt: the offer stands.
    EXPECT_TRUE(p.practice->state().solutionOffered);
}

}  // namespace
