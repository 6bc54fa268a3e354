// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "service/answer_reading.h"
#include "service/exercise.h"
#include "tests/data/worked_examples.h"

namespace cambrel {
namespace {

// Runs solve() on whole scenarios and compares the Solution with tables of worked examples and
// with literal captions. A row's parameters are typed one by one over the start scenario, which is
// then solved in one go; the helpers pick out the question under test by its label and compare its
// captions and its list of shown controls. The tests after the tables pin the numeric answers, the
// question texts and how a caption is read as a number. Everything is solved as of one fixed date,
// because that date is printed in the expected texts.
constexpr CalendarDate today{1997, 4, 24};

// On a refused scenario the entry error's message is recorded first; std::get then throws
// bad_variant_access, which ends the test, so no caller goes on with a missing Solution.
Solution solved(const Scenario& scenario)
{
    auto result = solve(scenario, today);
    if (auto* error = std::get_if<EntryError>(&result)) ADD_FAILURE() << error->message();
    return std::get<Solution>(std::move(result));
}

// ---- The worked examples ---------------------------------------------------

// A parameter of the table in the scenario: the days, a country by the
// letter pressed in its list, or a text box by its object name.
void enter(Scenario& s, std::string_view entry)
{
    const auto [name, value] = testing::parameterOf(entry);
    if (name == "days") {
        s.days = value;
    } else if (name == "exporter" || name == "importer") {
        (name == "exporter" ? s.exporter : s.importer) = testing::countryByLetter(value).name;
    } else {
        const auto& fields = scenarioFields();
        const auto* field = std::find_if(fields.begin(), fields.end(),
                                         [&](const FieldInfo& f) { return objectName(f.control) == name; });
        // The assertion returns from enter() alone: it keeps the end iterator from being
        // dereferenced below, but workedScenario() still applies the remaining parameters and the
        // row is solved without this one.
        ASSERT_NE(field, fields.end()) << entry;
        s.*field->member = value;
    }
}

// Parameters are applied in the order given, so a later entry for the same box replaces an earlier
// one. A box that no entry names keeps its start value.
Scenario workedScenario(int question, const std::vector<std::string_view>& parameters)
{
    Scenario s = startScenario(today);
    s.mode = testing::modeOfQuestion(question);
    for (std::string_view p : parameters) enter(s, p);
    return s;
}

// A name can have an entry in `captions` and still be absent from `shown`; the off-screen checks
// depend on that difference.
bool isShown(const QuestionSolution& question, const std::string& name)
{
    return std::find(question.shown.begin(), question.shown.end(), name) != question.shown.end();
}

// The caption a check names, as the service gives it: the mode's problem,
// the question's own label or a label of the panel, which must then be on
// show (or off it, when `shown` is false).
void expectCaptions(const Solution& solution, int questionLabel, const std::vector<std::string_view>& entries,
                    bool shown = true)
{
    // Labels carry on from one mode to the next, while `questions` is indexed from 0, so the
    // mode's first label is taken off: with a first label of 4, label 5 would be index 1. A label
    // below the first wraps to a huge index, and at() throws instead of reading out of bounds.
    const int first = modeRow(solution.mode).firstQuestion;
    const QuestionSolution& question = solution.questions.at(static_cast<std::size_t>(questionLabel - first));
    for (const testing::CaptionCheck& check : testing::captionChecks(entries)) {
        std::string caption;
        // The problem and the question's own text are separate members of the solution, not
        // entries of `captions`, so these two branches ignore `shown`.
        if (Control(check.label) == Control(modeRow(solution.mode).problem)) {
            caption = solution.problem;
        } else if (Control(check.label) == Control(ctl::lblQuestion(questionLabel))) {
            caption = question.text;
        } else {
            const auto it = question.captions.find(check.name);
            ASSERT_NE(it, question.captions.end()) << check.name << " is no caption of the panel";
            EXPECT_EQ(isShown(question, check.name), shown) << check.name;
            caption = it->second;
        }
        EXPECT_TRUE(testing::passes(check, caption)) << check.name << (check.exact ? " is " : " holds ")
                                                     << "'" << check.text << "', not '" << caption << "'";
    }
}

// An empty answer in the table is a check too: lblAnswer must then be off the panel.
void expectAnswer(const Solution& solution, int questionLabel, std::string_view answer)
{
    const int first = modeRow(solution.mode).firstQuestion;
    const QuestionSolution& question = solution.questions.at(static_cast<std::size_t>(questionLabel - first));
    EXPECT_EQ(isShown(question, "lblAnswer"), !answer.empty());
    if (!answer.empty()) {
        EXPECT_EQ(question.captions.at("lblAnswer"), answer);
    }
}

class WorkedExamples : public ::testing::TestWithParam<testing::WorkedSolution> {};

TEST_P(WorkedExamples, ServiceShowsThePanelOfTheRun)
{
    const testing::WorkedSolution& row = GetParam();
    const Solution solution = solved(workedScenario(row.question, row.parameters));
    // Checked first, so that a solution with too few questions fails here with both counts and not
    // as an exception from at() in the helpers.
    ASSERT_EQ(solution.questions.size(), static_cast<std::size_t>(questionCount(solution.mode)));
    expectAnswer(solution, row.question, row.answer);
    expectCaptions(solution, row.question, row.captions);
    expectCaptions(solution, row.question, row.offScreen, false);
}

// GoogleTest needs unique parameter names made of letters, digits and underscores, hence the pass
// through testName().
INSTANTIATE_TEST_SUITE_P(Table, WorkedExamples, ::testing::ValuesIn(testing::workedSolutions()),
                         [](const auto& row) { return testing::testName(row.param.name); });

// An edit the window makes while a solution is on show gives the figures of
// the scenario with that parameter.
class WorkedEdits : public ::testing::TestWithParam<testing::WorkedEdit> {};

TEST_P(WorkedEdits, ServiceGivesTheFiguresOfTheEditedScenario)
{
    const testing::WorkedEdit& row = GetParam();
    // The edit is the only parameter put over the start scenario, and it is solved afresh; no
    // window is involved.
    const Solution solution = solved(workedScenario(row.question, {row.parameter}));
    expectAnswer(solution, row.question, row.answer);
    expectCaptions(solution, row.question, row.captions);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedEdits, ::testing::ValuesIn(testing::workedEdits()),
                         [](const auto& row) { return testing::testName(row.param.name); });

TEST(Solve, AnswersAreTheShownAmountsAsNumbers)
{
    const Solution traders = solved(startScenario(today));
    // The first figure can be followed by hand: 500,000 US$s at a spot rate of 0.5 are 250,000
    // Pounds, and 90 of 360 days at 0.05 add 3,125.
    const std::vector<std::pair<std::string, double>> netCosts{{"253,125 Pounds", 253125},
                                                               {"251,812 Pounds", 251812},
                                                               {"243,812 Pounds", 243812},
                                                               {"244,406 Pounds", 244406}};
    for (std::size_t q = 0; q < 4; ++q) {
        ASSERT_EQ(traders.questions[q].answers.size(), 1u);
        EXPECT_EQ(traders.questions[q].answers[0],
                  (Answer{"netCost", netCosts[q].second, netCosts[q].first}));
    }

    Scenario s = startScenario(today);
    s.mode = Mode::Treasurers;
    s.forward = "0.51";  // covering abroad loses
    const Solution treasurers = solved(s);
    EXPECT_EQ(treasurers.questions[0].answers, (std::vector<Answer>{{"interest", 12500, "12,500.00 US$s"},
                                                                    {"annualizedYield", 0.1, "10.00%"}}));
    // The numbers carry the caption's rounding: -3,676 / 500,000 * 4 is -0.029408, but the answer
    // expected is -0.0294, as in "-2.94%".
    EXPECT_EQ(treasurers.questions[1].answers, (std::vector<Answer>{{"netGain", -3676, "-3,676 US$s"},
                                                                    {"annualizedYield", -0.0294, "-2.94%"}}));
}

TEST(Solve, QuestionsComeWithTheirTextsLettersAndShownControls)
{
    const Solution s = solved(startScenario(today));
    EXPECT_EQ(
        s.problem,
        "1) A British importer takes delivery of a supply of bath towels from a US exporter on 4/24/97.  "
        "The price is 500,000 US$s due in 90 days.");
    EXPECT_EQ(s.questions[2].letter, 'c');
    EXPECT_EQ(
        s.questions[2].text,
        "c) What is his net cost in Pounds if he:\n- buys US$s on 4/24/97\n- deposits it for 90 days in "
        "US\n- buys a Forward Contract for Pounds to get his expected US$ interest gains back?");
    // Row three and the connector belong to question c alone; the arrow to every trader question.
    auto shows = [](const QuestionSolution& q, const std::string& name) {
        return std::find(q.shown.begin(), q.shown.end(), name) != q.shown.end();
    };
    EXPECT_TRUE(shows(s.questions[2], "lblProduct5"));
    EXPECT_TRUE(shows(s.questions[2], "Line1"));
    EXPECT_FALSE(shows(s.questions[3], "lblProduct5"));
    EXPECT_FALSE(shows(s.questions[0], "Line1"));
    for (const auto& q : s.questions) EXPECT_TRUE(shows(q, "LineArrow_0")) << q.letter;
    // Position 0 means the notes begin with this heading; finding it further on would fail.
    EXPECT_EQ(s.questions[0].notes.find("'Parameters' Affecting Answer:\n"), 0u);
    EXPECT_EQ(s.questions[0].notes.find('\r'), std::string::npos);
}

// The answers' numbers are read off the captions once, here, for every face.
TEST(Solve, ShownAmountsKeepTheirSignAndYieldsBecomeFractions)
{
    // The rows cover thousands separators, a sign, percentages divided by 100, a number without a
    // leading zero, and a caption with no digits at all, which reads as 0.
    const std::vector<std::pair<std::string, double>> shown{
        {"253,125 Pounds", 253125},
        {"-3,676 US$s", -3676},
        {"12,500.00 US$s", 12500},
        {"9.09%", 0.0909},
        {"-2.94%", -0.0294},
        {".50", 0.5},
        {" Pounds", 0},
        {"-0 Yens", 0},
    };
    for (const auto& [caption, value] : shown) {
        EXPECT_DOUBLE_EQ(shownAmount(caption), value) << caption;
        // Negative zero equals zero, so the comparison above would let "-0 Yens" through as -0.0;
        // only the sign bit tells them apart.
        EXPECT_FALSE(std::signbit(shownAmount(caption)) && value == 0) << caption;
    }
}

}  // namespace
}  // namespace cambrel
