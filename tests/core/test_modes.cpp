// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/memory_controls.h"
#include "core/modes.h"

namespace cambrel {
namespace {

TEST(Modes, NamesReadBackAndNoOtherTextIsAMode)
{
    for (const ModeRow& row : modeTable) {
        EXPECT_EQ(modeFromName(row.name), modeOf(row)) << row.name;
        EXPECT_EQ(&modeRow(modeOf(row)), &row);
    }
    for (std::string_view other : {"", "Traders", "trader", "treasurers ", "both"})
        EXPECT_EQ(modeFromName(other), std::nullopt) << other;
}

TEST(Modes, TheSelectedOptionGivesTheMode)
{
    MemoryControls controls;
    controls.selectOption(ctl::optTreasurers);
    EXPECT_EQ(selectedMode(controls), Mode::Treasurers);
    controls.selectOption(ctl::optTraders);
    EXPECT_EQ(selectedMode(controls), Mode::Traders);
}

// Every question of a mode has its own lblQuestion, and the modes share
// none; each asks at least one answer, shown in a caption of the panel.
TEST(Modes, QuestionsAndTheirAnswersAreWhereThePanelShowsThem)
{
    std::set<int> labels;
    for (const ModeRow& row : modeTable) {
        ASSERT_GT(row.questionCount(), 0) << row.name;
        for (int q = 0; q < row.questionCount(); ++q) {
            EXPECT_TRUE(labels.insert(row.firstQuestion + q).second) << row.name << " question " << q;
            EXPECT_LT(row.firstQuestion + q, ctl::lblQuestion.size);
            const AnswerPlaces places = answerPlaces(modeOf(row), q);
            ASSERT_FALSE(places.empty()) << row.name << " question " << q;
            std::set<std::string_view> whats;
            for (const AnswerPlace& place : places) {
                EXPECT_TRUE(whats.insert(place.what).second) << place.what;
                EXPECT_FALSE(place.name.empty()) << place.what;
            }
        }
    }
}

// A chart line reads an answer its question asks, on an axis with a title;
// the chart holds no axis without a line.
TEST(Modes, ChartLinesReadAnswersTheQuestionsAsk)
{
    for (const ModeRow& row : modeTable) {
        ASSERT_FALSE(row.chartLines.empty()) << row.name;
        std::set<int> axes;
        for (const ChartLineSource& line : row.chartLines) {
            ASSERT_GE(line.question, 0) << line.name;
            ASSERT_LT(line.question, row.questionCount()) << line.name;
            const AnswerPlaces places = answerPlaces(modeOf(row), line.question);
            EXPECT_GE(line.answer, 0) << line.name;
            EXPECT_LT(line.answer, static_cast<int>(places.size())) << line.name;
            ASSERT_TRUE(line.axis == 0 || line.axis == 1) << line.name;
            EXPECT_FALSE(row.chartAxes[static_cast<std::size_t>(line.axis)].title.empty()) << line.name;
            axes.insert(line.axis);
        }
        for (std::size_t a = 0; a < row.chartAxes.size(); ++a)
            EXPECT_EQ(row.chartAxes[a].title.empty(), !axes.contains(static_cast<int>(a))) << row.name;
    }
}

}  // namespace
}  // namespace cambrel
