// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "trader_run.h"

#include <string>

#include "numbers.h"
#include "question_steps.h"
#include "run_inputs.h"
#include "run_work.h"
#include "solution_panel.h"
#include "text_parts.h"

namespace cambrel {
namespace {

// Writes the trader problem and its four questions into captions, then fills the solution panel
// for the question whose label is shown. runTraderFormat sets the captions the questions share,
// and one branch per question adds its own amounts, replacing a shared caption where it differs.
// The amounts come from the step functions, while showBought and showAnswer place the parts that
// several questions have in common. Order matters, because some captions are read back from labels
// filled earlier in the same run.
std::string grouped(float value)
{
    return formatWithPattern(value, Pattern::Grouped);
}

void writeTexts(Controls& controls, const FormState& state, const std::string& price)
{
    const std::string today = controls.text(ctl::txtTodaysDate);
    const std::string due = controls.text(ctl::txtDueDate);
    const std::string days = controls.listText(ctl::cboPaymentDays);
    // The line break comes from the form state, so it has to be set before the first run; while it
    // is empty, the lines of question c) run together.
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
    // rateLines goes in as it stands, so the caller supplies the "> " of each rate and the line
    // break between two of them.
    const std::string& nl = state.newLine;
    return concatenated({"'Parameters' Affecting Answer:", nl, "> Number of Days Before Payment is Due", nl,
                         "> Sales Price", nl, "> ", adjective, " Deposit Rate", nl, rateLines, nl,
                         traderNotesAdvice});
}

// Working values of one run; nothing survives to the next.
using Work = RunWork;

// Questions a), b) and d): row 1 shows the price bought at the rate of
// `rateBox`, row 2 the interest on it.
void showBought(Controls& controls, const Work& work, TextBoxRef rateBox, const BoughtSteps<float>& s)
{
    // The rate is shown as the text in its box, not as a number formatted anew. No separator is
    // added before the plural, so the plural has to bring its own leading blank.
    controls.setCaption(ctl::lblRate, controls.text(rateBox) + work.importerPlural);
    controls.setCaption(ctl::lblProduct1, grouped(s.product) + work.importerPlural);
    controls.setCaption(ctl::lblProduct2, grouped(s.product));
    // Copies the caption set just above, so row 2 and the answer block start from the same rounded
    // text. lblBottom is left to the caller, because question a) formats it differently.
    controls.setCaption(ctl::lblTop, controls.caption(ctl::lblProduct2));
    controls.setCaption(ctl::lblProduct3, grouped(s.interest) + work.importerPlural);
}

void showAnswer(Controls& controls, const Work& work, float answer)
{
    // The unit is part of the answer's caption, whereas the top and bottom amounts have separate
    // unit labels.
    controls.setCaption(ctl::lblAnswer, grouped(answer) + work.importerPlural);
}

// Question a): pay today, adding the lost interest.
void payToday(Controls& controls, const FormState& state, const Work& work)
{
    const BoughtSteps<float> s = payTodaySteps(work.arithmetic, work.inputs);
    showBought(controls, work, ctl::txtSpot, s);
    // Unlike the other questions, the bottom line shows the interest's plain text.
    controls.setCaption(ctl::lblBottom, plainText(s.interest));
    // Replaces the "-" that runTraderFormat has just written, since here the interest is a cost.
    // The next run writes "-" again before it picks a question.
    controls.setCaption(ctl::lblOperator6, "+");
    showAnswer(controls, work, s.answer);
    controls.setCaption(ctl::lblCaption, notes(state, state.importerAdjective, "> Spot Rate"));
}

// Question b): wait and pay at the expected spot rate, deducting the interest gains.
void payLater(Controls& controls, const FormState& state, const Work& work)
{
    // Questions b) and d) share these steps and differ only in the rate passed: the expected spot
    // rate here, the forward rate in forwardCover.
    const BoughtSteps<float> s = payLaterSteps(work.arithmetic, work.inputs, work.inputs.expectedSpot);
    showBought(controls, work, ctl::txtExSpot, s);
    controls.setCaption(ctl::lblBottom, grouped(s.interest));
    showAnswer(controls, work, s.answer);
    controls.setCaption(ctl::lblCaption, notes(state, state.importerAdjective, "> Expected Spot Rate"));
}

// Question c): buy today, deposit abroad and sell the interest forward.
void moneyMarketCover(Controls& controls, const FormState& state, const Work& work)
{
    const CoverSteps<float> s = moneyMarketSteps(work.arithmetic, work.inputs);
    // The other branches leave the visibility of row 3 and its connector alone, so hiding them
    // again is not done by this choice of question.
    setShown(controls, solutionRowThree, true);
    controls.show(rowThreeConnector);
    // The deposit is made in the exporter's country, so this replaces the importer's rate that
    // runTraderFormat put here.
    controls.setCaption(ctl::lblDeposit, plainText(work.inputs.exporterRate));
    // Row 2 starts from the price itself, not from row 1's product as in the other questions,
    // because the deposit is in the exporter's currency. lblPrice must already be filled.
    controls.setCaption(ctl::lblProduct2, controls.caption(ctl::lblPrice));
    controls.setCaption(ctl::lblRate, controls.text(ctl::txtSpot) + work.importerPlural);
    // Set before lblProduct3, which reads this caption back and adds the unit; row 2's result and
    // row 3's operand thus show the same digits.
    controls.setCaption(ctl::lblProduct4, grouped(s.interestAbroad));
    controls.setCaption(ctl::lblProduct3, controls.caption(ctl::lblProduct4) + work.exporterPlural);
    controls.setCaption(ctl::lblProduct1, grouped(s.product) + work.importerPlural);
    controls.setCaption(ctl::lblTop, grouped(s.product));
    controls.setCaption(ctl::lblRate3, controls.text(ctl::txtForward) + work.importerPlural);
    controls.setCaption(ctl::lblBottom, grouped(s.interestForward));
    // Reads back lblBottom, so that caption has to be written first.
    controls.setCaption(ctl::lblProduct5, controls.caption(ctl::lblBottom) + work.importerPlural);
    showAnswer(controls, work, s.answer);
    // Two rates affect this answer, so both lines are joined into one argument, and the deposit
    // rate named is the exporter's.
    controls.setCaption(ctl::lblCaption, notes(state, state.exporterAdjective,
                                               "> Spot Rate" + state.newLine + "> Forward Rate"));
}

// Question d): buy the price forward and keep the money at home until then.
void forwardCover(Controls& controls, const FormState& state, const Work& work)
{
    const BoughtSteps<float> s = payLaterSteps(work.arithmetic, work.inputs, work.inputs.forward);
    // The box named here must match the rate given to payLaterSteps, or row 1 would show a rate
    // other than the one used.
    showBought(controls, work, ctl::txtForward, s);
    controls.setCaption(ctl::lblBottom, grouped(s.interest));
    showAnswer(controls, work, s.answer);
    controls.setCaption(ctl::lblCaption, notes(state, state.importerAdjective, "> Forward Rate"));
}

}  // namespace

void runTraderFormat(Controls& controls, const FormState& state)
{
    const auto price = priceText(controls);
    // Without a price text the run ends before any caption is written.
    if (!price) return;
    writeTexts(controls, state, *price);

    const auto on = workOnView(controls, state);
    // The problem and question texts are already renewed at this point; only the solution panel
    // keeps its former captions.
    if (!on) return;
    const Work& work = *on;
    controls.setCaption(ctl::lblPrice, *price);
    // Holds for questions a), b) and d); question c) replaces it.
    controls.setCaption(ctl::lblDeposit, plainText(work.inputs.importerRate));
    // The label shows the division, not its result: with 90 days it reads "360/ 90".
    controls.setCaption(ctl::lblAnnualPeriods, "360/ " + controls.listText(ctl::cboPaymentDays));
    controls.setCaption(ctl::lblOperator6, "-");
    controls.setCaption(ctl::lblCurrency1, state.exporterCurrency);
    // These labels stand alone beside the amounts, so the plural is built without a leading blank.
    controls.setCaption(ctl::lblCurrency2, state.importerCurrency + "s");
    controls.setCaption(ctl::lblCurrency3, state.importerCurrency + "s");
    controls.setCaption(ctl::lblCurrency5, state.exporterCurrency);

    // The first question label found shown decides, so one branch at most runs. With none shown,
    // only the shared captions above change.
    if (controls.isShown(ctl::lblQuestion(0))) {
        payToday(controls, state, work);
    } else if (controls.isShown(ctl::lblQuestion(1))) {
        payLater(controls, state, work);
    } else if (controls.isShown(ctl::lblQuestion(2))) {
        moneyMarketCover(controls, state, work);
    } else if (controls.isShown(ctl::lblQuestion(3))) {
        forwardCover(controls, state, work);
    }
}

}  // namespace cambrel
