// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "core/numbers.h"
#include "service/chart_data.h"
#include "service/parity.h"

namespace cambrel {
namespace {

constexpr CalendarDate today{1997, 4, 24};

Scenario startIn(Mode mode)
{
    Scenario s = startScenario(today);
    s.mode = mode;
    return s;
}

ChartModel opened(const Scenario& s)
{
    auto model = ChartModel::open(s, today);
    if (auto* error = std::get_if<EntryError>(&model)) ADD_FAILURE() << error->message();
    return std::get<ChartModel>(std::move(model));
}

ChartData charted(ChartModel& model, const ChartRequest& request)
{
    auto data = model.chart(request);
    if (auto* error = std::get_if<EntryError>(&data)) ADD_FAILURE() << error->message();
    return std::get<ChartData>(std::move(data));
}

// The answers a fresh solve gives, one per chart line in the line order.
std::vector<Answer> solvedLineValues(const Scenario& s)
{
    const Solution solution = std::get<Solution>(solve(s, today));
    std::vector<Answer> values;
    if (s.mode == Mode::Traders) {
        for (const QuestionSolution& q : solution.questions) values.push_back(q.answers[0]);
    } else {
        values = {solution.questions[0].answers[1], solution.questions[1].answers[1],
                  solution.questions[1].answers[0]};
    }
    return values;
}

// At the current value every line shows the panel's own answer, and the
// first, middle and last points are the answers of a fresh solve there.
TEST(ChartData, LinesAreTheServicesAnswersInBothModesAlongEveryInput)
{
    for (Mode mode : {Mode::Traders, Mode::Treasurers}) {
        ChartModel model = opened(startIn(mode));
        const std::vector<Answer> now = solvedLineValues(startIn(mode));
        for (Field field : chartParameters()) {
            const ChartData data = charted(model, {field, std::nullopt, 11});
            const std::string name(fieldInfo(field).name);
            EXPECT_EQ(data.current.at.text, startIn(mode).*fieldInfo(field).member) << name;
            EXPECT_EQ(data.current.values, now) << name;
            ASSERT_EQ(data.lines.size(), now.size()) << name;
            for (std::size_t i : {std::size_t{0}, data.points.size() / 2, data.points.size() - 1}) {
                Scenario s = startIn(mode);
                s.*fieldInfo(field).member = data.points[i].text;
                const std::vector<Answer> there = solvedLineValues(s);
                for (std::size_t l = 0; l < data.lines.size(); ++l)
                    EXPECT_EQ(data.lines[l].values[i], there[l]) << name << " at " << data.points[i].text;
            }
        }
    }
}

TEST(ChartData, DefaultRangesAndPoints)
{
    ChartModel model = opened(startIn(Mode::Traders));
    struct Case {
        Field field;
        double low, high;
        std::string first, last;
        std::size_t points;
    };
    for (const Case& c : {Case{Field::spot, 0.25, 0.75, "0.25", "0.75", 201},
                          Case{Field::price, 250000, 750000, "250000", "750000", 201},
                          Case{Field::importerRate, 0, 0.15, "0.0001", "0.15", 201},
                          Case{Field::days, 30, 360, "30", "360", 9}}) {
        const ChartData data = charted(model, {c.field, std::nullopt, 201});
        EXPECT_DOUBLE_EQ(data.range.low, c.low) << fieldInfo(c.field).name;
        EXPECT_DOUBLE_EQ(data.range.high, c.high) << fieldInfo(c.field).name;
        ASSERT_EQ(data.points.size(), c.points) << fieldInfo(c.field).name;
        // A deposit rate of 0 is what the box's focus-loss rule makes 0.0001.
        EXPECT_EQ(data.points.front().text, c.first) << fieldInfo(c.field).name;
        EXPECT_EQ(data.points.back().text, c.last) << fieldInfo(c.field).name;
    }
    Scenario zeroRate = startIn(Mode::Traders);
    zeroRate.exporterRate = "0";
    EXPECT_EQ(std::get<ChartRange>(defaultRange(zeroRate, Field::exporterRate)), (ChartRange{0, 0.1}));
}

// Start-up, traders, along the spot rate 0.25 to 0.75. Money-market cover c)
// costs round(500,000 x spot) - 6,188 and forward cover d) 244,406 whatever
// the spot: they meet once round(500,000 x spot) reaches 250,594, at a spot
// of 0.501187 (500,000 x 0.501187 in single precision is 250,593.51); one
// box step below, 0.5011869, gives 250,593 and c) is still the cheaper.
TEST(ChartData, StartUpCrossingOfMoneyMarketAndForwardCover)
{
    ChartModel model = opened(startIn(Mode::Traders));
    const ChartData data = charted(model, {Field::spot, std::nullopt, 201});
    std::set<std::pair<int, int>> pairs;
    for (const ChartCrossing& c : data.crossings) pairs.insert({c.first, c.second});
    // a) rises with the spot past b) and d); c) rises past b) and d).
    EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{0, 1}, {0, 3}, {1, 2}, {2, 3}}));

    const auto cd = std::find_if(data.crossings.begin(), data.crossings.end(),
                                 [](const ChartCrossing& c) { return c.first == 2 && c.second == 3; });
    ASSERT_NE(cd, data.crossings.end());
    EXPECT_EQ(cd->before.text, "0.5011869");
    EXPECT_EQ(cd->at.text, "0.501187");
    EXPECT_TRUE(cd->exact);
    EXPECT_EQ(cd->firstValue.text, "244,406 Pounds");
    EXPECT_EQ(cd->secondValue.text, "244,406 Pounds");

    // Every crossing: the lines in one order at `before`, met or swapped at
    // `at`, and no value of the box between the two.
    for (const ChartCrossing& c : data.crossings) {
        Scenario below = startIn(Mode::Traders), above = below;
        below.spot = c.before.text;
        above.spot = c.at.text;
        const auto x = solvedLineValues(below), y = solvedLineValues(above);
        const auto a = static_cast<std::size_t>(c.first), b = static_cast<std::size_t>(c.second);
        EXPECT_NE(x[a].value, x[b].value) << c.at.text;
        EXPECT_TRUE(y[a].value == y[b].value || (x[a].value < x[b].value) != (y[a].value < y[b].value))
            << c.at.text;
        EXPECT_NEAR(c.at.value - c.before.value, 1e-7, 1e-12) << c.at.text;
    }
    // The current value is back in every exercise after the bisections.
    EXPECT_EQ(data.current.values, solvedLineValues(startIn(Mode::Traders)));
}

