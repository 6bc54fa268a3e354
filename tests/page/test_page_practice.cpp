// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Practice beside the page's window, without a browser: the state the page
// draws is the practice model's, read from the page's window, and its Check,
// New Exercise and Show Solution reach the model and the window as a
// student's typing and clicks do. The verdicts, the score and the offer are
// the model's rules, tested on the model.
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
    // Types over a box's text and stays in it: an edit left open.
    void typeOver(Control box, const std::string& text)
    {
        const std::string name = objectName(box);
        page.focusMoved(name, true);
        const int length = static_cast<int>(page.controls().text(TextBoxRef{box.id, box.index}).size());
        page.receive(name, text, 0, length);
    }
    std::string windowQuestion(int index) const
    {
        return withPlainLineBreaks(page.controls().caption(ctl::lblQuestion(index)));
    }
};

TEST(PagePractice, DrawsThePracticeOfTheWindowsQuestion)
{
    PracticePage p;
    PracticeState s = p.practice->state();
    EXPECT_EQ(s.question, "Click Problem, then answer the question here.");
    EXPECT_TRUE(s.answerLabels.empty());
    EXPECT_FALSE(s.canCheck);
    EXPECT_EQ(s.score, "Right at the first try: 0 of 0");

    p.click("cmdProblem");
    p.practice->sync();
    s = p.practice->state();
    EXPECT_EQ(s.question, p.windowQuestion(0));
    EXPECT_EQ(s.answerLabels, std::vector<std::string>{"Net cost, Pounds"});
    EXPECT_TRUE(s.canCheck);

    // Each check is drawn whole: the verdict's name, mark and meaning, the
    // words, what is said, and the score.
    struct Row {
        const char* typed;
        const char* verdict;
        const char* mark;
        const char* meaning;
        const char* feedback;
        const char* score;
    };
    for (const Row& row : {
             Row{"", "noAttempt", "", "", "Type your answer first.", "Right at the first try: 0 of 0"},
             Row{"250,000", "knownMistake", "!", "A known mistake",
                 "You left out the interest he loses by paying today: row 2 of the solution.",
                 "Right at the first try: 0 of 1"},
             Row{"253,125", "correct", "\u2713", "Right", "Right: 253,125 Pounds.",
                 "Right at the first try: 0 of 1"},
         }) {
        SCOPED_TRACE(row.typed);
        p.practice->check({row.typed});
        s = p.practice->state();
        EXPECT_EQ(s.verdict, row.verdict);
        EXPECT_EQ(s.mark, row.mark);
        EXPECT_EQ(s.markMeaning, row.meaning);
        EXPECT_EQ(s.feedback, row.feedback);
        EXPECT_EQ(s.score, row.score);
        EXPECT_FALSE(s.solutionOffered);
        std::vector<std::string> said{row.feedback};
        if (std::string_view(row.verdict) != "noAttempt") said.emplace_back(row.score);
        EXPECT_EQ(s.checkAnnouncement, said);
    }

    // An edit in the window is a new attempt: the boxes are to be cleared.
    const int attempt = p.practice->state().attempt;
    p.page.focusMoved("txtPrice", false);
    p.page.receive("txtPrice", "400000", 0, 6);
    p.page.focusMoved("txtForward", false);
    p.practice->sync();
    s = p.practice->state();
    EXPECT_EQ(s.attempt, attempt + 1);
    EXPECT_EQ(s.feedback, "");
    EXPECT_EQ(s.verdict, "");
    EXPECT_EQ(s.mark, "");

    // A mode switch hides the questions: nothing to answer.
    p.click("optTreasurers");
    p.practice->sync();
    EXPECT_EQ(p.practice->state().question, "Click Problem, then answer the question here.");
    EXPECT_FALSE(p.practice->state().canCheck);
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
        const int shown = modeRow(mode).firstQuestion;
        EXPECT_TRUE(p.page.controls().isShown(ctl::lblQuestion(shown)));
        const PracticeState s = p.practice->state();
        EXPECT_EQ(s.exercise, "Exercise 48213");
        EXPECT_TRUE(s.canCheck);
        EXPECT_EQ(s.question, p.windowQuestion(shown));
        EXPECT_EQ(s.exerciseAnnouncement, "Exercise 48213: " + p.windowQuestion(shown));

        // An edit in the window makes it another exercise.
        p.page.focusMoved("txtPrice", false);
        p.page.receive("txtPrice", "1", 0, 0);
        p.page.focusMoved("txtForward", false);
        p.practice->sync();
        EXPECT_EQ(p.practice->state().exercise, "");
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

// "0" left in the importer's rate box: practice reads the box as it stands,
// and Show Solution reaches See Solution through the focus, so the box's
// rule makes it 0.0001 first and the solution shown is the one checked.
TEST(PagePractice, ShowSolutionFinishesAnEditLeftOpen)
{
    PracticePage p;
    p.click("cmdProblem");
    p.typeOver(ctl::txtDepositRate1, "0");
    ASSERT_EQ(p.page.controls().text(ctl::txtDepositRate1), "0");
    p.practice->check({"250,006"});
    EXPECT_EQ(p.practice->state().feedback, "Right: 250,006 Pounds.");
    p.practice->check({"1"});
    p.practice->check({"2"});
    p.practice->showSolution();
    EXPECT_TRUE(p.page.takeUpdate().messages.empty());
    EXPECT_EQ(p.page.controls().text(ctl::txtDepositRate1), "0.0001");
    EXPECT_TRUE(p.page.controls().isShown(ctl::fraSolution));
    EXPECT_EQ(p.page.controls().caption(ctl::lblAnswer), "250,006 Pounds");
}

// Closed and opened again: a fresh score and a fresh attempt drawn.
TEST(PagePractice, OpenedAgainItStartsAfresh)
{
    PracticePage p;
    p.practice->newExercise("48213");
    p.practice->check({"1"});
    p.practice->check({"2"});
    ASSERT_TRUE(p.practice->state().solutionOffered);
    p.practice->startAfresh();
    p.practice->sync();
    const PracticeState s = p.practice->state();
    EXPECT_EQ(s.question, p.windowQuestion(0));
    EXPECT_EQ(s.score, "Right at the first try: 0 of 0");
    EXPECT_EQ(s.feedback, "");
    EXPECT_EQ(s.mark, "");
    EXPECT_FALSE(s.solutionOffered);
    EXPECT_EQ(s.exercise, "");
}

}  // namespace
