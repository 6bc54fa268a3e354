// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// Practice's rules without a window: the question followed, the attempt,
// the score of first tries, the offer of the solution and New Exercise, on
// the start-up scenario (traders' pay-today answer 253,125 Pounds).
#include <gtest/gtest.h>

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

TEST(PracticeModel, FollowsTheQuestionOnViewAndStartsAnAttemptOnlyWhenItChanges)
{
    Counted c;
    EXPECT_EQ(c.model.questionText(), noQuestionText);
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

// A date half typed is a text the window does not take as it stands.
TEST(PracticeModel, AScenarioThatDoesNotEnterAsksToFinishTheEdit)
{
    Counted c;
    PracticeView v = onView(Mode::Traders, 0);
    v.scenario.date = "4/2";
    c.model.follow(v);
    EXPECT_EQ(c.model.feedback(), unfinishedEditText);
    EXPECT_FALSE(c.model.canCheck());
    EXPECT_TRUE(c.model.answerLabels().empty());
    c.model.check({"253,125"});
    EXPECT_EQ(c.model.feedback(), unfinishedEditText);
}

// Each row: typed, then the verdict, the feedback (or its start), the score
// and whether the solution is offered after it.
TEST(PracticeModel, CountsTheFirstVerdictOfEachAttemptAndOffersTheSolutionAfterTwoWrongTries)
{
    struct Row {
        const char* typed;
        Verdict verdict;
        const char* feedbackStart;
        const char* score;
        bool offered;
    };
    const std::string offer = "\n" + std::string(solutionOfferText);
    const std::vector<Row> rows{
        {"12,34", Verdict::NoAttempt, "Write the amount as digits, for example 253,125 or 253125.",
         "Right at the first try: 0 of 0", false},
        {"", Verdict::NoAttempt, "Type your answer first.", "Right at the first try: 0 of 0", false},
        {"250,000", Verdict::KnownMistake,
         "You left out the interest he loses by paying today: row 2 of the solution.",
         "Right at the first try: 0 of 1", false},
        {"253,500", Verdict::Close, "Close: check your rounding and the number of days.",
         "Right at the first try: 0 of 1", true},
        {"300,000", Verdict::NotRightYet, "Not right yet. Check row 1 first",
         "Right at the first try: 0 of 1", true},
        {"", Verdict::NoAttempt, "Type your answer first.", "Right at the first try: 0 of 1", true},
        {"253,125", Verdict::Correct, "Right: 253,125 Pounds.", "Right at the first try: 0 of 1", true},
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
        EXPECT_TRUE(c.model.feedback().starts_with(row.feedbackStart)) << c.model.feedback();
        // The offer follows a wrong verdict once it stands, and nothing else.
        const bool wrong = row.verdict != Verdict::NoAttempt && row.verdict != Verdict::Correct;
        EXPECT_EQ(c.model.feedback().ends_with(offer), row.offered && wrong) << c.model.feedback();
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

    EXPECT_EQ(verdictMark(Verdict::Correct).symbol, "\u2713");
    EXPECT_EQ(verdictMark(Verdict::KnownMistake).meaning, "A known mistake");
    EXPECT_EQ(verdictMark(Verdict::NoAttempt).symbol, "");
}

// The number names the exercise while the main window holds it.
TEST(PracticeModel, TheExercisesNumberGoesWithAnEditOrAFreshStart)
{
    Counted c;
    const Scenario drawn = c.model.newExercise("12345", Mode::Traders);
    c.model.exerciseEntered(drawn);
    PracticeView v = onView(Mode::Traders, 0);
    v.scenario = drawn;
    c.model.follow(v);
    EXPECT_EQ(c.model.exerciseText(), "Exercise 12345");
    EXPECT_EQ(c.model.exerciseAnnouncement(), "Exercise 12345: Question 0");
    v.scenario.price = "1000";
    c.model.follow(v);
    EXPECT_EQ(c.model.exerciseText(), "");

    c.model.newExercise("12345", Mode::Traders);
    c.model.startAfresh();
    EXPECT_EQ(c.model.exerciseText(), "");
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
