// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "treasurer_run.h"

#include <string>

#include "numbers.h"
#include "question_steps.h"
#include "run_inputs.h"
#include "run_work.h"
#include "solution_panel.h"
#include "text_parts.h"

namespace cambrel {
namespace {

// Writes the treasurer problem and its two questions, then fills the solution panel for the
// question on show. The answer block is hidden at the start of the text writing and shown again
// only by coveredAbroad, so question a) is told by rows 1 and 2 alone. The rows reuse the panel's
// labels for other quantities than their names suggest: lblCurrency1, for one, holds the yearly
// periods. Captions are copied between labels and quoted in the notes, so they must be set first.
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
    // An empty or all-blank text ends here; substr would throw if it were given npos as its start.
    if (first == std::string::npos) return {};
    // For " Pounds" first is 1 and the last non-blank is 6, so 6 characters are kept. Only blanks
    // are cut, not tabs or line breaks.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void writeTexts(Controls& controls, const FormState& state, const std::string& price)
{
    // Runs before workOnView is asked, so the block is also hidden when there turns out to be
    // nothing to solve.
    setShown(controls, answerBlockControls, false);
    const std::string days = controls.listText(ctl::cboPaymentDays);
    controls.setCaption(ctl::lblProblem(1),
                        concatenated({"1) A ", state.exporterAdjective, " treasurer has ", price, " ",
                                      state.exporterCurrency, "s to invest for ", days, " days."}));
    controls.setCaption(ctl::lblQuestion(4),
                        concatenated({"a) If the ", state.exporterAdjective,
                                      " treasurer keeps his money at home (in ", state.exporterCountry,
                                      "), how much INTEREST will he EARN and what will be his ANNUALIZED "
                                      "YIELD?"}));
    controls.setCaption(ctl::lblQuestion(5),
                        concatenated({"b) If the ", state.exporterAdjective, " treasurer moves his money to ",
                                      state.importerCountry,
                                      " and buys a forward contract for the interest and principle to avoid "
                                      "currency risk, what will be his NET GAIN and his ANNUALIZED YIELD?"}));
}

using Work = RunWork;

// Question a): keep the money on deposit at home.
void keepAtHome(Controls& controls, const FormState& state, const Work& work, const std::string& price)
{
    const HomeSteps<float, double> s = homeSteps(work.arithmetic, work.inputs);
    controls.setCaption(ctl::lblRate, plainText(work.inputs.exporterRate));
    controls.setCaption(ctl::lblProduct1, cents(s.interest) + work.exporterPlural);
    // The same interest appears twice: with its unit as row 1's result, and bare as row 2's
    // operand.
    controls.setCaption(ctl::lblProduct2, cents(s.interest));
    // Row 2 turns the interest into a yearly yield: interest X 360/days over the price. The
    // periods, row 1's denominator, therefore move to the numerator here, and the price goes below
    // the bar.
    controls.setCaption(ctl::lblDeposit, controls.caption(ctl::lblCurrency1));
    controls.setCaption(ctl::lblAnnualPeriods, price);
    controls.setCaption(ctl::lblProduct3, percent(s.yield));

    const std::string days = controls.listText(ctl::cboPaymentDays);
    // The notes quote the captions instead of formatting the amounts again, so they match the
    // panel digit for digit. This has to stay after the rows are filled.
    controls.setCaption(ctl::lblCaption, "- Put " + controls.caption(ctl::lblPrice) + " in a " +
                                             state.exporterAdjective + " Bank and earn interest for " + days +
                                             " days." + state.newLine + "- His interest gains for " + days +
                                             " days is " + controls.caption(ctl::lblProduct1) + "." +
                                             state.newLine + "- Annualized Yield is " +
                                             controls.caption(ctl::lblProduct3) + ".");
}

// Question b): convert at spot, deposit abroad, sell principal and interest forward.
void coveredAbroad(Controls& controls, const FormState& state, const Work& work, const std::string& price)
{
    const AbroadSteps<float, double> s = abroadSteps(work.arithmetic, work.inputs);
    // Undoes the hiding done by writeTexts in the same run.
    setShown(controls, answerBlockControls, true);
    setShown(controls, solutionRowThree, true);
    controls.setCaption(ctl::lblOperator6, "-");
    // The unit has a label of its own here, so the blank that separates it from an amount is not
    // wanted.
    controls.setCaption(ctl::lblCurrency2, trimmed(work.exporterPlural));
    controls.setCaption(ctl::lblCurrency3, trimmed(work.exporterPlural));

    // Replaces the exporter's price set by runTreasurerFormat, as row 1 now starts from the amount
    // converted into the importer's currency.
    controls.setCaption(ctl::lblPrice, grouped(s.converted) + work.importerPlural);
    controls.setCaption(ctl::lblRate, plainText(work.inputs.importerRate));
    controls.setCaption(ctl::lblProduct1, cents(s.interest) + work.importerPlural);
    // Row 3 works out the yield as net gain X 360/days over the price, so it takes the periods
    // from lblCurrency1, which still serves as row 1's denominator.
    controls.setCaption(ctl::lblRate3, controls.caption(ctl::lblCurrency1));
    controls.setCaption(ctl::lblCurrency5, price);
    // Row 2 changes the money back: the amount abroad X one unit of the exporter's currency over
    // its forward price in the importer's, such as US$ over 0.495 Pounds.
    controls.setCaption(ctl::lblDeposit, state.exporterCurrency);
    controls.setCaption(ctl::lblAnnualPeriods, controls.text(ctl::txtForward) + work.importerPlural);

    controls.setCaption(ctl::lblProduct2, grouped(s.abroad));
    controls.setCaption(ctl::lblProduct3, grouped(s.proceeds) + work.exporterPlural);
    // Repeats row 2's result without its unit, which lblCurrency2 shows; the price below is what
    // gets deducted from it.
    controls.setCaption(ctl::lblTop, grouped(s.proceeds));
    controls.setCaption(ctl::lblBottom, price);
    controls.setCaption(ctl::lblAnswer, grouped(s.netGain) + work.exporterPlural);
    // The answer is carried on, without its unit, as the operand of row 3.
    controls.setCaption(ctl::lblProduct4, grouped(s.netGain));
    controls.setCaption(ctl::lblProduct5, percent(s.yield));

    const std::string& nl = state.newLine;
    // lblPrice holds the converted amount by now, and that is what the first line quotes beside
    // the spot rate.
    controls.setCaption(ctl::lblCaption,
                        "- Convert " + price + work.exporterPlural + " into " + work.importerPlural +
                            " using spot rate (" + controls.caption(ctl::lblPrice) + ")." + nl +
                            "- Put it in a " + state.importerAdjective + " Bank and earn interest for " +
                            controls.listText(ctl::cboPaymentDays) +
                            " days: " + controls.caption(ctl::lblProduct1) + "." + nl +
                            "- Buy a forward contract for " + controls.caption(ctl::lblTop) +
                            work.exporterPlural + " (principle and interest), to avoid currency risk." + nl +
                            "- Net Gain is " + controls.caption(ctl::lblAnswer) + "." + nl +
                            "- Annualized Yield is " + controls.caption(ctl::lblProduct5) + ".");
}

}  // namespace

void runTreasurerFormat(Controls& controls, const FormState& state)
{
    const auto price = priceText(controls);
    // Returning here leaves everything as it was, including whether the answer block is shown.
    if (!price) return;
    writeTexts(controls, state, *price);

    const auto on = workOnView(controls, state);
    if (!on) return;
    const Work& work = *on;
    controls.setCaption(ctl::lblPrice, *price + work.exporterPlural);
    // Both questions need this first: it is row 1's denominator, and each branch copies it into
    // its yield row.
    controls.setCaption(ctl::lblCurrency1, "360/ " + controls.listText(ctl::cboPaymentDays));

    // Labels 4 and 5 are the treasurer's questions; 0 to 3 belong to the trader run.
    if (controls.isShown(ctl::lblQuestion(4))) {
        keepAtHome(controls, state, work, *price);
    } else if (controls.isShown(ctl::lblQuestion(5))) {
        coveredAbroad(controls, state, work, *price);
    }
}

}  // namespace cambrel
