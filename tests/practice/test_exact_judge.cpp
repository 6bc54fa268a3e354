// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// Right answers are right: a student who works every step exactly, or
// rounds the answer to the cent or to whole units, is told so, and the
// mistakes a teacher names are named. The figures below are worked by hand
// (the working is in each row's comment); the generated scenarios are
// worked here in rational arithmetic straight from the inputs, apart from
// the code under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "service/answer_check.h"
#include "service/cloze.h"
#include "service/exact_steps.h"
#include "service/exercise_sheet.h"
#include "service/generator.h"
#include "service/sheet_mistakes.h"
#include "verdict_rows.h"

namespace cambrel {
namespace {

using testing::checkRows;
using testing::prepared;
using testing::startUp;
using testing::today;

// 4,000,000 Francs at 11.25 % for 270 days: 337,500.00 exactly, 11.25 %;
// the window's single-precision steps show 337,499.97.
TEST(ExactJudge, InterestWorkedExactlyIsRight)
{
    Scenario s = startUp(Mode::Treasurers);
    s.exporter = "France";
    s.price = "4000000";
    s.exporterRate = "0.1125";
    s.days = "270";
    const PracticeQuestion q = prepared(s, 0);
    // This stops the test if the window's figure changes, because the rows below depend on the
    // gap: one types the exact 337,500.00, another the shown 337,499.97, and both must count as
    // right.
    ASSERT_EQ(q.answers[0].shown.text, "337,499.97 Francs");
    // Each row holds a name, the texts typed into the boxes in order (interest, then yield), the
    // verdict, the mistake's name or nothing, and words from the feedback. The rows also bracket
    // the tolerance: 1 Franc off in 337,500 is still right, while 100 off, about 0.03 %, is only
    // close.
    checkRows(
        q,
        {
            {"exact", {"337,500.00", "11.25"}, Verdict::Correct, "", "Right: 337,500.00 Francs."},
            {"exact, whole", {"337500 Francs", "11.25%"}, Verdict::Correct, "", "Right"},
            {"the window's", {"337,499.97", "11.25"}, Verdict::Correct, "", "single-precision"},
            {"a unit off", {"337,501", "11.25"}, Verdict::Correct, "", "Right"},
            {"close", {"337,600", "11.25"}, Verdict::Close, "", "Close"},
            {"sign turned", {"-337,500", "11.25"}, Verdict::KnownMistake, "signTurned", "row 1"},
            // 4,000,000 x 0.1125 x 270 / 365 = 332,876.71.
            {"365-day year", {"332,876.71", "11.25"}, Verdict::KnownMistake, "year365", "365"},
            // 337,500 / 4,000,000 = 8.4375 %.
            {"not annualized", {"337,500", "8.44"}, Verdict::KnownMistake, "yieldNotAnnualized", "row 2"},
            // 11.25 x 365 / 360 = 11.40625 %.
            {"yield over 365 days", {"337,500", "11.41"}, Verdict::KnownMistake, "yield365", "row 2"},
            {"yield as a fraction",
             {"337,500", "0.1125"},
             Verdict::KnownMistake,
             "yieldAsFraction",
             "Type the yield in per cent: 0.1125 is 11.25 %."},
            // 4,000,000 x 11.25 x 0.75 = 33,750,000.
            {"rate in per cent", {"33,750,000", "11.25"}, Verdict::KnownMistake, "rateInPercent", "row 1"},
            // A yield from the student's own interest: 300,000 x 360/270 / 4,000,000 = 10 %.
            {"yield follows",
             {"300,000", "10"},
             Verdict::NotRightYet,
             "",
             "Annualized yield: Your yield follows from your interest; the interest is where it went wrong."},
        });
}

// 7,500,000 Can Dollars at a spot of 993.6 Yens: 7,452,000,000, plus 5 % for
// 90 days, 93,150,000: 7,545,150,000 exactly.
TEST(ExactJudge, LargeAmountsWorkedExactlyAreRight)
{
    Scenario s = startUp(Mode::Traders);
    s.exporter = "Canada";
    s.importer = "Japan";
    s.price = "7500000";
    s.spot = "993.6";
    s.forward = "990";
    s.expectedSpot = "1000";
    s.importerRate = "0.05";
    const PracticeQuestion q = prepared(s, 0);
    // Near 7.5 billion, neighbouring single-precision numbers lie 512 apart, and 7,545,150,000 is
    // not one of them. The third row therefore types back whatever the window shows instead of a
    // fixed figure, and it must pass beside the exact one.
    checkRows(q, {
                     {"exact", {"7,545,150,000"}, Verdict::Correct, "", "Right"},
                     {"exact with cents", {"7545150000.00 Yens"}, Verdict::Correct, "", "Right"},
                     {"the window's", {q.answers[0].shown.text}, Verdict::Correct, "", "Right"},
                     {"in another currency",
                      {"7,545,150,000 Can Dollars"},
                      Verdict::KnownMistake,
                      "otherCurrency",
                      "You gave the amount in Can Dollars: the question asks for Yens."},
                 });
}

// The start-up scenario: 500,000 US$, 90 days, spot 0.5, forward 0.495,
// expected spot 0.51, Britain 5 %, US 10 %.
TEST(ExactJudge, UnitsAreChecked)
{
    // All four rows type the right number, 250,000 + 250,000 x 0.05 x 0.25 = 253,125, so only the
    // unit decides. A wrong currency is a mistake with a name; a per cent sign is the wrong kind
    // of answer for the box and counts as no attempt.
    checkRows(prepared(startUp(Mode::Traders), 0),
              {
                  {"Pounds", {"253125 Pounds"}, Verdict::Correct, "", "Right"},
                  {"Yens",
                   {"253125 Yens"},
                   Verdict::KnownMistake,
                   "otherCurrency",
                   "You gave the amount in Yens: the question asks for Pounds."},
                  {"US$", {"253125 US$s"}, Verdict::KnownMistake, "otherCurrency", "in US$s"},
                  {"per cent", {"253125%"}, Verdict::NoAttempt, "", "This box takes an amount in Pounds"},
              });
    // The gain of 11,364 is right by itself, yet the unit in the yield box makes the whole check
    // no attempt.
    checkRows(prepared(startUp(Mode::Treasurers), 1), {
                                                          {"yield with a currency",
                                                           {"11,364", "9.09 US$s"},
                                                           Verdict::NoAttempt,
                                                           "",
                                                           "This box takes the yield in per cent"},
                                                      });
}

// One scenario serves all four questions, so a figure can be right in one and a mistake in
// another: 244,406.25 is the forward mistake in b) and the right answer in d). Some mistakes also
// lie very near the right figure. In b), discounting gives 251,851.85 against 251,812.50, only
// 0.016 % away, and it must still be named rather than passed as right or close.
TEST(ExactJudge, MistakesATeacherNamesOnTheTraderQuestions)
{
    const Scenario s = startUp(Mode::Traders);
    // a) 500,000 x 0.51 = 255,000, x 1.0125 = 258,187.50.
    checkRows(
        prepared(s, 0),
        {
            {"expected spot", {"258,187.50"}, Verdict::KnownMistake, "expectedSpotForSpot", "row 1"},
            {"expected spot, whole", {"258,188"}, Verdict::KnownMistake, "expectedSpotForSpot", "row 1"},
            // 250,000 + 250,000 x 5 x 0.25 = 562,500.
            {"rate in per cent", {"562,500"}, Verdict::KnownMistake, "rateInPercent", "row 2"},
        });
    // b) 500,000 / 0.51 = 980,392.16, x 0.9875 = 968,137.25.
    checkRows(prepared(s, 1),
              {
                  {"right, exactly", {"251,812.50"}, Verdict::Correct, "", "Right"},
                  {"quote inverted", {"968,137"}, Verdict::KnownMistake, "quoteInverted", "row 1"},
                  // 500,000 x 0.495 x 0.9875 = 244,406.25.
                  {"forward", {"244,406.25"}, Verdict::KnownMistake, "forwardForExpectedSpot", "row 1"},
                  // 255,000 / 1.0125 = 251,851.85.
                  {"discounted", {"251,851.85"}, Verdict::KnownMistake, "discounted", "row 2"},
                  {"sign turned", {"-251,812"}, Verdict::KnownMistake, "signTurned", "answer box"},
              });
    // c) 250,000 - 12,500 x 0.495 = 243,812.50.
    checkRows(prepared(s, 2),
              {
                  {"right, exactly", {"243,812.50"}, Verdict::Correct, "", "Right"},
                  // 500,000 / 1.025 = 487,804.88, x 0.5 = 243,902.44.
                  {"textbook hedge", {"243,902.44"}, Verdict::KnownMistake, "textbookHedge", "rows 2 and 3"},
                  // 500,000 / 0.5 - 12,500 / 0.495 = 1,000,000 - 25,252.53 = 974,747.47.
                  {"quote inverted", {"974,747"}, Verdict::KnownMistake, "quoteInverted", "rows 1 and 3"},
              });
    // d) 247,500 x 0.9875 = 244,406.25.
    checkRows(prepared(s, 3),
              {
                  {"right, exactly", {"244,406.25"}, Verdict::Correct, "", "Right"},
                  // 255,000 x 0.9875 = 251,812.50.
                  {"expected spot", {"251,812.50"}, Verdict::KnownMistake, "expectedSpotForForward", "row 1"},
                  // 247,500 / 1.0125 = 244,444.44.
                  {"discounted", {"244,444.44"}, Verdict::KnownMistake, "discounted", "row 2"},
                  // 500,000 / 0.495 x 0.9875 = 997,474.75.
                  {"quote inverted", {"997,475"}, Verdict::KnownMistake, "quoteInverted", "row 1"},
              });
}

// 250,000 Pounds x 1.0125 = 253,125, / 0.495 = 511,363.64: a gain of
// 11,363.64 and 9.0909 %.
TEST(ExactJudge, MistakesATeacherNamesOnTheCoveredInvestment)
{
    // Apart from the first row and "yield follows", each row has one box right, so its verdict and
    // mistake come from the other box. In "yield follows" both are wrong, but 9.60 % agrees with
    // the typed gain of 12,000, so the feedback points to the gain.
    checkRows(
        prepared(startUp(Mode::Treasurers), 1),
        {
            {"exact", {"11,363.64", "9.0909"}, Verdict::Correct, "", "Right"},
            // 11,363.64 - 500,000 x 0.10 x 0.25 = -1,136.36.
            {"against home", {"-1,136.36", "9.09"}, Verdict::KnownMistake, "gainAgainstHome", "answer box"},
            // 500,000 / 0.5 x 1.0125 x 0.495 = 501,187.50: 1,187.50.
            {"quote inverted", {"1,187.50", "9.09"}, Verdict::KnownMistake, "quoteInverted", "rows 1 and 2"},
            // 9.0909 x 365 / 360 = 9.2172 %.
            {"yield over 365 days", {"11,364", "9.22"}, Verdict::KnownMistake, "yield365", "row 3"},
            // 250,000 x 2.25 / 0.495 - 500,000 = 636,363.64.
            {"rate in per cent", {"636,364", "9.09"}, Verdict::KnownMistake, "rateInPercent", "row 1"},
            // 12,000 x 4 / 500,000 = 9.60 %.
            {"yield follows",
             {"12,000", "9.60"},
             Verdict::NotRightYet,
             "",
             "Your yield follows from your net gain; the gain is where it went wrong."},
            {"yield as a fraction",
             {"11,364", "0.0909"},
             Verdict::KnownMistake,
             "yieldAsFraction",
             "0.0909 is 9.09 %"},
        });
}

// ---- Worked here, exactly, from the inputs ---------------------------------

using Whole =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Reads a decimal text as an exact fraction, with no binary rounding on the way: "0.1125" becomes
// the digits 1125 over 10000, which is 9/80. It expects digits with at most one point, optional
// commas and a leading minus; other characters are not filtered out here.
Exact decimal(std::string text)
{
    std::erase(text, ',');
    const bool negative = !text.empty() && text.front() == '-';
    // The sign goes before the point is looked up, so the place count and the stripping of zeros
    // below see digits only.
    if (negative) text.erase(0, 1);
    const std::size_t point = text.find('.');
    std::string digits = text;
    std::size_t places = 0;
    if (point != std::string::npos) {
        digits.erase(point, 1);
        // Counted on `text`, which still has its point; `digits` has already lost it. For "993.6"
        // that is 5 - 3 - 1 = 1 place.
        places = text.size() - point - 1;
    }
    // Without its leading zeros, which Boost would read as octal.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // A text of zeros only, such as "0.00", has no digits left after the stripping, so "0" stands
    // in for them and the value is 0/100.
    const Exact value(Whole(digits.empty() ? "0" : digits), Whole("1" + std::string(places, '0')));
    return negative ? Exact(-value) : value;
}

// The answers of one question straight from the boxes, and the yield of the
// period (not annualized) where the question has a yield.
struct Worked {
    // In the order of the question's answer boxes. A yield is kept as a fraction, 0.1125 for 11.25
    // %, so callers multiply it by 100 before comparing it with a typed per cent.
    std::vector<Exact> answers;
    std::optional<Exact> periodYield;
};

// Works a question in closed form, without rounding between steps, so that the service is compared
// with a second, independent calculation. `boxes` must hold every control read here, since `at`
// throws for a missing one, and the question number counts from 0 within its mode.
Worked workByHand(Mode mode, int question, const std::map<std::string, std::string>& boxes)
{
    const Exact price = decimal(boxes.at("txtPrice"));
    const Exact spot = decimal(boxes.at("txtSpot"));
    const Exact forward = decimal(boxes.at("txtForward"));
    const Exact expected = decimal(boxes.at("txtExSpot"));
    const Exact importerRate = decimal(boxes.at("txtDepositRate1"));
    const Exact exporterRate = decimal(boxes.at("txtDepositRate2"));
    const Exact days = decimal(boxes.at("cboPaymentDays"));
    // `days` is already a fraction, so this is exact division and not whole-number division: 90
    // days give 1/4.
    const Exact t = days / 360;
    if (mode == Mode::Traders) {
        switch (question) {
            case 0:
                return {{price * spot * (1 + importerRate * t)}, std::nullopt};
            case 1:
                return {{price * expected * (1 - importerRate * t)}, std::nullopt};
            case 2:
                return {{price * spot - price * exporterRate * t * forward}, std::nullopt};
            default:
                return {{price * forward * (1 - importerRate * t)}, std::nullopt};
        }
    }
    // For the covered investment the funds are changed at the spot, earn the importer's rate and
    // come back at the forward: 500,000 x 0.5 x 1.0125 / 0.495 - 500,000 = 11,363.64.
    const Exact amount = question == 0 ? Exact(price * exporterRate * t)
                                       : Exact(price * spot * (1 + importerRate * t) / forward - price);
    // Dividing by `t` scales the amount to a year: 11,363.64 / 0.25 / 500,000 = 0.0909. The last
    // figure skips that step and gives 0.0227, which is what a student gets who forgets to
    // annualize.
    return {{amount, amount / t / price}, Exact(amount / price)};
}

// `value` with `decimals` places, the halves away from zero.
std::string rounded(const Exact& value, int decimals)
{
    const Whole scale = boost::multiprecision::pow(Whole(10), static_cast<unsigned>(decimals));
    // Adding a half and then cutting off the fraction rounds halves up, and working on the
    // absolute value makes that away from zero for both signs. With 2 decimals, 0.045 becomes 4.5
    // + 0.5 = 5, so 0.05.
    const Exact scaled = abs(value) * Exact(scale) + Exact(1, 2);
    const Whole whole = numerator(scaled) / denominator(scaled);
    std::string digits = whole.str();
    // Small figures need zeros in front before the point can go in: "5" with 2 decimals becomes
    // "005" and then "0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    // The sign is dropped when everything rounds away, so -0.004 gives "0.00" and not "-0.00".
    return (value.sign() < 0 && whole != 0 ? "-" : "") + digits;
}

TEST(ExactJudge, EveryAnswerWorkedExactlyIsRightOverGeneratedScenarios)
{
    int checked = 0;
    for (const Scenario& scenario : generateScenarios(2105, 400, std::nullopt)) {
        auto entered = Exercise::enter(scenario, solvingDate(scenario));
        ASSERT_TRUE(std::holds_alternative<Exercise>(entered));
        Exercise& exercise = std::get<Exercise>(entered);
        // Taken from the entered exercise and not from the scenario, because entering can change a
        // text: a box's own rule may replace what was typed, and the service judges by the result.
        const auto boxes = exercise.entered().boxes;
        for (int question = 0; question < questionCount(scenario.mode); ++question) {
            const PracticeQuestion q = preparePractice(exercise, question);
            const Worked worked = workByHand(scenario.mode, question, boxes);
            ASSERT_EQ(q.answers.size(), worked.answers.size());
            std::vector<std::string> cents, whole;
            for (std::size_t k = 0; k < worked.answers.size(); ++k) {
                const bool yield = q.answers[k].percent;
                const Exact figure = yield ? Exact(worked.answers[k] * 100) : worked.answers[k];
                // The service works the same figure, to the binary fraction.
                const double hand = toDouble(yield ? worked.answers[k] : figure);
                // The service keeps a yield as a fraction, so it is compared before the factor of
                // 100. The tolerance is relative for figures above 1 and a flat 1e-12 below that.
                EXPECT_NEAR(q.answers[k].right.exact, hand, 1e-12 * std::max(1.0, std::abs(hand)));
                cents.push_back(rounded(figure, 2));
                // Whole units are tried only from 1,000 up, where rounding moves a figure by at
                // most 0.05 %. Taking 12.34 to 12 would move it by nearly 3 %, so small amounts
                // and yields keep two decimals.
                whole.push_back(yield || abs(figure) < 1000 ? rounded(figure, 2) : rounded(figure, 0));
            }
            SCOPED_TRACE(q.text + " " + cents.front());
            EXPECT_EQ(checkAnswers(q, cents).verdict, Verdict::Correct) << checkAnswers(q, cents).sentence;
            EXPECT_EQ(checkAnswers(q, whole).verdict, Verdict::Correct) << checkAnswers(q, whole).sentence;
            // At 360 days `t` is 1 and the yield of the period equals the yearly one, so leaving
            // out the scaling would be no mistake.
            if (worked.periodYield && boxes.at("cboPaymentDays") != "360") {
                std::vector<std::string> notAnnualized = cents;
                notAnnualized.back() = rounded(*worked.periodYield * 100, 2);
                EXPECT_NE(checkAnswers(q, notAnnualized).answers.back().verdict, Verdict::Correct)
                    << notAnnualized.back();
            }
            ++checked;
        }
    }
    // Shows that the loops really ran: 400 scenarios must bring more than 1,000 questions.
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// One accepted answer of a quiz part: the share of the marks it earns, its number, and how far a
// typed figure may lie from that number on either side.
struct QuizAnswer {
    int percent = 0;
    double number = 0;
    double tolerance = 0;
};

// The answers of each NUMERICAL part of a question text, in order.
std::vector<std::vector<QuizAnswer>> quizParts(const std::string& html)
{
    std::vector<std::vector<QuizAnswer>> parts;
    // Matches "=253125:1#" as a full-mark answer and "~%0%250000:1#" as one worth 0 per cent, each
    // with its number and tolerance.
    const std::regex answer(R"((=|~%(\d+)%)(-?[0-9.]+):([0-9.]+)#)");
    for (std::size_t at = html.find("{1:NUMERICAL:"); at != std::string::npos;
         at = html.find("{1:NUMERICAL:", at + 1)) {
        const std::string part = html.substr(at, html.find('}', at) - at);
        std::vector<QuizAnswer> answers;
        for (auto it = std::sregex_iterator(part.begin(), part.end(), answer); it != std::sregex_iterator();
             ++it) {
            const std::smatch& m = *it;
            // The second group is empty for an answer that starts with "=", and `std::stoi` would
            // throw on it, so it is read only for the other form.
            answers.push_back({m[1] == "=" ? 100 : std::stoi(m[2]), std::stod(m[3]), std::stod(m[4])});
        }
        // A part with no readable answer is still added, which keeps the positions in line with
        // the answers worked by hand.
        parts.push_back(answers);
    }
    return parts;
}

TEST(ExactJudge, TheQuizTakesTheExactFigureAndNoWrongAnswerNearARightOne)
{
    const SheetSetup set{40, 77, std::nullopt};
    const MistakeSource mistakes = practiceMistakes();
    int number = 1;
    for (const Scenario& scenario : sheetScenarios(set)) {
        auto solved = sheetExercise(scenario, number++);
        ASSERT_TRUE(std::holds_alternative<SheetExercise>(solved));
        const SheetExercise& exercise = std::get<SheetExercise>(solved);
        const auto parts = quizParts(clozeQuestionHtml(exercise, mistakes));
        // Runs on across all questions of the exercise, since the parts form one list in the order
        // of questions and boxes. The check after the loops makes sure that no part is left over.
        std::size_t p = 0;
        for (int question = 0; question < questionCount(scenario.mode); ++question) {
            const Worked worked = workByHand(scenario.mode, question, exercise.solution.entered.boxes);
            for (std::size_t k = 0; k < worked.answers.size(); ++k, ++p) {
                ASSERT_LT(p, parts.size());
                const bool yield = k == 1;
                const double exact = toDouble(yield ? Exact(worked.answers[k] * 100) : worked.answers[k]);
                std::vector<QuizAnswer> rights, wrongs;
                // Anything below full marks goes with the wrong answers, so an answer with part
                // marks would fail the check for 0 per cent below.
                for (const QuizAnswer& a : parts[p]) (a.percent == 100 ? rights : wrongs).push_back(a);
                const auto near = [](double value, const QuizAnswer& a) {
                    // The edge of the band counts as inside, and the tiny extra factor keeps a
                    // figure exactly on it from falling out through rounding in binary.
                    return std::abs(value - a.number) <= a.tolerance * (1 + 1e-9);
                };
                EXPECT_TRUE(std::ranges::any_of(rights, [&](const QuizAnswer& a) { return near(exact, a); }))
                    << exact << " in exercise " << exercise.number;
                for (const QuizAnswer& wrong : wrongs) {
                    EXPECT_EQ(wrong.percent, 0);
                    // If a wrong answer's number lay within the band of a right one, a student who
                    // made that mistake could be given full marks.
                    EXPECT_FALSE(std::ranges::any_of(
                        rights, [&](const QuizAnswer& a) { return near(wrong.number, a); }))
                        << wrong.number << " in exercise " << exercise.number;
                }
            }
        }
        EXPECT_EQ(p, parts.size());
    }
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// The window refuses a quote of zero, but the steps never rely on that: a
// way that would divide by one gives no figure, in any question.
TEST(ExactJudge, AWayThatWouldDivideByZeroGivesNoFigure)
{
    // Two quotes are zero; the rest are the start-up figures as exact fractions, such as 99/200
    // for 0.495 and 1/20 for 5 %.
    const ExactInputs in{500000, 0, Exact(99, 200), 0, Exact(1, 20), Exact(1, 10), 90};
    for (const Mode mode : {Mode::Traders, Mode::Treasurers}) {
        for (int question = 0; question < questionCount(mode); ++question) {
            EXPECT_TRUE(
                workExactly(mode, question, in, {InputChange::none, StepShape::quoteInverted}).empty());
            EXPECT_TRUE(workExactly(mode, question, in, {InputChange::forwardFromSpot}).empty());
            // The plain way must still give figures from the same inputs, which shows that the
            // empty results above come from the way chosen and not from the zeros alone.
            EXPECT_FALSE(workExactly(mode, question, in).empty());
        }
    }
}

}  // namespace
}  // namespace cambrel
