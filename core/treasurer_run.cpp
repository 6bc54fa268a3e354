// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "treasurer_run.h"

#include <string>

#include "numbers.h"
#include "run_inputs.h"

namespace cambrel {
namespace {

std::string grouped(double value)
{
    return formatWithPattern(value, Pattern::Grouped);
}
std::string cents(double value)
{
    return formatWithPattern(value, Pattern::GroupedCents);
}
std::string percent(double value)
{
    return formatWithPattern(value, Pattern::Percent);
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void writeTexts(Controls& c, const FormState& s, const std::string& price)
{
    for (Control item : ControlList{ctl::lblOperator6, ctl::lblTop, ctl::lblBottom, ctl::lblAnswer,
                                    ctl::Line10, ctl::lblCurrency2, ctl::lblCurrency3, ctl::lblAnswerBox}) {
        c.hide(item);
    }
    const std::string days = c.listText(ctl::cboPaymentDays);
    c.setCaption(ctl::lblProblem(1), "1) A " + s.exporterAdjective + " treasurer has " + price + " " +
                                         s.exporterCurrency + "s to invest for " + days + " days.");
    c.setCaption(ctl::lblQuestion(4), "a) If the " + s.exporterAdjective +
                                          " treasurer keeps his money at home (in " + s.exporterCountry +
                                          "), how much INTEREST will he EARN and what will be his ANNUALIZED "
                                          "YIELD?");
    c.setCaption(ctl::lblQuestion(5),
                 "b) If the " + s.exporterAdjective + " treasurer moves his money to " + s.importerCountry +
                     " and buys a forward contract for the interest and principle to avoid currency risk, "
                     "what will be " +
                     "his NET GAIN and his ANNUALIZED YIELD?");
}

struct Work {
    std::string exporterPlural, importerPlural;
    float funds = 0;
    float annualPeriods = 0;
};

// Question a): keep the money on deposit at home.
void keepAtHome(Controls& c, const FormState& s, const RunInputs& in, Work& w, const std::string& price)
{
    float depositRate = in.depositRate2;
    c.setCaption(ctl::lblRate, plainText(depositRate));
    c.setCaption(ctl::lblProduct1, cents(w.funds * (depositRate / w.annualPeriods)) + w.exporterPlural);
    c.setCaption(ctl::lblProduct2, cents(w.funds * (depositRate / w.annualPeriods)));
    c.setCaption(ctl::lblDeposit, c.caption(ctl::lblCurrency1));
    c.setCaption(ctl::lblAnnualPeriods, price);
    // The yield is computed from the interest as shown, to the cent.
    depositRate = readBack(c, ctl::lblProduct2);
    c.setCaption(ctl::lblProduct3, percent(depositRate * (w.annualPeriods / w.funds)));

    const std::string days = c.listText(ctl::cboPaymentDays);
    c.setCaption(ctl::lblCaption, "- Put " + c.caption(ctl::lblPrice) + " in a " + s.exporterAdjective +
                                      " Bank and earn interest for " + days + " days." + s.newLine +
                                      "- His interest gains for " + days + " days is " +
                                      c.caption(ctl::lblProduct1) + "." + s.newLine +
                                      "- Annualized Yield is " + c.caption(ctl::lblProduct3) + ".");
}

// Question b): convert at spot, deposit abroad, sell principal and interest forward.
void coveredAbroad(Controls& c, const FormState& s, const RunInputs& in, Work& w, const std::string& price)
{
    for (Control item :
         ControlList{ctl::lblOperator6, ctl::lblTop, ctl::lblBottom, ctl::lblAnswer, ctl::Line10,
                     ctl::lblCurrency2, ctl::lblCurrency3, ctl::lblAnswerBox, ctl::lblProduct4, ctl::lblRate3,
                     ctl::lblCurrency5, ctl::lblProduct5, ctl::Line2, ctl::lblOperator7, ctl::lblOperator8}) {
        c.show(item);
    }
    c.setCaption(ctl::lblOperator6, "-");
    c.setCaption(ctl::lblCurrency2, trimmed(w.exporterPlural));
    c.setCaption(ctl::lblCurrency3, trimmed(w.exporterPlural));

    w.funds = w.funds * in.spot;
    c.setCaption(ctl::lblPrice, grouped(w.funds) + w.importerPlural);
    const float depositRate = in.depositRate1;
    c.setCaption(ctl::lblRate, plainText(depositRate));
    c.setCaption(ctl::lblProduct1, cents(w.funds * (depositRate / w.annualPeriods)) + w.importerPlural);
    c.setCaption(ctl::lblRate3, c.caption(ctl::lblCurrency1));
    c.setCaption(ctl::lblCurrency5, price);
    c.setCaption(ctl::lblDeposit, s.exporterCurrency);
    c.setCaption(ctl::lblAnnualPeriods, c.text(ctl::txtForward) + w.importerPlural);

    // Principal plus interest, computed again from the values, then sold forward.
    float proceeds = w.funds + w.funds * (depositRate / w.annualPeriods);
    c.setCaption(ctl::lblProduct2, grouped(proceeds));
    proceeds = proceeds / in.forward;
    // The funds are read again in double precision: w.funds now holds the converted amount.
    const auto netGain = static_cast<float>(static_cast<double>(proceeds) - in.priceDouble);
    c.setCaption(ctl::lblProduct3, grouped(proceeds) + w.exporterPlural);
    c.setCaption(ctl::lblTop, grouped(proceeds));
    c.setCaption(ctl::lblBottom, price);
    c.setCaption(ctl::lblAnswer, grouped(netGain) + w.exporterPlural);
    c.setCaption(ctl::lblProduct4, grouped(netGain));
    const float scaledGain = netGain * w.annualPeriods;
    c.setCaption(ctl::lblProduct5, percent(static_cast<double>(scaledGain) / in.priceDouble));

    const std::string& nl = s.newLine;
    c.setCaption(ctl::lblCaption,
                 "- Convert " + price + w.exporterPlural + " into " + w.importerPlural +
                     " using spot rate (" + c.caption(ctl::lblPrice) + ")." + nl + "- Put it in a " +
                     s.importerAdjective + " Bank and earn interest for " + c.listText(ctl::cboPaymentDays) +
                     " days: " + c.caption(ctl::lblProduct1) + "." + nl + "- Buy a forward contract for " +
                     c.caption(ctl::lblTop) + w.exporterPlural +
                     " (principle and interest), to avoid currency risk." + nl + "- Net Gain is " +
                     c.caption(ctl::lblAnswer) + "." + nl + "- Annualized Yield is " +
                     c.caption(ctl::lblProduct5) + ".");
}

}  // namespace

void runTreasurerFormat(Controls& c, const FormState& s)
{
    const auto price = priceText(c);
    if (!price) return;
    writeTexts(c, s, *price);

    // A question label shown without the problem frame has no working values.
    if (!c.isShown(ctl::fraProblem)) return;
    const auto in = readRunInputs(c);
    if (!in) return;

    Work w;
    w.exporterPlural = pluralOf(s.exporterCurrency);
    w.importerPlural = pluralOf(s.importerCurrency);
    c.setCaption(ctl::lblPrice, *price + w.exporterPlural);
    w.funds = in->price;
    w.annualPeriods = annualPeriods(in->paymentDays);
    c.setCaption(ctl::lblCurrency1, "360/ " + c.listText(ctl::cboPaymentDays));

    if (c.isShown(ctl::lblQuestion(4))) {
        keepAtHome(c, s, *in, w, *price);
    } else if (c.isShown(ctl::lblQuestion(5))) {
        coveredAbroad(c, s, *in, w, *price);
    }
}

}  // namespace cambrel
