// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "trader_run.h"

#include <string>

#include "numbers.h"
#include "run_inputs.h"
#include "solution_panel.h"
#include "text_parts.h"

namespace cambrel {
namespace {

std::string grouped(float value)
{
    return formatWithPattern(value, Pattern::Grouped);
}

void writeTexts(Controls& controls, const FormState& state, const std::string& price)
{
    const std::string today = controls.text(ctl::txtTodaysDate);
    const std::string due = controls.text(ctl::txtDueDate);
    const std::string days = controls.listText(ctl::cboPaymentDays);
    const std::string& nl = state.newLine;

    controls.setCaption(ctl::lblProblem(0),
                        concatenated({"1) A ", state.importerAdjective,
                                      " importer takes delivery of a supply of bath towels from a ",
                                      state.exporterAdjective, " exporter on ", today, ".  The price is ",
                                      price, " ", state.exporterCurrency, "s due in ", days, " days."}));
    controls.setCaption(ctl::lblQuestion(0),
                        concatenated({"a) If importer pays today, what is his net cost in ",
                                      state.importerCurrency, "s (add on his lost interest)?"}));
    controls.setCaption(ctl::lblQuestion(1),
                        concatenated({"b) If he waits ", days, " days and pays at the ", due,
                                      " expected spot rate, what is his net cost in ", state.importerCurrency,
                                      "s (deduct his interest gains)?"}));
    controls.setCaption(
        ctl::lblQuestion(2),
        concatenated({"c) What is his net cost in ", state.importerCurrency, "s if he:", nl, "- buys ",
                      state.exporterCurrency, "s on ", today, nl, "- deposits it for ", days, " days in ",
                      state.exporterCountry, nl, "- buys a Forward Contract for ", state.importerCurrency,
                      "s to get his expected ", state.exporterCurrency, " interest gains back?"}));
    controls.setCaption(ctl::lblQuestion(3),
                        concatenated({"d) What is his net cost if he enters into a Forward Contract on ",
                                      today, " for delivery of ", price, " ", state.exporterCurrency, "s on ",
                                      due, " and sets the ", state.importerCurrency, "s aside in a ",
                                      state.importerAdjective, " Bank for ", days, " days until needed?"}));
}

// The notes name the parameters that drive the answer.
std::string notes(const FormState& state, const std::string& adjective, const std::string& rateLines)
{
    const std::string& nl = state.newLine;
    return concatenated({"'Parameters' Affecting Answer:", nl, "> Number of Days Before Payment is Due", nl,
                         "> Sales Price", nl, "> ", adjective, " Deposit Rate", nl, rateLines, nl,
                         traderNotesAdvice});
}

// Working values of one run; nothing survives to the next.
struct Work {
    std::string exporterPlural, importerPlural;
    float price = 0;
    float depositRate = 0;
    float annualPeriods = 0;
};

// The interest on the working price for the period, in single precision:
// (price x rate) / periods.
float interest(const Work& work)
{
    return work.price * work.depositRate / work.annualPeriods;
}

// Questions a) and d): the price bought at a rate; row 1 shows it, and its
// amount in whole units moves on to row 2 and the answer's top line.
void buyAtRate(Controls& controls, Work& work, TextBoxRef rateBox, float rate)
{
    controls.setCaption(ctl::lblRate, controls.text(rateBox) + work.importerPlural);
    controls.setCaption(ctl::lblProduct1, grouped(work.price * rate) + work.importerPlural);
    controls.setCaption(ctl::lblProduct2, grouped(work.price * rate));
    controls.setCaption(ctl::lblTop, controls.caption(ctl::lblProduct2));
    work.price = readBack(controls, ctl::lblProduct2);
}

// The answer adds or subtracts the two amounts as they are shown.
void writeAnswer(Controls& controls, const Work& work, bool add)
{
    const float top = readBack(controls, ctl::lblTop);
    const float bottom = readBack(controls, ctl::lblBottom);
    controls.setCaption(ctl::lblAnswer, grouped(add ? top + bottom : top - bottom) + work.importerPlural);
}

// Question a): pay today, adding the lost interest.
void payToday(Controls& controls, const FormState& state, const RunInputs& in, Work& work)
{
    buyAtRate(controls, work, ctl::txtSpot, in.spot);
    controls.setCaption(ctl::lblProduct3, grouped(interest(work)) + work.importerPlural);
    // Unlike the other questions, the bottom line shows the interest's plain text.
    controls.setCaption(ctl::lblBottom, plainText(interest(work)));
    controls.setCaption(ctl::lblOperator6, "+");
    writeAnswer(controls, work, true);
    controls.setCaption(ctl::lblCaption, notes(state, state.importerAdjective, "> Spot Rate"));
}

// Question b): wait and pay at the expected spot rate, deducting the interest gains.
void payLater(Controls& controls, const FormState& state, const RunInputs& in, Work& work)
{
    controls.setCaption(ctl::lblRate, controls.text(ctl::txtExSpot) + work.importerPlural);
    controls.setCaption(ctl::lblProduct2, grouped(work.price * in.expectedSpot));
    controls.setCaption(ctl::lblProduct1, controls.caption(ctl::lblProduct2) + work.importerPlural);
    controls.setCaption(ctl::lblTop, grouped(work.price * in.expectedSpot));
    work.price = readBack(controls, ctl::lblProduct1);
    controls.setCaption(ctl::lblProduct3, grouped(interest(work)) + work.importerPlural);
    controls.setCaption(ctl::lblBottom, grouped(interest(work)));
    writeAnswer(controls, work, false);
    controls.setCaption(ctl::lblCaption, notes(state, state.importerAdjective, "> Expected Spot Rate"));
}

// Question c): buy today, deposit abroad and sell the interest forward.
void moneyMarketCover(Controls& controls, const FormState& state, const RunInputs& in, Work& work)
{
    setShown(controls, solutionRowThree, true);
    controls.show(rowThreeConnector);
    work.depositRate = in.depositRate2;
    controls.setCaption(ctl::lblDeposit, plainText(work.depositRate));
    controls.setCaption(ctl::lblProduct2, controls.caption(ctl::lblPrice));
    controls.setCaption(ctl::lblRate, controls.text(ctl::txtSpot) + work.importerPlural);
    controls.setCaption(ctl::lblProduct4, grouped(interest(work)));
    controls.setCaption(ctl::lblProduct3, controls.caption(ctl::lblProduct4) + work.exporterPlural);
    controls.setCaption(ctl::lblProduct1, grouped(work.price * in.spot) + work.importerPlural);
    controls.setCaption(ctl::lblTop, grouped(work.price * in.spot));
    controls.setCaption(ctl::lblRate3, controls.text(ctl::txtForward) + work.importerPlural);
    // The interest sold forward comes from the unrounded values, not from lblProduct4.
    controls.setCaption(ctl::lblBottom,
                        grouped(work.price * in.forward * work.depositRate / work.annualPeriods));
    controls.setCaption(ctl::lblProduct5, controls.caption(ctl::lblBottom) + work.importerPlural);
    writeAnswer(controls, work, false);
    controls.setCaption(ctl::lblCaption, notes(state, state.exporterAdjective,
                                               "> Spot Rate" + state.newLine + "> Forward Rate"));
}

// Question d): buy the price forward and keep the money at home until then.
void forwardCover(Controls& controls, const FormState& state, const RunInputs& in, Work& work)
{
    buyAtRate(controls, work, ctl::txtForward, in.forward);
    controls.setCaption(ctl::lblProduct3, grouped(interest(work)) + work.importerPlural);
    controls.setCaption(ctl::lblBottom, grouped(interest(work)));
    writeAnswer(controls, work, false);
    controls.setCaption(ctl::lblCaption, notes(state, state.importerAdjective, "> Forward Rate"));
}

}  // namespace

void runTraderFormat(Controls& controls, const FormState& state)
{
    const auto price = priceText(controls);
    if (!price) return;
    writeTexts(controls, state, *price);

    // Only while the problem frame is shown is there a scenario to solve; a
    // question label shown without it has no working values to use.
    if (!controls.isShown(ctl::fraProblem)) return;
    const auto in = readRunInputs(controls);
    if (!in) return;

    Work work;
    work.exporterPlural = pluralOf(state.exporterCurrency);
    work.importerPlural = pluralOf(state.importerCurrency);
    controls.setCaption(ctl::lblPrice, *price);
    work.price = in->price;
    work.depositRate = in->depositRate1;
    work.annualPeriods = annualPeriods(in->paymentDays);
    controls.setCaption(ctl::lblDeposit, plainText(work.depositRate));
    controls.setCaption(ctl::lblAnnualPeriods, "360/ " + controls.listText(ctl::cboPaymentDays));
    controls.setCaption(ctl::lblOperator6, "-");
    controls.setCaption(ctl::lblCurrency1, state.exporterCurrency);
    controls.setCaption(ctl::lblCurrency2, state.importerCurrency + "s");
    controls.setCaption(ctl::lblCurrency3, state.importerCurrency + "s");
    controls.setCaption(ctl::lblCurrency5, state.exporterCurrency);

    if (controls.isShown(ctl::lblQuestion(0))) {
        payToday(controls, state, *in, work);
    } else if (controls.isShown(ctl::lblQuestion(1))) {
        payLater(controls, state, *in, work);
    } else if (controls.isShown(ctl::lblQuestion(2))) {
        moneyMarketCover(controls, state, *in, work);
    } else if (controls.isShown(ctl::lblQuestion(3))) {
        forwardCover(controls, state, *in, work);
    }
}

}  // namespace cambrel