// Money-market and forward cover meet at a spot of 0.501187 (above): with
// that spot at either end of the range the meeting is still reported, at
// that end, and nowhere else.
TEST(ChartData, MeetingAtAnEndOfTheRange)
{
    ChartModel model = opened(startIn(Mode::Traders));
    for (const ChartRange range : {ChartRange{0.501187, 0.6}, ChartRange{0.45, 0.501187}}) {
        const ChartData data = charted(model, {Field::spot, range, 101});
        std::vector<ChartCrossing> cd;
        std::copy_if(data.crossings.begin(), data.crossings.end(), std::back_inserter(cd),
                     [](const ChartCrossing& c) { return c.first == 2 && c.second == 3; });
        ASSERT_EQ(cd.size(), 1u) << range.low;
        EXPECT_TRUE(cd[0].exact);
        EXPECT_EQ(cd[0].at.text, "0.501187");
        EXPECT_EQ(cd[0].firstValue.text, "244,406 Pounds");
        EXPECT_EQ(cd[0].secondValue, cd[0].firstValue);
        const std::string sentence =
            "Money-market cover and forward cover meet at a spot rate of 0.501187: 244,406 Pounds.";
        const auto sentences = chartSentences(data);
        EXPECT_NE(std::find(sentences.begin(), sentences.end(), sentence), sentences.end()) << range.low;
    }
}

