// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "service/answer_reading.h"
#include "service/exercise.h"
#include "trader_examples.h"
#include "treasurer_examples.h"

namespace cambrel {
namespace {

constexpr CalendarDate today{1997, 4, 24};

std::string withPlainBreaks(std::string text)
{
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

Solution solved(const Scenario& scenario)
{
    auto result = solve(scenario, today);
    if (auto* error = std::get_if<EntryError>(&result)) ADD_FAILURE() << error->message();
    return std::get<Solution>(std::move(result));
}

void expectCaptions(const QuestionSolution& question, const testing::Captions& expected)
{
    for (const auto& [label, text] : expected) {
        const auto it = question.captions.find(objectName(label));
        ASSERT_NE(it, question.captions.end()) << objectName(label);
        EXPECT_EQ(it->second, withPlainBreaks(text)) << objectName(label);
    }
}

class TraderExamples : public ::testing::TestWithParam<testing::TraderExample> {};

TEST_P(TraderExamples, ServiceShowsThePanelOfTheRun)
{
    Scenario s = startScenario(today);
    s.days = std::to_string(GetParam().days);
    const Solution solution = solved(s);
    ASSERT_EQ(solution.questions.size(), 4u);
    expectCaptions(solution.questions[static_cast<std::size_t>(GetParam().question)], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, TraderExamples, ::testing::ValuesIn(testing::traderExamples()),
                         [](const auto& row) { return row.param.name; });

class TreasurerExamples : public ::testing::TestWithParam<testing::TreasurerExample> {};

TEST_P(TreasurerExamples, ServiceShowsThePanelOfTheRun)
{
    Scenario s = startScenario(today);
    s.mode = Mode::Treasurers;
    s.days = std::to_string(GetParam().days);
    s.forward = GetParam().forward;
    const Solution solution = solved(s);
    ASSERT_EQ(solution.questions.size(), 2u);
    expectCaptions(solution.questions[static_cast<std::size_t>(GetParam().question - 4)],
                   GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, TreasurerExamples, ::testing::ValuesIn(testing::treasurerExamples()),
                         [](const auto& row) { return row.param.name; });

TEST(Solve, AnswersAreTheShownAmountsAsNumbers)
{
    const Solution traders = solved(startScenario(today));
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
    EXPECT_EQ(s.questions[0].notes.find("'Parameters' Affecting Answer:\n"), 0u);
    EXPECT_EQ(s.questions[0].notes.find('\r'), std::string::npos);
}

// The answers' numbers are read off the captions once, here, for every face.
TEST(Solve, ShownAmountsKeepTheirSignAndYieldsBecomeFractions)
{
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
        EXPECT_FALSE(std::signbit(shownAmount(caption)) && value == 0) << caption;
    }
}

}  // namespace
}  // namespace cambrel
