// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "core/numbers.h"
#include "service/exercise.h"
#include "service/generator.h"

namespace cambrel {
namespace {

constexpr CalendarDate today{2026, 12, 20};

// Fixed for seed 42: any change of the engine or of the mapping shows here.
TEST(Generator, SeedFortyTwoGivesTheseScenarios)
{
    const auto scenarios = generateScenarios(42, 2, std::nullopt);
    ASSERT_EQ(scenarios.size(), 2u);
    EXPECT_EQ(scenarios[0], (Scenario{Mode::Traders, "8/24/98", "60", "1.514", "1.494", "1.517", "5000000",
                                      "Sweden", "Austria", "0.0875", "0.06"}));
    EXPECT_EQ(scenarios[1], (Scenario{Mode::Treasurers, "12/24/98", "180", "0.04955", "0.04726", "0.04754",
                                      "4000000", "Austria", "Britain", "0.115", "0.025"}));
    EXPECT_EQ(generateScenarios(42, 2, std::nullopt), scenarios);
    EXPECT_NE(generateScenarios(43, 2, std::nullopt), scenarios);
}

TEST(Generator, ModeIsTheOneAskedFor)
{
    for (const Scenario& s : generateScenarios(5, 6, Mode::Treasurers)) EXPECT_EQ(s.mode, Mode::Treasurers);
}

// Every scenario enters as typed, with no fallback and no message; the
// rates lie in range; covering pays in some scenarios and not in others.
TEST(Generator, ScenariosAreWellPosed)
{
    int coveringPays = 0;
    int coveringLoses = 0;
    std::set<std::string> exporters;
    for (const Scenario& s : generateScenarios(2026, 300, Mode::Treasurers)) {
        auto result = solve(s, today);
        ASSERT_TRUE(std::holds_alternative<Solution>(result)) << std::get<EntryError>(result).message();
        const Solution& solution = std::get<Solution>(result);
        EXPECT_TRUE(solution.entered.messages.empty()) << s.date;
        EXPECT_EQ(solution.entered.boxes.at("txtSpot"), s.spot);
        EXPECT_EQ(solution.entered.boxes.at("txtDepositRate1"), s.importerRate);
        EXPECT_NE(s.exporter, s.importer);
        // The late 1990s, when every currency of the list was still in use.
        const CalendarDate date = readDate(s.date).value_or(CalendarDate{});
        EXPECT_GE(date.year, 1996) << s.date;
        EXPECT_LE(date.year, 1998) << s.date;
        for (const std::string& rate : {s.exporterRate, s.importerRate}) {
            const double r = readDouble(rate).value_or(-1);
            EXPECT_GE(r, 0.005) << rate;
            EXPECT_LE(r, 0.15) << rate;
        }
        const std::string price = s.price.substr(0, s.price.find_last_not_of('0') + 1);
        EXPECT_LE(price.size(), 2u) << s.price;  // a round amount
        exporters.insert(s.exporter);
        // Covered abroad against the interest at home: both outcomes occur.
        const double interestAtHome = solution.questions[0].answers[0].value;
        const double coveredGain = solution.questions[1].answers[0].value;
        ++(coveredGain > interestAtHome ? coveringPays : coveringLoses);
    }
    EXPECT_GT(coveringPays, 50);
    EXPECT_GT(coveringLoses, 50);
    EXPECT_EQ(exporters.size(), 11u);
}

}  // namespace
}  // namespace cambrel
