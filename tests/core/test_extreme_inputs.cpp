// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <regex>

#include "core/numbers.h"
#include "core/trader_run.h"
#include "core/treasurer_run.h"
#include "scenario_fixture.h"

namespace cambrel {
namespace {

using testing::ScenarioFixture;

// The largest and smallest texts the boxes accept (nine characters for the
// rates and the price, six for the deposit rates), rates typed as
// percentages, zero deposit rates and tiny amounts.
struct Extreme {
    std::string name;
    std::string price, spot, forward, expectedSpot, rate1, rate2;
};

void PrintTo(const Extreme& e, std::ostream* os)
{
    *os << e.name;
}

// Every figure a caption shows: digits grouped by "," with an optional
// point and decimals, an optional sign, an optional "%"; or no figure at all.
bool isWellFormedFigure(const std::string& figure)
{
    static const std::regex form{R"(-?(\d{1,3}(,\d{3})*)?(\.\d+)?%?|-?\d+(\.\d+)?%?)"};
    return std::regex_match(figure, form);
}

// The figure of a caption: what stands before its first blank (the unit
// words follow the figure after a blank).
std::string figureOf(const std::string& caption)
{
    return caption.substr(0, caption.find(' '));
}

class ExtremeInput : public ::testing::TestWithParam<Extreme> {};

TEST_P(ExtremeInput, EveryQuestionShowsOnlyWellFormedFigures)
{
    const Extreme& e = GetParam();
    const ControlList figures{ctl::lblPrice,    ctl::lblProduct1, ctl::lblProduct2, ctl::lblProduct3,
                              ctl::lblProduct4, ctl::lblProduct5, ctl::lblTop,      ctl::lblBottom,
                              ctl::lblAnswer,   ctl::lblDeposit,  ctl::lblRate};
    for (int question = 0; question < 6; ++question) {
        for (int days : {30, 360}) {
            ScenarioFixture f;
            f.controls.setText(ctl::txtPrice, e.price);
            f.controls.setText(ctl::txtSpot, e.spot);
            f.controls.setText(ctl::txtForward, e.forward);
            f.controls.setText(ctl::txtExSpot, e.expectedSpot);
            f.controls.setText(ctl::txtDepositRate1, e.rate1);
            f.controls.setText(ctl::txtDepositRate2, e.rate2);
            f.setDays(days);
            f.showQuestion(question);
            if (question < 4) {
                runTraderFormat(f.controls, f.state);
            } else {
                runTreasurerFormat(f.controls, f.state);
            }
            // Treasurer question a) answers in lblProduct3, the others in lblAnswer.
            const LabelRef answer = question == 4 ? ctl::lblProduct3 : ctl::lblAnswer;
            ASSERT_NE(f.cap(answer).rfind("lbl", 0), 0U) << "question " << question << " wrote no answer";
            for (Control label : figures) {
                const std::string caption = f.controls.caption(label);
                // Design-time captions, unit words and "360/ N" hold no figure.
                if (!caption.empty() && std::isalpha(static_cast<unsigned char>(caption.front()))) continue;
                if (caption.rfind("360/", 0) == 0) continue;
                EXPECT_TRUE(isWellFormedFigure(figureOf(caption)))
                    << objectName(label) << " = '" << caption << "', question " << question << ", " << days
                    << " days";
            }
            for (const std::string& text :
                 {f.cap(ctl::lblCaption), f.cap(ctl::lblProblem(0)), f.cap(ctl::lblProblem(1))}) {
                EXPECT_EQ(text.find("nan"), std::string::npos) << text;
                EXPECT_EQ(text.find("inf"), std::string::npos) << text;
                EXPECT_FALSE(std::regex_search(text, std::regex(R"(\d[eE][-+]?\d)"))) << text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExtremeInput,
    ::testing::Values(
        Extreme{"nine_nines", "999999999", "999999999", "999999999", "999999999", "999999", "999999"},
        Extreme{"smallest", "0.0000001", "0.0000001", "0.0000001", "0.0000001", "0.0001", "0.0001"},
        Extreme{"huge_price_tiny_rates", "999999999", "0.0000001", "0.0000001", "0.0000001", "0.0001",
                "0.0001"},
        Extreme{"tiny_price_huge_rates", "0.0000001", "999999999", "999999999", "999999999", "999999",
                "999999"},
        Extreme{"rates_as_percentages", "500000", "0.5", "0.495", "0.51", "5", "10"},
        Extreme{"zero_deposit_rates", "500000", "0.5", "0.495", "0.51", "0.00", "0"},
        Extreme{"price_below_half_a_unit", "0.4", "0.5", "0.495", "0.51", "0.05", "0.1"}),
    [](const auto& row) { return row.param.name; });

TEST(ExtremeInput, NineNinesKeepEveryDigit)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtPrice, "999999999");
    f.controls.setText(ctl::txtSpot, "999999999");
    f.showQuestion(0);
    runTraderFormat(f.controls, f.state);
    // 999,999,999 is 1e9 in single precision; times 1e9 is 1e18, written out.
    EXPECT_EQ(f.cap(ctl::lblPrice), "999,999,999");
    EXPECT_EQ(f.cap(ctl::lblProduct2), "999,999,984,306,749,440");
    EXPECT_EQ(formatCurrency(f.cap(ctl::lblProduct2)), 999999984306749440.0F);
}

TEST(ExtremeInput, AmountsBelowHalfAUnitShowAsEmptyFiguresAndReadBackAsZero)
{
    ScenarioFixture f;
    f.controls.setText(ctl::txtPrice, "0.4");
    f.showQuestion(3);
    runTraderFormat(f.controls, f.state);
    EXPECT_EQ(f.cap(ctl::lblPrice), "");
    EXPECT_EQ(f.cap(ctl::lblProduct1), " Pounds");
    EXPECT_EQ(f.cap(ctl::lblTop), "");
    EXPECT_EQ(f.cap(ctl::lblAnswer), " Pounds");
}

}  // namespace
}  // namespace cambrel
