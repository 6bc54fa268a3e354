// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// Practice's rules without a window: the question followed, the attempt,
// the score of first tries, the offer of the solution and New Exercise, on
// the start-up scenario (traders' pay-today answer 253,125 Pounds).
#include <gtest/gtest.h>

#include "core/control_id.h"
#include "core/memory_controls.h"
#include "service/exercise.h"
#include "service/generator.h"
#include "service/practice_model.h"

namespace cambrel {
namespace {

constexpr CalendarDate today{1997, 4, 24};

PracticeView onView(Mode mode, int question)
{
    PracticeView v;
    v.scenario = startScenario(today);
    v.scenario.mode = mode;
    v.mode = mode;
    v.question = question;
    v.text = "Question " + std::to_string(question);
    return v;
}

struct Counted {
    PracticeModel model{[] { return std::uint64_t{48213}; }};
    int changes = 0;
    Counted()
    {
        model.onChange = [this] { ++changes; };
    }
};

// A drawn exercise typed into the main window and followed on its question a).
PracticeView followDrawn(Counted& c, std::string_view number, Mode mode)
{
    const Scenario drawn = c.model.newExercise(number, mode);
    c.model.exerciseEntered(drawn);
    PracticeView v = onView(mode, 0);
    v.scenario = drawn;
    c.model.follow(v);
    return v;
}

TEST(PracticeModel, FollowsTheQuestionOnViewAndStartsAnAttemptOnlyWhenItChanges)
{
    Counted c;
    EXPECT_EQ(c.model.questionText(), "Click Problem, then answer the question here.");
    EXPECT_FALSE(c.model.canCheck());

    c.model.follow(PracticeView{});
    EXPECT_EQ(c.model.questionText(), noQuestionText);
    EXPECT_TRUE(c.model.answerLabels().empty());
    EXPECT_FALSE(c.model.canCheck());

    c.model.follow(onView(Mode::Treasurers, 0));
    EXPECT_EQ(c.model.questionText(), "Question 0");
    EXPECT_EQ(c.model.answerLabels(), (std::vector<std::string>{"Interest, US$s", "Annualized yield, %"}));
    EXPECT_TRUE(c.model.canCheck());
    c.model.check({"12,34", ""});
    const int attempt = c.model.attempt();
    const int changes = c.changes;

    // The same view again is the same attempt: the feedback stays.
    c.model.follow(onView(Mode::Treasurers, 0));
    EXPECT_EQ(c.model.attempt(), attempt);
    EXPECT_EQ(c.changes, changes);
    EXPECT_FALSE(c.model.feedback().empty());

    // An edit in the scenario is a new attempt, feedback cleared.
    PracticeView edited = onView(Mode::Treasurers, 0);
    edited.scenario.price = "400000";
    c.model.follow(edited);
    EXPECT_EQ(c.model.attempt(), attempt + 1);
    EXPECT_EQ(c.changes, changes + 1);
    EXPECT_EQ(c.model.feedback(), "");
    EXPECT_FALSE(c.model.verdict());
    c.model.check({"10,000", "10%"});
    EXPECT_EQ(c.model.feedback(), "Interest: Right: 10,000.00 US$s.\nAnnualized yield: Right: 10.00%.");
}

// What practice reads of the main window: the first question label shown
// in the Problem frame, once a mode is chosen, its line breaks plain.
TEST(PracticeModel, ReadsTheQuestionOnViewFromTheMainWindowsControls)
{
    struct Case {
        const char* name;
        const char* option;  // the mode option selected, "" for none
        bool problemShown;
        std::vector<int> labelsShown;
        Mode mode;
        int question;
        const char* text;
    };
    for (const Case& k : {
             Case{"no mode chosen", "", true, {0}, Mode::Traders, -1, ""},
             Case{"the Problem frame hidden", "optTraders", false, {0}, Mode::Traders, -1, ""},
             Case{"no question shown", "optTraders", true, {}, Mode::Traders, -1, ""},
             Case{"trader b)", "optTraders", true, {1}, Mode::Traders, 1, "Caption 1\nline two"},
             Case{"the first of two shown",
                  "optTraders",
                  true,
                  {2, 3},
                  Mode::Traders,
                  2,
                  "Caption 2\nline two"},
             Case{"treasurer a)", "optTreasurers", true, {4}, Mode::Treasurers, 0, "Caption 4\nline two"},
             Case{"a trader label in treasurer mode", "optTreasurers", true, {0}, Mode::Treasurers, -1, ""},
         }) {
        SCOPED_TRACE(k.name);
        MemoryControls controls;
        controls.setShown(ctl::fraProblem, k.problemShown);
        for (int q = 0; q < 6; ++q) {
            controls.setCaption(ctl::lblQuestion(q), "Caption " + std::to_string(q) + "\r\nline two");
            controls.setShown(ctl::lblQuestion(q), false);
        }
        for (const int q : k.labelsShown) controls.setShown(ctl::lblQuestion(q), true);
        if (std::string_view(k.option) == "optTraders") controls.selectOption(ctl::optTraders);
        if (std::string_view(k.option) == "optTreasurers") controls.selectOption(ctl::optTreasurers);

        const PracticeView v = practiceViewOf(controls);
        EXPECT_EQ(v.mode, k.mode);
        EXPECT_EQ(v.question, k.question);
        EXPECT_EQ(v.text, k.text);
        EXPECT_EQ(v.scenario, scenarioOf(controls));
    }
}

// The importer's rate box left at "0": its rule makes it 0.0001 once it is
// left, and the answer is judged for that, 250,000 + 250,000 x 0.0001 / 4
// = 250,006.25, as the solution shown after the edit will be.
TEST(PracticeModel, AnEditLeftOpenIsJudgedAsTheBoxWillTakeIt)
{
    Counted c;
    PracticeView v = onView(Mode::Traders, 0);
    v.scenario.importerRate = "0";
    c.model.follow(v);
    c.model.check({"250,006"});
    EXPECT_EQ(c.model.feedback(), "Right: 250,006 Pounds.");
    c.model.check({"253,125"});
    EXPECT_EQ(verdictName(*c.model.verdict()), verdictName(Verdict::NotRightYet));
}

// A date half typed is a text the window does not take as it stands.
TEST(PracticeModel, AScenarioThatDoesNotEnterAsksToFinishTheEdit)
{
    Counted c;
    PracticeView v = onView(Mode::Traders, 0);
    v.scenario.date = "4/2";
    c.model.follow(v);
    EXPECT_EQ(c.model.feedback(), "Finish the edit in the main window, then answer here.");
    EXPECT_FALSE(c.model.canCheck());
    EXPECT_TRUE(c.model.answerLabels().empty());
    c.model.check({"253,125"});
    EXPECT_EQ(c.model.feedback(), unfinishedEditText);
    EXPECT_FALSE(c.model.verdict());
    EXPECT_EQ(c.model.scoreText(), "Right at the first try: 0 of 0");
    // The question stays on show while the edit is unfinished.
    EXPECT_EQ(c.model.questionText(), "Question 0");

    // Put right, the question takes answers again, a new attempt: at a spot
    // of 0.4, 200,000 + 200,000 x 0.05 / 4 = 202,500.
    const int attempt = c.model.attempt();
    v.scenario.date = "4/24/97";
    v.scenario.spot = "0.4";
    c.model.follow(v);
    EXPECT_EQ(c.model.attempt(), attempt + 1);
    EXPECT_TRUE(c.model.canCheck());
    EXPECT_EQ(c.model.answerLabels(), std::vector<std::string>{"Net cost, Pounds"});
    EXPECT_EQ(c.model.feedback(), "");
    c.model.check({"202,500"});
    EXPECT_EQ(c.model.feedback(), "Right: 202,500 Pounds.");
}

// Each row: typed, then the verdict, the feedback (whole, or its start for
// the long hint), the score and whether the solution is offered after it.
// The offer follows a wrong verdict on its own line once it stands.
TEST(PracticeModel, CountsTheFirstVerdictOfEachAttemptAndOffersTheSolutionAfterTwoWrongTries)
{
    struct Row {
        const char* typed;
        Verdict verdict;
        const char* feedback;
        bool whole;
        const char* score;
        bool offered;
    };
    const std::string offer = "\nShow Solution shows the worked answer in the main window.";
    const std::vector<Row> rows{
        {"12,34", Verdict::NoAttempt, "Write the amount as digits, for example 253,125 or 253125.", true,
         "Right at the first try: 0 of 0", false},
        {"", Verdict::NoAttempt, "Type your answer first.", true, "Right at the first try: 0 of 0", false},
        {"250,000", Verdict::KnownMistake,
         "You left out the interest he loses by paying today: row 2 of the solution.", true,
         "Right at the first try: 0 of 1", false},
        {"253,500", Verdict::Close, "Close: check your rounding and the number of days.", true,
         "Right at the first try: 0 of 1", true},
        {"300,000", Verdict::NotRightYet, "Not right yet. Check row 1 first", false,
         "Right at the first try: 0 of 1", true},
        {"", Verdict::NoAttempt, "Type your answer first.", true, "Right at the first try: 0 of 1", true},
        {"253,125", Verdict::Correct, "Right: 253,125 Pounds.", true, "Right at the first try: 0 of 1", true},
    };
    Counted c;
    c.model.follow(onView(Mode::Traders, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const int changes = c.changes;
        c.model.check({row.typed});
        EXPECT_EQ(c.changes, changes + 1);
        ASSERT_TRUE(c.model.verdict());
        EXPECT_EQ(verdictName(*c.model.verdict()), verdictName(row.verdict));
        const bool wrong = row.verdict != Verdict::NoAttempt && row.verdict != Verdict::Correct;
        const std::string ending = row.offered && wrong ? offer : "";
        if (row.whole) {
            EXPECT_EQ(c.model.feedback(), row.feedback + ending);
        } else {
            EXPECT_TRUE(c.model.feedback().starts_with(row.feedback)) << c.model.feedback();
            EXPECT_EQ(c.model.feedback().ends_with(offer), !ending.empty()) << c.model.feedback();
        }
        EXPECT_EQ(c.model.scoreText(), row.score);
        EXPECT_EQ(c.model.solutionOffered(), row.offered);
    }

    // The next question is a new attempt: right at once counts, again does not.
    c.model.follow(onView(Mode::Traders, 1));
    EXPECT_FALSE(c.model.solutionOffered());
    c.model.check({"251,812"});
    EXPECT_EQ(c.model.scoreText(), "Right at the first try: 1 of 2");
    c.model.check({"251,812"});
    EXPECT_EQ(c.model.scoreText(), "Right at the first try: 1 of 2");

    c.model.startAfresh();
    EXPECT_EQ(c.model.scoreText(), "Right at the first try: 0 of 0");
    // The next follow is a new attempt, even on the same view.
    const int attempt = c.model.attempt();
    c.model.follow(onView(Mode::Traders, 1));
    EXPECT_EQ(c.model.attempt(), attempt + 1);
}

TEST(PracticeModel, NewExerciseDrawsTheTypedNumberOrARandomOne)
{
    Counted c;
    EXPECT_EQ(c.model.exerciseText(), "");
    const Scenario typed = c.model.newExercise(" 12345 ", Mode::Treasurers);
    EXPECT_EQ(typed, generateScenarios(12345, 1, Mode::Treasurers).front());
    EXPECT_EQ(c.model.exerciseText(), "Exercise 12345");
    EXPECT_EQ(c.changes, 1);

    // Replayed by its number: the same scenario.
    EXPECT_EQ(c.model.newExercise("12345", Mode::Treasurers), typed);

    for (const char* notANumber : {"", "  ", "12a45", "-5", "1234567890"}) {
        SCOPED_TRACE(notANumber);
        EXPECT_EQ(c.model.newExercise(notANumber, Mode::Traders),
                  generateScenarios(48213, 1, Mode::Traders).front());
        EXPECT_EQ(c.model.exerciseText(), "Exercise 48213");
    }
}

// What a screen reader is told after each check, and the verdict's mark.
TEST(PracticeModel, SaysTheVerdictTheOfferAndTheScore)
{
    Counted c;
    c.model.follow(onView(Mode::Traders, 0));
    c.model.check({""});
    EXPECT_EQ(c.model.checkAnnouncement(), std::vector<std::string>{"Type your answer first."});
    c.model.check({"250,000"});
    EXPECT_EQ(c.model.checkAnnouncement(),
              (std::vector<std::string>{
                  "You left out the interest he loses by paying today: row 2 of the solution.",
                  "Right at the first try: 0 of 1"}));
    c.model.check({"300,000"});
    ASSERT_EQ(c.model.checkAnnouncement().size(), 3u);
    EXPECT_EQ(c.model.checkAnnouncement()[1], solutionOfferText);
    c.model.check({"253,125"});
    EXPECT_EQ(c.model.checkAnnouncement(),
              (std::vector<std::string>{"Right: 253,125 Pounds.", "Right at the first try: 0 of 1"}));

    // Two amounts: one sentence a line, said as one piece. The yield is
    // 12,500 / 500,000 = 2.5 % for the quarter, 10 % a year.
    c.model.follow(onView(Mode::Treasurers, 0));
    c.model.check({"12,500", "2.5"});
    const std::string twoAnswers =
        "Interest: Right: 12,500.00 US$s.\nAnnualized yield: You did not annualize the yield: scale the "
        "interest to a year, times 360/days, before dividing by the funds (row 2 of the solution).";
    EXPECT_EQ(c.model.feedback(), twoAnswers);
    EXPECT_EQ(verdictName(*c.model.verdict()), verdictName(Verdict::KnownMistake));
    EXPECT_EQ(c.model.checkAnnouncement(),
              (std::vector<std::string>{twoAnswers, "Right at the first try: 0 of 2"}));
}

// Each verdict has a mark of its own beside its words, and a meaning for a
// screen reader; no attempt has none.
TEST(PracticeModel, EachVerdictHasItsOwnMark)
{
    struct Row {
        Verdict verdict;
        const char* symbol;
        const char* meaning;
    };
    for (const Row& row : {
             Row{Verdict::Correct, "\u2713", "Right"},
             Row{Verdict::KnownMistake, "!", "A known mistake"},
             Row{Verdict::Close, "\u2248", "Close"},
             Row{Verdict::NotRightYet, "\u2717", "Not right yet"},
             Row{Verdict::NoAttempt, "", ""},
         }) {
        SCOPED_TRACE(verdictName(row.verdict));
        EXPECT_EQ(verdictMark(row.verdict).symbol, row.symbol);
        EXPECT_EQ(verdictMark(row.verdict).meaning, row.meaning);
    }
}

// Opened again, practice starts a fresh attempt on the question on view:
// no feedback, no verdict, no offer, no exercise named, the score from
// nothing, and the next check counted.
TEST(PracticeModel, AFreshStartIsAFreshAttemptAndAFreshScore)
{
    Counted c;
    const PracticeView v = followDrawn(c, "48213", Mode::Traders);
    c.model.check({"1"});
    c.model.check({"2"});
    ASSERT_TRUE(c.model.solutionOffered());

    c.model.startAfresh();
    c.model.follow(v);
    EXPECT_EQ(c.model.questionText(), "Question 0");
    EXPECT_EQ(c.model.feedback(), "");
    EXPECT_FALSE(c.model.verdict());
    EXPECT_FALSE(c.model.solutionOffered());
    EXPECT_TRUE(c.model.checkAnnouncement().empty());
    EXPECT_EQ(c.model.exerciseText(), "");
    EXPECT_EQ(c.model.scoreText(), "Right at the first try: 0 of 0");
    c.model.check({"1"});
    EXPECT_EQ(c.model.scoreText(), "Right at the first try: 0 of 1");
    EXPECT_FALSE(c.model.solutionOffered());
    c.model.check({"2"});
    EXPECT_TRUE(c.model.solutionOffered());
}

// The number names the exercise while the main window holds it: the
// window's own pauses and focus moves (the same view again) keep it; an
// edit, a mode switch or a fresh start take it away.
TEST(PracticeModel, TheExercisesNumberGoesWithTheExercise)
{
    struct Case {
        const char* name;
        std::function<void(PracticeView&)> change;
        bool kept;
    };
    for (const Case& k : {
             Case{"the same view again", [](PracticeView&) {}, true},
             Case{"another question", [](PracticeView& v) { v.question = 1; }, true},
             Case{"an edit", [](PracticeView& v) { v.scenario.price = "400000"; }, false},
             Case{"a mode switch",
                  [](PracticeView& v) {
                      v.scenario.mode = v.mode = Mode::Treasurers;
                      v.question = -1;
                  },
                  false},
         }) {
        SCOPED_TRACE(k.name);
        Counted c;
        PracticeView v = followDrawn(c, "12345", Mode::Traders);
        EXPECT_EQ(c.model.exerciseText(), "Exercise 12345");
        EXPECT_EQ(c.model.exerciseAnnouncement(), "Exercise 12345: Question 0");
        const int changes = c.changes;
        k.change(v);
        c.model.follow(v);
        EXPECT_EQ(c.model.exerciseText(), k.kept ? "Exercise 12345" : "");
        // Its going is a change to draw.
        if (!k.kept) {
            EXPECT_GT(c.changes, changes);
        }
    }

    Counted c;
    c.model.newExercise("12345", Mode::Traders);
    c.model.startAfresh();
    EXPECT_EQ(c.model.exerciseText(), "");
}

// The answer the main window's panel shows for a drawn exercise is right.
TEST(PracticeModel, ThePanelsAnswerToANewExerciseIsRight)
{
    for (const Mode mode : {Mode::Traders, Mode::Treasurers}) {
        SCOPED_TRACE(modeRow(mode).name);
        Counted c;
        const PracticeView v = followDrawn(c, "48213", mode);
        Exercise window = std::get<Exercise>(Exercise::enter(v.scenario, today));
        std::vector<std::string> shown;
        for (const Answer& answer : window.answers(0)) shown.push_back(answer.text);
        c.model.check(shown);
        EXPECT_EQ(verdictName(*c.model.verdict()), verdictName(Verdict::Correct)) << c.model.feedback();
    }
}

TEST(PracticeModel, ReadsAnExerciseNumberOfOneToNineDigits)
{
    EXPECT_EQ(readExerciseNumber("0"), 0u);
    EXPECT_EQ(readExerciseNumber("999999999"), 999999999u);
    EXPECT_EQ(readExerciseNumber(" 42 "), 42u);
    for (const char* text : {"", " ", "4 2", "+42", "1e5", "4.2", "1234567890"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readExerciseNumber(text));
    }
}

TEST(PracticeModel, ARandomExerciseNumberHasFiveDigits)
{
    PracticeModel model;
    for (int i = 0; i < 20; ++i) {
        model.newExercise("", Mode::Traders);
        const std::string& text = model.exerciseText();
        ASSERT_TRUE(text.starts_with("Exercise ")) << text;
        const auto number = readExerciseNumber(text.substr(9));
        ASSERT_TRUE(number) << text;
        EXPECT_GE(*number, PracticeModel::firstSeed);
        EXPECT_LT(*number, PracticeModel::seedLimit);
    }
}

}  // namespace
}  // namespace cambrel