// Treasurers along the forward rate: the covered yield abroad falls to the
// 10 % of home near the parity forward 0.4939024, and the parity forward is
// marked on this axis only.
TEST(ChartData, TreasurerYieldsCrossNearTheParityForward)
{
    ChartModel model = opened(startIn(Mode::Treasurers));
    const ChartData data = charted(model, {Field::forward, ChartRange{0.45, 0.55}, 101});
    ASSERT_TRUE(data.parityForward.has_value());
    EXPECT_NEAR(*data.parityForward, 0.5 * 1.0125 / 1.025, 1e-15);
    ASSERT_EQ(data.crossings.size(), 1u);
    EXPECT_EQ(data.crossings[0].first, 0);
    EXPECT_EQ(data.crossings[0].second, 1);
    // Yields show to a hundredth of a percent: they meet within 0.0001 of it.
    EXPECT_NEAR(data.crossings[0].at.value, *data.parityForward, 1e-4);
    EXPECT_EQ(data.lines[2].axis, 1);
    EXPECT_FALSE(charted(model, {Field::spot, std::nullopt, 5}).parityForward.has_value());
}

TEST(ChartData, FollowingTheWindowGivesWhatAFreshModelGives)
{
    ChartModel model = opened(startIn(Mode::Traders));
    Scenario next = startIn(Mode::Traders);
    next.importerRate = "0.07";
    next.days = "180";
    for (Mode mode : {Mode::Traders, Mode::Treasurers}) {
        next.mode = mode;
        ASSERT_FALSE(model.follow(next).has_value());
        ChartModel fresh = opened(next);
        const ChartData a = charted(model, {Field::spot, std::nullopt, 21});
        const ChartData b = charted(fresh, {Field::spot, std::nullopt, 21});
        EXPECT_EQ(a.current.values, b.current.values);
        EXPECT_EQ(a.current.values, solvedLineValues(next));
        for (std::size_t l = 0; l < a.lines.size(); ++l) EXPECT_EQ(a.lines[l].values, b.lines[l].values);
    }
}

TEST(ChartData, RangeBoxesRefuseWhatTheInputCannotTake)
{
    struct Case {
        std::string_view name;
        Field field;
        std::string low, high, refusal;
    };
    for (const Case& c : {
             Case{"low not below high", Field::spot, "0.6", "0.5", "The low end must be below the high end."},
             Case{"equal ends", Field::forward, "0.5", "0.5", "The low end must be below the high end."},
             Case{"zero spot", Field::spot, "0", "1",
                  "The low end cannot be zero: the spot box does not take zero."},
             Case{"zero price", Field::price, "0", "10",
                  "The low end cannot be zero: the price box does not take zero."},
             Case{"not a number", Field::expectedSpot, "0.5", "abc", "The high end 'abc' is not a number."},
             Case{"too long", Field::price, "1", "12345678901",
                  "The high end 12345678901 is too long for the price box."},
             Case{"no days", Field::days, "370", "400", "No payment days lie between the two ends."},
         }) {
        const auto result = readRange(c.field, c.low, c.high);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
        EXPECT_EQ(std::get<std::string>(result), c.refusal) << c.name;
    }
    EXPECT_EQ(std::get<ChartRange>(readRange(Field::exporterRate, "0", "0.2")), (ChartRange{0, 0.2}));
    EXPECT_EQ(std::get<ChartRange>(readRange(Field::days, "45", "200")), (ChartRange{45, 200}));
}

TEST(ChartData, TextAlternativeReadsInputRangeValuesAndCrossings)
{
    ChartModel model = opened(startIn(Mode::Traders));
    const ChartData data = charted(model, {Field::spot, std::nullopt, 201});
    const auto sentences = chartSentences(data);
    ASSERT_EQ(sentences.size(), 2 + data.crossings.size());
    EXPECT_EQ(sentences[0],
              "Net cost against the spot rate, from 0.25 to 0.75 (201 points): Pay today, Wait, pay "
              "at the expected spot, Money-market cover and Forward cover.");
    EXPECT_EQ(sentences[1],
              "At the current spot rate of 0.5: Pay today 253,125 Pounds; Wait, pay at the expected "
              "spot 251,812 Pounds; Money-market cover 243,812 Pounds; Forward cover 244,406 Pounds.");
    EXPECT_NE(
        std::find(sentences.begin(), sentences.end(),
                  "Money-market cover and forward cover meet at a spot rate of 0.501187: 244,406 Pounds."),
        sentences.end());

    const ChartData days = charted(model, {Field::days, std::nullopt, 0});
    for (const std::string& s : chartSentences(days)) {
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        EXPECT_EQ(s.find("e+"), std::string::npos) << s;
    }
}

}  // namespace
}  // namespace cambrel
