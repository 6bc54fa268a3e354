// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// The verdicts of each question on the start-up scenario (price 500,000 US$,
// 90 days, spot 0.5, forward 0.495, expected spot 0.51, Britain 5 %, US 10 %).
// Every mistake's figure below is worked by hand, not by the code under test:
// the working is in the comment of its row.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "service/answer_check.h"
#include "verdict_rows.h"

namespace cambrel {
namespace {

using testing::checkRows;
using testing::prepared;
using testing::today;

// Adds the mode and question number to the start-up scenario, so each test below names just the
// question it checks. Questions count from 0: the traders' tests use 0 to 3, the treasurers' 0 and
// 1.
PracticeQuestion startUp(Mode mode, int question)
{
    return prepared(testing::startUp(mode), question);
}

// Holds just the opening of the feedback, up to the row to look at. It fits answers whose first
// step is row 1; a wrong yield at home is sent to row 2 instead, so that row spells out its own
// text.
const char* notRight = "Not right yet. Check row 1 first";
// Names no row and no unit, so the same text serves amounts in Pounds, amounts in US$s and yields.
const char* close = "Close: check your rounding and the number of days.";

// The right figure is 500,000 x 0.5 = 250,000 plus 250,000 x 0.05 x 90 / 360 = 3,125, so 253,125.
// The rows also fix the edge of what counts as right: 253,124 and 253,126 pass as rounding, while
// 253,127 is already just close.
TEST(AnswerCheck, TraderPayToday)
{
    const PracticeQuestion q = startUp(Mode::Traders, 0);
    // An assertion that stops the test, because the next line reads the first answer and must not
    // do so on an empty list.
    ASSERT_EQ(q.answers.size(), 1u);
    EXPECT_EQ(q.answers[0].label, "Net cost, Pounds");
    // Each row gives a name for the trace, one typed text per answer box, the verdict, the
    // mistake's id (empty unless the verdict is a known mistake) and words expected in the
    // feedback, often just a part such as "row 2". Commas and a trailing unit are accepted in an
    // amount; text that can't be read as a number counts as no attempt, not as a wrong answer.
    checkRows(q, {
                     {"shown", {"253,125"}, Verdict::Correct, "", "Right: 253,125 Pounds."},
                     {"one below", {"253124"}, Verdict::Correct, "", "Right: 253,125 Pounds."},
                     {"one above", {"253,126 Pounds"}, Verdict::Correct, "", "Right"},
                     // 250,000 without the 3,125 of interest.
                     {"lost interest left out",
                      {"250000"},
                      Verdict::KnownMistake,
                      "lostInterestLeftOut",
                      "You left out the interest he loses by paying today: row 2 of the solution."},
                     // 250,000 + 250,000 x 0.10 / 4 = 256,250.
                     {"exporter's rate", {"256,250"}, Verdict::KnownMistake, "exporterRate", "row 2"},
                     // 250,000 + 250,000 x 0.05 = 262,500.
                     {"full year", {"262,500"}, Verdict::KnownMistake, "fullYear", "row 2"},
                     // 250,000 + 12,500 / (365 / 90) = 250,000 + 3,082.19 = 253,082.
                     {"365-day year", {"253,082"}, Verdict::KnownMistake, "year365", "row 2"},
                     // 500,000 / 0.5 = 1,000,000, + 1,000,000 x 0.05 / 4 = 1,012,500.
                     {"quote inverted", {"1,012,500"}, Verdict::KnownMistake, "quoteInverted", "row 1"},
                     // 250,000 - 3,125.
                     {"interest subtracted",
                      {"246,875"},
                      Verdict::KnownMistake,
                      "lostInterestSubtracted",
                      "answer box"},
                     // 500,000 x 0.495 = 247,500, + 247,500 x 0.05 / 4 = 3,093.75: 250,593.75.
                     {"forward for spot", {"250,594"}, Verdict::KnownMistake, "forwardForSpot", "row 1"},
                     {"two above is close", {"253127"}, Verdict::Close, "", close},
                     {"close", {"253,500"}, Verdict::Close, "", close},
                     {"far", {"300,000"}, Verdict::NotRightYet, "", notRight},
                     {"sign turned", {"-253,125"}, Verdict::KnownMistake, "signTurned", "answer box"},
                     {"empty", {""}, Verdict::NoAttempt, "", "Type your answer first."},
                     {"unreadable", {"253.125.0"}, Verdict::NoAttempt, "", "Write the amount as digits"},
                 });
}

// Waiting costs 500,000 x 0.51 = 255,000 less interest of 255,000 x 0.05 / 4 = 3,187.50, which is
// 251,812.50, shown as 251,812. The 365-day figure, 251,856, is nearer to it than 252,000, which
// is merely close. Known mistakes must therefore be tried before closeness, or the student would
// be told to check the rounding instead of row 2.
TEST(AnswerCheck, TraderWait)
{
    checkRows(
        startUp(Mode::Traders, 1),
        {
            {"shown", {"251,812"}, Verdict::Correct, "", "Right: 251,812 Pounds."},
            {"one below", {"251,811"}, Verdict::Correct, "", "Right"},
            {"one above", {"251,813"}, Verdict::Correct, "", "Right"},
            // 500,000 x 0.51 = 255,000 without the 3,188 of interest.
            {"gains left out", {"255,000"}, Verdict::KnownMistake, "interestGainsLeftOut", "row 2"},
            // 255,000 + 3,188.
            {"gains added", {"258,188"}, Verdict::KnownMistake, "interestGainsAdded", "answer box"},
            // 250,000 - 250,000 x 0.05 / 4 = 246,875.
            {"spot for expected spot", {"246,875"}, Verdict::KnownMistake, "spotForExpectedSpot", "row 1"},
            // 255,000 - 255,000 x 0.10 / 4 = 255,000 - 6,375.
            {"exporter's rate", {"248,625"}, Verdict::KnownMistake, "exporterRate", "row 2"},
            // 255,000 - 255,000 x 0.05 = 255,000 - 12,750.
            {"full year", {"242,250"}, Verdict::KnownMistake, "fullYear", "row 2"},
            // 255,000 - 12,750 / (365 / 90) = 255,000 - 3,143.84 -> 3,144.
            {"365-day year", {"251,856"}, Verdict::KnownMistake, "year365", "row 2"},
            {"close", {"252,000"}, Verdict::Close, "", close},
            {"far", {"200,000"}, Verdict::NotRightYet, "", notRight},
        });
}

// The cover costs 500,000 x 0.5 = 250,000 less the US$ interest, 500,000 x 0.10 / 4 = 12,500,
// turned into Pounds at the forward rate: 6,187.50. That leaves 243,812.50, shown as 243,812.
// Interest converted at spot gives 243,750, just 62 below, so this is the tightest test here that
// a mistake is recognised before the answer is called close.
TEST(AnswerCheck, TraderMoneyMarketCover)
{
    checkRows(
        startUp(Mode::Traders, 2),
        {
            {"shown", {"243,812"}, Verdict::Correct, "", "Right: 243,812 Pounds."},
            {"one below", {"243,811"}, Verdict::Correct, "", "Right"},
            {"one above", {"243,813"}, Verdict::Correct, "", "Right"},
            // 250,000 - 500,000 x 0.495 x 0.05 / 4 = 250,000 - 3,093.75 -> 3,094.
            {"importer's rate abroad", {"246,906"}, Verdict::KnownMistake, "importerRateAbroad", "row 2"},
            // 250,000 - 500,000 x 0.5 x 0.10 / 4 = 250,000 - 6,250.
            {"interest at spot", {"243,750"}, Verdict::KnownMistake, "interestAtSpot", "row 3"},
            // 250,000 - 12,500 (the US$ interest, not converted).
            {"not converted", {"237,500"}, Verdict::KnownMistake, "interestNotConverted", "row 3"},
            {"interest left out", {"250,000"}, Verdict::KnownMistake, "interestLeftOut", "rows 2 and 3"},
            // 250,000 - 500,000 x 0.495 x 0.10 = 250,000 - 24,750.
            {"full year", {"225,250"}, Verdict::KnownMistake, "fullYear", "row 2"},
            // 250,000 - 24,750 / (365 / 90) = 250,000 - 6,102.74 -> 6,103.
            {"365-day year", {"243,897"}, Verdict::KnownMistake, "year365", "row 2"},
            {"close", {"244,200"}, Verdict::Close, "", close},
            {"far", {"100,000"}, Verdict::NotRightYet, "", notRight},
        });
}

// The forward rate gives 500,000 x 0.495 = 247,500, less interest of 3,093.75: 244,406.25, shown
// as 244,406. A figure means something only within its question: 250,594 is gains added here but
// forward for spot when paying today, and 246,875 is three different mistakes in three of the
// traders' questions.
TEST(AnswerCheck, TraderForwardCover)
{
    checkRows(startUp(Mode::Traders, 3),
              {
                  {"shown", {"244,406"}, Verdict::Correct, "", "Right: 244,406 Pounds."},
                  {"one below", {"244,405"}, Verdict::Correct, "", "Right"},
                  {"one above", {"244,407"}, Verdict::Correct, "", "Right"},
                  // 250,000 - 250,000 x 0.05 / 4.
                  {"spot for forward", {"246,875"}, Verdict::KnownMistake, "spotForForward", "row 1"},
                  // 500,000 x 0.495 = 247,500 without the 3,094.
                  {"gains left out", {"247,500"}, Verdict::KnownMistake, "interestGainsLeftOut", "row 2"},
                  // 247,500 + 3,094.
                  {"gains added", {"250,594"}, Verdict::KnownMistake, "interestGainsAdded", "answer box"},
                  // 247,500 - 247,500 x 0.10 / 4 = 247,500 - 6,187.5 -> 6,188.
                  {"exporter's rate", {"241,312"}, Verdict::KnownMistake, "exporterRate", "row 2"},
                  // 247,500 - 247,500 x 0.05 = 247,500 - 12,375.
                  {"full year", {"235,125"}, Verdict::KnownMistake, "fullYear", "row 2"},
                  // 247,500 - 12,375 / (365 / 90) = 247,500 - 3,051.37 -> 3,051.
                  {"365-day year", {"244,449"}, Verdict::KnownMistake, "year365", "row 2"},
                  {"close", {"244,000"}, Verdict::Close, "", close},
                  {"far", {"500,000"}, Verdict::NotRightYet, "", notRight},
              });
}

// Two boxes share one verdict: the interest is 500,000 x 0.10 / 4 = 12,500.00 and the yield 12,500
// x 4 / 500,000 = 10.00 %. One box that is wrong, close or empty decides the whole, even when the
// other is right, and the feedback puts each answer's name before its words.
TEST(AnswerCheck, TreasurerAtHome)
{
    const PracticeQuestion q = startUp(Mode::Treasurers, 0);
    // Both answers are read by index below, so the test stops here if either is missing.
    ASSERT_EQ(q.answers.size(), 2u);
    EXPECT_EQ(q.answers[0].label, "Interest, US$s");
    EXPECT_EQ(q.answers[1].label, "Annualized yield, %");
    // The typed texts follow the order of the answers, interest first. The margins differ by unit:
    // 0.02 off the interest and 0.01 off the yield still pass, while 30 off the interest or 0.03
    // off the yield is close.
    checkRows(
        q, {
               {"shown",
                {"12,500.00", "10.00%"},
                Verdict::Correct,
                "",
                "Interest: Right: 12,500.00 US$s.\nAnnualized yield: Right: 10.00%."},
               {"a cent and a hundredth of a per cent off",
                {"12,499.99", "10.01"},
                Verdict::Correct,
                "",
                "Right"},
               {"whole figures", {"12500", "10"}, Verdict::Correct, "", "Right"},
               // 500,000 x 0.10 = 50,000.00 over a year; the yield stays 10 %.
               {"full year",
                {"50,000", "10%"},
                Verdict::KnownMistake,
                "fullYear",
                "Interest: You took a full year of interest"},
               // 500,000 x 0.05 / 4 = 6,250.00 and 5 %.
               {"target rate", {"6,250.00", "5.00%"}, Verdict::KnownMistake, "targetRate", "row 1"},
               // 12,500 / 500,000 = 2.50 %.
               {"not annualized",
                {"12,500", "2.5%"},
                Verdict::KnownMistake,
                "yieldNotAnnualized",
                "Annualized yield: You did not annualize the yield"},
               // 500,000 x 0.10 x 90 / 365 = 12,328.767 -> 12,328.77.
               {"365-day year", {"12,328.77", "10"}, Verdict::KnownMistake, "year365", "row 1"},
               // 500,000 + 12,500.
               {"principal added", {"512,500", "10"}, Verdict::KnownMistake, "principalAdded", "row 1"},
               {"two cents off is right", {"12,500.02", "10"}, Verdict::Correct, "", "Right"},
               {"close", {"12,530", "10"}, Verdict::Close, "", close},
               {"close yield", {"12,500", "10.03"}, Verdict::Close, "", close},
               {"far", {"20,000", "10"}, Verdict::NotRightYet, "", notRight},
               {"far yield", {"12,500", "8"}, Verdict::NotRightYet, "", "Not right yet. Check row 2 first"},
               {"yield empty", {"12,500", ""}, Verdict::NoAttempt, "", "Type your answer first."},
           });
}

// The path is 500,000 x 0.5 = 250,000 Pounds, with interest 253,125, changed back at 0.495 into
// 511,363.64 US$s. The net gain is 11,363.64, shown as 11,364, and the yield 11,363.64 x 4 /
// 500,000 = 9.09 %.
TEST(AnswerCheck, TreasurerAbroad)
{
    const PracticeQuestion q = startUp(Mode::Treasurers, 1);
    EXPECT_EQ(q.answers[0].label, "Net gain, US$s");
    // Where a mistake alters the gain, the yield typed beside it may follow from the wrong gain
    // (6,250 with 5 %) or be the right one (511,364 with 9.09); both must be recognised. The
    // full-year yield is not multiplied by 4, as the gain already covers a year: 30,303 / 500,000
    // = 6.06 %.
    checkRows(
        q, {
               {"shown", {"11,364", "9.09"}, Verdict::Correct, "", "Net gain: Right: 11,364 US$s."},
               {"one unit off", {"11,363", "9.10%"}, Verdict::Correct, "", "Right"},
               // 253,125 / 0.5 = 506,250: a gain of 6,250, 6,250 x 4 / 500,000 = 5.00 %.
               {"spot for forward", {"6,250", "5%"}, Verdict::KnownMistake, "spotForForward", "row 2"},
               // 250,000 x 0.10 / 4 = 6,250; 256,250 / 0.495 = 517,676.77: 17,677 and 14.14 %.
               {"home rate abroad", {"17,677", "14.14"}, Verdict::KnownMistake, "homeRateAbroad", "row 1"},
               // 253,125 / 0.495.
               {"proceeds", {"511,364", "9.09"}, Verdict::KnownMistake, "proceedsForNetGain", "answer box"},
               // 11,364 / 500,000 = 2.27 %.
               {"not annualized", {"11,364", "2.27"}, Verdict::KnownMistake, "yieldNotAnnualized", "row 3"},
               // 253,125 - 250,000 Pounds.
               {"gain in Pounds", {"3,125", "9.09"}, Verdict::KnownMistake, "gainInTargetCurrency", "row 2"},
               // 262,500 / 0.495 = 530,303.03: 30,303 and 6.06 %.
               {"full year", {"30,303", "6.06"}, Verdict::KnownMistake, "fullYear", "row 1"},
               {"close", {"11,400", "9.09"}, Verdict::Close, "", close},
               {"close yield", {"11,364", "9.12"}, Verdict::Close, "", close},
               {"far", {"20,000", "9.09"}, Verdict::NotRightYet, "", notRight},
           });
}

// 20,000 US$ at 0.5 is 10,000 Pounds; at 0.01 % its lost interest is 0.25:
// the answer 10,000 and the mistake "interest left out" (10,000) coincide,
// and so does "subtracted" (9,999.75). Right wins.
TEST(AnswerCheck, RightWinsWhereAMistakeGivesTheSameFigure)
{
    Scenario s = startScenario(today);
    s.price = "20000";
    // Rates are entered as fractions, so this is 0.01 %.
    s.importerRate = "0.0001";
    const PracticeQuestion q = prepared(s, 0);
    // The exact cost is 10,000.25. The test means something only while it is shown as 10,000, the
    // same as the mistakes' figures, so it stops here if that changes.
    ASSERT_EQ(q.answers[0].shown.text, "10,000 Pounds");
    // The neighbours matter too: 9,999 and 10,001 are one unit from the right answer and from the
    // coinciding mistakes alike.
    for (const char* typed : {"10,000", "9,999", "10,001"}) {
        SCOPED_TRACE(typed);
        const CheckResult r = checkAnswers(q, {typed});
        EXPECT_EQ(r.verdict, Verdict::Correct);
        // A right verdict must not carry a mistake's id along with it.
        EXPECT_EQ(r.mistake, "");
    }
    // The mistake is still known where it stands apart: the exporter's rate,
    // 10,000 + 10,000 x 0.10 / 4 = 10,250.
    EXPECT_EQ(checkAnswers(q, {"10,250"}).mistake, "exporterRate");
}

// A negative net gain: forward 0.51, 253,125 / 0.51 = 496,323.53, a gain of
// -3,676 and -2.94 %; not annualized -3,676 / 500,000 = -0.74 %.
TEST(AnswerCheck, NegativeAnswersKeepTheirSign)
{
    Scenario s = startScenario(today);
    // Question 1 is the traders' waiting question in the other mode, so the mode has to be set
    // before preparing.
    s.mode = Mode::Treasurers;
    s.forward = "0.51";
    const PracticeQuestion q = prepared(s, 1);
    EXPECT_EQ(checkAnswers(q, {"-3,676", "-2.94%"}).verdict, Verdict::Correct);
    // The yield is right and has its minus sign; the lost sign in the gain alone is enough to name
    // the mistake.
    EXPECT_EQ(checkAnswers(q, {"3,676", "-2.94%"}).mistake, "signTurned");
    EXPECT_EQ(checkAnswers(q, {"-3,676", "-0.74"}).mistake, "yieldNotAnnualized");
}

// A mistake that is the scenario itself says nothing: with 360 days a full
// year is the right answer.
TEST(AnswerCheck, AMistakeEqualToTheScenarioIsLeftOut)
{
    Scenario s = startScenario(today);
    s.days = "360";
    const PracticeQuestion q = prepared(s, 0);
    // The list itself is searched because the verdict below can't show the omission: a right
    // answer wins over a mistake with the same figure, so 262,500 would pass even with the entry
    // still there.
    for (const KnownMistake& m : q.mistakes) EXPECT_NE(m.id, "fullYear");
    // 250,000 + 250,000 x 0.05 x 360 / 360 = 262,500, the very figure that is a known mistake at
    // 90 days.
    EXPECT_EQ(checkAnswers(q, {"262,500"}).verdict, Verdict::Correct);
}

TEST(AnswerCheck, PreparingLeavesTheExerciseAsItWas)
{
    Scenario s = startScenario(today);
    auto entered = Exercise::enter(s, today);
    // Throws, and so fails the test, if the entry was refused. The reference points into the
    // variant above, which has to live as long as it is used.
    Exercise& exercise = std::get<Exercise>(entered);
    // A copy, not a reference, so that a change made while preparing would show in the comparison.
    const std::vector<std::vector<Answer>> before = exercise.allAnswers();
    // The same exercise goes through all four traders' questions, so a trace left by any one of
    // them is still there for the checks after the loop.
    for (int question = 0; question < 4; ++question) preparePractice(exercise, question);
    EXPECT_EQ(exercise.scenario(), s);
    EXPECT_EQ(exercise.allAnswers(), before);
    EXPECT_TRUE(exercise.messages().empty());
}

TEST(AnswerCheck, EveryMistakeOfAQuestionHasItsOwnSentenceThatPointsToAStep)
{
    // The key includes mode and question, so two questions may share a sentence, but two mistakes
    // of one question may not: the student could not tell them apart.
    std::set<std::tuple<Mode, int, std::string_view>> sentences;
    for (const MistakeInfo& m : mistakeCatalogue()) {
        SCOPED_TRACE(std::string(m.id));
        // The insertion reports false when the same sentence is already there for that question.
        // The loop carries on after a failure, so one run names every offending mistake.
        EXPECT_TRUE(sentences.insert({m.mode, m.question, m.sentence}).second);
        // A slip in the working points to a row of the solution; one in the final figure, such as
        // a turned sign, points to the answer box. "row" also covers "rows 2 and 3".
        const bool points = m.sentence.find("row") != std::string_view::npos ||
                            m.sentence.find("answer box") != std::string_view::npos;
        EXPECT_TRUE(points);
    }
}

}  // namespace
}  // namespace cambrel
