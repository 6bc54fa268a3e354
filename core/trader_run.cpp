// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "trader_run.h"

#include <string>

#include "numbers.h"
#include "run_inputs.h"

namespace cambrel {
namespace {

std::string grouped(float value)
{
    return formatWithPattern(value, Pattern::Grouped);
}

void writeTexts(Controls& c, const FormState& s, const std::string& price)
{
    const std::string today = c.text(ctl::txtTodaysDate);
    const std::string due = c.text(ctl::txtDueDate);
    const std::string days = c.listText(ctl::cboPaymentDays);
    const std::string& nl = s.newLine;

    c.setCaption(ctl::lblProblem(0), "1) A " + s.importerAdjective +
                                         " importer takes delivery of a supply of bath towels from a " +
                                         s.exporterAdjective + " exporter on " + today + ".  The price is " +
                                         price + " " + s.exporterCurrency + "s due in " + days + " days.");
    c.setCaption(ctl::lblQuestion(0), "a) If importer pays today, what is his net cost in " +
                                          s.importerCurrency + "s (add on his lost interest)?");
    c.setCaption(ctl::lblQuestion(1), "b) If he waits " + days + " days and pays at the " + due +
                                          " expected spot rate, what is his net cost in " +
                                          s.importerCurrency + "s (deduct his interest gains)?");
    c.setCaption(ctl::lblQuestion(2),
                 "c) What is his net cost in " + s.importerCurrency + "s if he:" + nl + "- buys " +
                     s.exporterCurrency + "s on " + today + nl + "- deposits it for " + days + " days in " +
                     s.exporterCountry + nl + "- buys a Forward Contract for " + s.importerCurrency +
                     "s to get his expected " + s.exporterCurrency + " interest gains back?");
    c.setCaption(ctl::lblQuestion(3), "d) What is his net cost if he enters into a Forward Contract on " +
                                          today + " for delivery of " + price + " " + s.exporterCurrency +
                                          "s on " + due + " and sets the " + s.importerCurrency +
                                          "s aside in a " + s.importerAdjective + " Bank for " + days +
                                          " days until needed?");
}

// The notes name the parameters that drive the answer.
std::string notes(const FormState& s, const std::string& adjective, const std::string& rateLines)
{
    const std::string& nl = s.newLine;
    return "'Parameters' Affecting Answer:" + nl + "> Number of Days Before Payment is Due" + nl +
           "> Sales Price" + nl + "> " + adjective + " Deposit Rate" + nl + rateLines + nl +
           "TRY CHANGING THESE 'PARAMETERS' TO SEE HOW THEY AFFECT THE ANSWER!";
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
float interest(const Work& w)
{
    return w.price * w.depositRate / w.annualPeriods;
}

// Questions a) and d): the price bought at a rate; row 1 shows it, and its
// amount in whole units moves on to row 2 and the answer's top line.
void buyAtRate(Controls& c, Work& w, TextBoxRef rateBox, float rate)
{
    c.setCaption(ctl::lblRate, c.text(rateBox) + w.importerPlural);
    c.setCaption(ctl::lblProduct1, grouped(w.price * rate) + w.importerPlural);
    c.setCaption(ctl::lblProduct2, grouped(w.price * rate));
    c.setCaption(ctl::lblTop, c.caption(ctl::lblProduct2));
    w.price = readBack(c, ctl::lblProduct2);
}

// The answer adds or subtracts the two amounts as they are shown.
void writeAnswer(Controls& c, const Work& w, bool add)
{
    const float top = readBack(c, ctl::lblTop);
    const float bottom = readBack(c, ctl::lblBottom);
    c.setCaption(ctl::lblAnswer, grouped(add ? top + bottom : top - bottom) + w.importerPlural);
}

// Question a): pay today, adding the lost interest.
void payToday(Controls& c, const FormState& s, const RunInputs& in, Work& w)
{
    buyAtRate(c, w, ctl::txtSpot, in.spot);
    c.setCaption(ctl::lblProduct3, grouped(interest(w)) + w.importerPlural);
    // Unlike the other questions, the bottom line shows the interest's plain text.
    c.setCaption(ctl::lblBottom, plainText(interest(w)));
    c.setCaption(ctl::lblOperator6, "+");
    writeAnswer(c, w, true);
    c.setCaption(ctl::lblCaption, notes(s, s.importerAdjective, "> Spot Rate"));
}

// Question b): wait and pay at the expected spot rate, deducting the interest gains.
void payLater(Controls& c, const FormState& s, const RunInputs& in, Work& w)
{
    c.setCaption(ctl::lblRate, c.text(ctl::txtExSpot) + w.importerPlural);
    c.setCaption(ctl::lblProduct2, grouped(w.price * in.expectedSpot));
    c.setCaption(ctl::lblProduct1, c.caption(ctl::lblProduct2) + w.importerPlural);
    c.setCaption(ctl::lblTop, grouped(w.price * in.expectedSpot));
    w.price = readBack(c, ctl::lblProduct1);
    c.setCaption(ctl::lblProduct3, grouped(interest(w)) + w.importerPlural);
    c.setCaption(ctl::lblBottom, grouped(interest(w)));
    writeAnswer(c, w, false);
    c.setCaption(ctl::lblCaption, notes(s, s.importerAdjective, "> Expected Spot Rate"));
}

// Question c): buy today, deposit abroad and sell the interest forward.
void moneyMarketCover(Controls& c, const FormState& s, const RunInputs& in, Work& w)
{
    for (Control item : ControlList{ctl::lblProduct4, ctl::lblRate3, ctl::lblCurrency5, ctl::lblProduct5,
                                    ctl::Line2, ctl::lblOperator7, ctl::lblOperator8, ctl::Line1}) {
        c.show(item);
    }
    w.depositRate = in.depositRate2;
    c.setCaption(ctl::lblDeposit, plainText(w.depositRate));
    c.setCaption(ctl::lblProduct2, c.caption(ctl::lblPrice));
    c.setCaption(ctl::lblRate, c.text(ctl::txtSpot) + w.importerPlural);
    c.setCaption(ctl::lblProduct4, grouped(interest(w)));
    c.setCaption(ctl::lblProduct3, c.caption(ctl::lblProduct4) + w.exporterPlural);
    c.setCaption(ctl::lblProduct1, grouped(w.price * in.spot) + w.importerPlural);
    c.setCaption(ctl::lblTop, grouped(w.price * in.spot));
    c.setCaption(ctl::lblRate3, c.text(ctl::txtForward) + w.importerPlural);
    // The interest sold forward comes from the unrounded values, not from lblProduct4.
    c.setCaption(ctl::lblBottom, grouped(w.price * in.forward * w.depositRate / w.annualPeriods));
    c.setCaption(ctl::lblProduct5, c.caption(ctl::lblBottom) + w.importerPlural);
    writeAnswer(c, w, false);
    c.setCaption(ctl::lblCaption,
                 notes(s, s.exporterAdjective, "> Spot Rate" + s.newLine + "> Forward Rate"));
}

// Question d): buy the price forward and keep the money at home until then.
void forwardCover(Controls& c, const FormState& s, const RunInputs& in, Work& w)
{
    buyAtRate(c, w, ctl::txtForward, in.forward);
    c.setCaption(ctl::lblProduct3, grouped(interest(w)) + w.importerPlural);
    c.setCaption(ctl::lblBottom, grouped(interest(w)));
    writeAnswer(c, w, false);
    c.setCaption(ctl::lblCaption, notes(s, s.importerAdjective, "> Forward Rate"));
}

}  // namespace

void runTraderFormat(Controls& c, const FormState& s)
{
    const auto price = priceText(c);
    if (!price) return;
    writeTexts(c, s, *price);

    // Only while the problem frame is shown is there a scenario to solve; a
    // question label shown without it has no working values to use.
    if (!c.isShown(ctl::fraProblem)) return;
    const auto in = readRunInputs(c);
    if (!in) return;

    Work w;
    w.exporterPlural = pluralOf(s.exporterCurrency);
    w.importerPlural = pluralOf(s.importerCurrency);
    c.setCaption(ctl::lblPrice, *price);
    w.price = in->price;
    w.depositRate = in->depositRate1;
    w.annualPeriods = annualPeriods(in->paymentDays);
    c.setCaption(ctl::lblDeposit, plainText(w.depositRate));
    c.setCaption(ctl::lblAnnualPeriods, "360/ " + c.listText(ctl::cboPaymentDays));
    c.setCaption(ctl::lblOperator6, "-");
    c.setCaption(ctl::lblCurrency1, s.exporterCurrency);
    c.setCaption(ctl::lblCurrency2, s.importerCurrency + "s");
    c.setCaption(ctl::lblCurrency3, s.importerCurrency + "s");
    c.setCaption(ctl::lblCurrency5, s.exporterCurrency);

    if (c.isShown(ctl::lblQuestion(0))) {
        payToday(c, s, *in, w);
    } else if (c.isShown(ctl::lblQuestion(1))) {
        payLater(c, s, *in, w);
    } else if (c.isShown(ctl::lblQuestion(2))) {
        moneyMarketCover(c, s, *in, w);
    } else if (c.isShown(ctl::lblQuestion(3))) {
        forwardCover(c, s, *in, w);
    }
}

}  // namespace cambrel
