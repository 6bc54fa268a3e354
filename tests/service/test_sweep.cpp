// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "service/sweep.h"

namespace cambrel {
namespace {

// Checks sweep(), which takes one box of a scenario through a range and returns, for each point,
// the text put in the box, the answers and any messages. One test solves every point again from
// scratch and compares; the others pin the end points, the payment days, a point at zero and the
// refusals.
constexpr CalendarDate today{1997, 4, 24};

std::vector<SweepPoint> swept(const Scenario& s, const SweepRequest& request)
{
    auto result = sweep(s, today, request);
    if (auto* error = std::get_if<EntryError>(&result)) ADD_FAILURE() << error->message();
    return std::get<std::vector<SweepPoint>>(std::move(result));
}

// At every point the live exercise gives what a fresh solve of that
// scenario gives: changing one box leaves nothing stale behind.
TEST(Sweep, EachPointAgreesWithAFreshSolve)
{
    struct Case {
        Field field;
        double from, to;
        int points;
    };
    // The days sweep asks for 0 points and must still return some, since its points are the list's
    // items and not steps of a range.
    for (const Case& c : {Case{Field::spot, 0.4, 0.6, 5}, Case{Field::exporterRate, 0.01, 0.15, 4},
                          Case{Field::price, 100000, 900000, 3}, Case{Field::days, 60, 180, 0}}) {
        SweepRequest request{c.field, c.from, c.to, c.points, {Mode::Traders, Mode::Treasurers}};
        const auto points = swept(startScenario(today), request);
        ASSERT_FALSE(points.empty());
        for (const SweepPoint& p : points) {
            // Four trader questions and two treasurer questions.
            ASSERT_EQ(p.questions.size(), 6u);
            for (Mode mode : {Mode::Traders, Mode::Treasurers}) {
                Scenario s = startScenario(today);
                s.mode = mode;
                // The fresh solve is given the point's own text, so both sides start from the same
                // rounded value.
                s.*fieldInfo(c.field).member = p.text;
                const Solution fresh = std::get<Solution>(solve(s, today));
                for (const QuestionAnswers& q : p.questions) {
                    // Letters start again at 'a' in each mode, so the mode must match before the
                    // letter can serve as an index.
                    if (q.mode != mode) continue;
                    EXPECT_EQ(q.answers, fresh.questions[static_cast<std::size_t>(q.letter - 'a')].answers)
                        << fieldInfo(c.field).name << " " << p.text << " " << q.letter;
                }
            }
        }
    }
}

TEST(Sweep, PointsRunFromEndToEndAndDaysAreTheListItems)
{
    // 201 points make 200 steps of 0.001, which puts 0.4 + 100 * 0.001 = 0.5 at index 100.
    auto points = swept(startScenario(today), {Field::spot, 0.4, 0.6, 201, {}});
    ASSERT_EQ(points.size(), 201u);
    EXPECT_EQ(points.front().text, "0.4");
    EXPECT_EQ(points[100].text, "0.5");
    EXPECT_EQ(points.back().text, "0.6");
    EXPECT_EQ(points[100].questions[0].answers[0].text, "253,125 Pounds");

    // Neither 100 nor a regular step appears: the first item inside the range is 120, and 300
    // shows that the upper end is included.
    points = swept(startScenario(today), {Field::days, 100, 300, 0, {}});
    std::vector<std::string> days;
    for (const SweepPoint& p : points) days.push_back(p.text);
    EXPECT_EQ(days, (std::vector<std::string>{"120", "180", "240", "270", "300"}));
}

TEST(Sweep, ZeroPointGetsTheFallbackAndItsMessage)
{
    // With two points the sweep is just its ends, so the message must stay with the zero and not
    // carry over to 0.5.
    const auto points = swept(startScenario(today), {Field::spot, 0, 0.5, 2, {}});
    ASSERT_EQ(points[0].messages.size(), 1u);
    EXPECT_EQ(points[0].messages[0].text, "Cannot Be Zero!");
    EXPECT_TRUE(points[1].messages.empty());
}

TEST(Sweep, RefusesWhatTheBoxRefuses)
{
    auto result = sweep(startScenario(today), today, {Field::spot, -1, 1, 3, {}});
    ASSERT_TRUE(std::holds_alternative<EntryError>(result));
    EXPECT_EQ(std::get<EntryError>(result).field, "spot");
    // A country has no numeric range, so the error names the choice of parameter, not a box.
    result = sweep(startScenario(today), today, {Field::exporter, 0, 1, 3, {}});
    ASSERT_TRUE(std::holds_alternative<EntryError>(result));
    EXPECT_EQ(std::get<EntryError>(result).field, "parameter");
}

}  // namespace
}  // namespace cambrel
