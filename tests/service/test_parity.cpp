// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "service/parity.h"

namespace cambrel {
namespace {

// Compares covered interest arbitrage as computed from a scenario with results worked out by hand.
// Three scenarios put the forward rate above, below and at parity, which decides the currency to
// borrow or that nothing is earned. The figures are checked first, then the sentences built from
// them. A last table spoils one box at a time and expects an error that names it.
constexpr CalendarDate today{1997, 4, 24};

Parity parityFor(const Scenario& s)
{
    auto result = parityOf(s);
    // Reports the entry error before std::get throws on it, so the failure names the box and not
    // just a wrong variant.
    if (auto* error = std::get_if<EntryError>(&result)) ADD_FAILURE() << error->message();
    return std::get<Parity>(result);
}

// Start-up: spot 0.5 Pounds per US$, forward 0.495, British (importer's)
// rate 5 %, US (exporter's) rate 10 %, 90 days, 500,000 US$.
//   parity forward  0.5 x (1 + 0.05/4) / (1 + 0.1/4) = 0.5 x 1.0125 / 1.025 = 0.49390243902...
//   premium         (0.495 - 0.5) / 0.5 x 4 = -4 % (a discount on the US$)
//   differential    0.05 - 0.1 = -5 %
// The forward is above parity: borrow 250,000 Pounds (repay 253,125), buy
// 500,000 US$, deposit them to 512,500 US$, sell those forward at 0.495 for
// 253,687.50 Pounds: 562.50 Pounds profit.
TEST(Parity, StartUpScenarioWorkedByHand)
{
    const Parity p = parityFor(startScenario(today));
    EXPECT_NEAR(p.parityForward, 0.5 * 1.0125 / 1.025, 1e-15);
    EXPECT_NEAR(p.forwardPremium, -0.04, 1e-14);
    EXPECT_NEAR(p.interestDifferential, -0.05, 1e-15);
    EXPECT_TRUE(p.pays);
    EXPECT_TRUE(p.borrowImporterCurrency);
    // The amounts follow the money in order: borrowed, repaid, converted, deposited, sold forward.
    // Profit is the last minus the repayment, both in the borrowed currency.
    EXPECT_NEAR(p.borrowed, 250000, 1e-9);
    EXPECT_NEAR(p.repaid, 253125, 1e-9);
    EXPECT_NEAR(p.converted, 500000, 1e-9);
    EXPECT_NEAR(p.deposited, 512500, 1e-9);
    EXPECT_NEAR(p.soldForward, 253687.5, 1e-9);
    EXPECT_NEAR(p.profit, 562.5, 1e-9);

    // The sentences round the figures: the parity rate to seven significant digits, money to the
    // cent. A negative premium is worded as a discount without its sign, while the differential
    // keeps its minus.
    const std::vector<std::string> expected{
        "Parity forward rate: 0.4939024 Pounds per US$; forward rate typed: 0.495 Pounds per US$.",
        "The US$ is at a forward discount of 4.00% a year; the interest differential (British rate minus US "
        "rate) is -5.00%.",
        "Covered interest arbitrage pays at these rates: the forward rate is above parity.",
        "1. Borrow 250,000.00 Pounds at the British rate of 5.00% for 90 days; repay 253,125.00 Pounds.",
        "2. Convert them at the spot rate of 0.5 into 500,000.00 US$s.",
        "3. Deposit them at the US rate of 10.00% for 90 days: 512,500.00 US$s at the end.",
        "4. Sell the 512,500.00 US$s forward today at 0.495 for 253,687.50 Pounds.",
        "Profit: 562.50 Pounds, once the loan is repaid."};
    EXPECT_EQ(parityLines(p), expected);
    EXPECT_EQ(paritySummary(p), "Parity forward rate 0.4939024; covered arbitrage pays.");
}

// Below parity the other way round: borrow 500,000 US$ at 10 % (repay
// 512,500), buy 250,000 Pounds, deposit them at 5 % to 253,125, sell those
// forward at 0.49: 253,125 / 0.49 = 516,581.63 US$, a profit of 4,081.63 US$.
TEST(Parity, ForwardBelowParityBorrowsTheExportersCurrency)
{
    Scenario s = startScenario(today);
    // Parity stays at about 0.4939 because the forward rate has no part in it, so this one change
    // puts the forward below it and turns the direction round.
    s.forward = "0.49";
    const Parity p = parityFor(s);
    EXPECT_TRUE(p.pays);
    EXPECT_FALSE(p.borrowImporterCurrency);
    EXPECT_NEAR(p.soldForward, 253125 / 0.49, 1e-9);
    EXPECT_NEAR(p.profit, 253125 / 0.49 - 512500, 1e-9);
    const auto lines = parityLines(p);
    // Three lines on the rates and the verdict, four steps and the profit; the count guards the
    // indexes below.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "Covered interest arbitrage pays at these rates: the forward rate is below parity.");
    EXPECT_EQ(lines[3],
              "1. Borrow 500,000.00 US$s at the US rate of 10.00% for 90 days; repay 512,500.00 US$s.");
    EXPECT_EQ(lines[4], "2. Convert them at the spot rate of 0.5 into 250,000.00 Pounds.");
    EXPECT_EQ(lines[5],
              "3. Deposit them at the British rate of 5.00% for 90 days: 253,125.00 Pounds at the end.");
    EXPECT_EQ(lines[6], "4. Sell the 253,125.00 Pounds forward today at 0.49 for 516,581.63 US$s.");
    EXPECT_EQ(lines[7], "Profit: 4,081.63 US$s, once the loan is repaid.");
}

// Equal rates and the forward at spot: parity exactly, nothing to earn.
// A cent on 500,000 US$ needs the forward 0.01 / 506,250 above 0.5, or
// 0.5 x 506,250 / 506,250.01 below.
TEST(Parity, AtParityItDoesNotPayAndSaysHowFarTheForwardMustMove)
{
    Scenario s = startScenario(today);
    s.forward = "0.5";
    // With both deposit rates at 5 % the two growth factors cancel, so parity equals the spot rate
    // of 0.5.
    s.exporterRate = "0.05";
    const Parity p = parityFor(s);
    EXPECT_DOUBLE_EQ(p.parityForward, 0.5);
    EXPECT_FALSE(p.pays);
    // 506,250 is 500,000 US$ with 90 days' interest, 500,000 x 1.0125. The cent is one of the
    // borrowed currency: Pounds above parity, US$ below, hence the two different formulas.
    // Neighbouring doubles just above 0.5 lie about 1.1e-16 apart, so the upper limit has to match
    // to the last bit.
    EXPECT_NEAR(p.payingAbove, 0.5 + 0.01 / 506250, 1e-16);
    EXPECT_NEAR(p.payingBelow, 0.5 * 506250 / 506250.01, 1e-16);
    const auto lines = parityLines(p);
    // Without a profit the steps are left out, and one line on the distance to a paying forward
    // rate takes their place.
    ASSERT_EQ(lines.size(), 4u);
    // A premium of exactly zero is worded as a premium, not as a discount.
    EXPECT_EQ(lines[1],
              "The US$ is at a forward premium of 0.00% a year; the interest differential (British rate "
              "minus US rate) is 0.00%.");
    EXPECT_EQ(lines[2],
              "Covered interest arbitrage does not pay at these rates: the forward rate is at parity.");
    EXPECT_EQ(lines[3],
              "The forward rate would have to rise above 0.50000002 (by 0.00000001975309) or fall below "
              "0.4999999901 (by 0.000000009876543) to earn a cent on 500,000.00 US$s.");
    EXPECT_EQ(paritySummary(p), "Parity forward rate 0.5; covered arbitrage does not pay.");
}

TEST(Parity, BoxesThatHoldNoUsableNumberAreNamed)
{
    struct Case {
        std::string_view name;
        Field field;
        std::string text;
        std::string errorField;
    };
    // The cases cover text that is no number, an empty box, a lone point and a zero, which can be
    // read but is no usable forward rate.
    for (const Case& c : {Case{"two points", Field::spot, "0.5.1", "spot"},
                          Case{"zero forward", Field::forward, "0", "forward"},
                          Case{"empty price", Field::price, "", "price"},
                          Case{"no rate", Field::importerRate, ".", "importerRate"},
                          Case{"not an item", Field::days, "abc", "days"}}) {
        // A fresh scenario for each case keeps the other boxes valid, so the error can come from
        // the changed box alone.
        Scenario s = startScenario(today);
        s.*fieldInfo(c.field).member = c.text;
        const auto result = parityOf(s);
        // Must hold before the error is taken out, since std::get would throw on a solved result.
        ASSERT_TRUE(std::holds_alternative<EntryError>(result)) << c.name;
        EXPECT_EQ(std::get<EntryError>(result).field, c.errorField) << c.name;
    }
}

}  // namespace
}  // namespace cambrel
