// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "form_handlers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/numbers.h"
#include "core/trader_run.h"
#include "core/treasurer_run.h"

namespace cambrel {
namespace {

constexpr int keyEnter = 13;
constexpr int keyBackspace = 8;
constexpr int keySlash = 47;
constexpr int keyPoint = 46;

long pointsIn(const std::string& text)
{
    return std::count(text.begin(), text.end(), '.');
}

bool isDigit(int code)
{
    return code >= '0' && code <= '9';
}

// Fallbacks for boxes left empty or at zero.
constexpr double spotFallback = 0.5;
constexpr double forwardFallback = 0.45;
constexpr double exSpotFallback = 0.55;
constexpr int priceFallback = 1;
constexpr double depositRateFallback = 0.0001;

const ControlList solutionRowThree{ctl::lblProduct4, ctl::lblRate3,     ctl::lblCurrency5, ctl::lblProduct5,
                                   ctl::Line2,       ctl::lblOperator7, ctl::lblOperator8};
const ControlList answerBlock{ctl::lblOperator6, ctl::lblTop,       ctl::lblBottom,    ctl::lblAnswer,
                              ctl::Line10,       ctl::lblCurrency2, ctl::lblCurrency3, ctl::lblAnswerBox};

void setShown(Controls& c, ControlList items, bool shown)
{
    for (Control item : items) c.setShown(item, shown);
}

void hideAllQuestions(Controls& c)
{
    for (int i = 0; i < ctl::lblQuestion.size; ++i) c.hide(ctl::lblQuestion(i));
}

void hideProblemsAndQuestions(Controls& c)
{
    hideAllQuestions(c);
    c.hide(ctl::lblProblem(0));
    c.hide(ctl::lblProblem(1));
}

}  // namespace

FormHandlers::FormHandlers(Controls& controls, Platform& platform) : controls_(controls), platform_(platform)
{
}

// --- Start-up --------------------------------------------------------------

void FormHandlers::load()
{
    Controls& c = controls_;
    state_.newLine = carriageReturnLineFeed;
    c.setText(ctl::txtTodaysDate, shortDateText(platform_.today()));
    c.setText(ctl::txtDepositRate1, plainText(startDepositRate1));
    c.setText(ctl::txtDepositRate2, plainText(startDepositRate2));
    c.setText(ctl::txtForward, plainText(startForward));
    c.setText(ctl::txtExSpot, plainText(startExSpot));
    c.setText(ctl::txtSpot, plainText(startSpot));
    c.setText(ctl::txtPrice, plainText(startPrice));
    // The country table is built in; the lists receive its names in table order.
    for (const CountryRow& row : countryTable) {
        c.addListItem(ctl::cboImporter, row.name);
        c.addListItem(ctl::cboExporter, row.name);
    }
    c.setListIndex(ctl::cboImporter, startImporterIndex);
    c.setListIndex(ctl::cboExporter, startExporterIndex);
    for (int days : paymentDayItems) c.addListItem(ctl::cboPaymentDays, plainText(days));
    c.setListIndex(ctl::cboPaymentDays, startPaymentDaysIndex);
}

void FormHandlers::firstShown()
{
    controls_.setFocus(ctl::optTraders);
    controls_.selectOption(ctl::optTraders);
}

// --- Event routing ---------------------------------------------------------

void FormHandlers::click(Control c)
{
    switch (c.id) {
        case ControlId::optTraders:
            return optTraders_Click();
        case ControlId::optTreasurers:
            return optTreasurers_Click();
        case ControlId::cmdProblem:
            return cmdProblem_Click();
        case ControlId::cmdProblem2:
            return cmdProblem2_Click();
        case ControlId::cmdQuestion1:
            return cmdQuestion1_Click();
        case ControlId::cmdQuestion2:
            return cmdQuestion2_Click();
        case ControlId::cmdSolution:
            return cmdSolution_Click();
        case ControlId::cmdFormat:
            return cmdFormat_Click();
        case ControlId::cmdFormat2:
            return cmdFormat2_Click();
        case ControlId::cboPaymentDays:
            return cboPaymentDays_Click();
        case ControlId::cboExporter:
            return cboExporter_Click();
        case ControlId::cboImporter:
            return cboImporter_Click();
        default:
            return;
    }
}

void FormHandlers::change(Control c)
{
    switch (c.id) {
        case ControlId::txtTodaysDate:
            return txtTodaysDate_Change();
        case ControlId::txtDueDate:
            return txtDueDate_Change();
        case ControlId::txtPrice:
            return txtPrice_Change();
        case ControlId::txtDepositRate1:
            return txtDepositRate_Change(ctl::txtDepositRate1);
        case ControlId::txtDepositRate2:
            return txtDepositRate_Change(ctl::txtDepositRate2);
        default:
            return;
    }
}

void FormHandlers::lostFocus(Control c)
{
    switch (c.id) {
        case ControlId::txtTodaysDate:
            return txtTodaysDate_LostFocus();
        case ControlId::txtSpot:
            return txtRate_LostFocus(ctl::txtSpot, spotFallback);
        case ControlId::txtForward:
            return txtRate_LostFocus(ctl::txtForward, forwardFallback);
        case ControlId::txtExSpot:
            return txtRate_LostFocus(ctl::txtExSpot, exSpotFallback);
        case ControlId::txtDepositRate1:
            return txtDepositRate_LostFocus(ctl::txtDepositRate1);
        case ControlId::txtDepositRate2:
            return txtDepositRate_LostFocus(ctl::txtDepositRate2);
        default:
            return;
    }
}

void FormHandlers::gotFocus(Control c)
{
    if (c.id == ControlId::cboPaymentDays) cboPaymentDays_GotFocus();
}

int FormHandlers::keyPress(Control c, int code)
{
    struct Filter {
        ControlId input;
        Control enterTarget;
        bool isList;        // lists pass every key on unchanged
        bool acceptsSlash;  // the date box takes "/" where the number boxes take "."
    };
    static constexpr std::array<Filter, 10> filters{{
        {ControlId::txtTodaysDate, ctl::cboPaymentDays, false, true},
        {ControlId::cboPaymentDays, ctl::txtSpot, true, false},
        {ControlId::txtSpot, ctl::txtForward, false, false},
        {ControlId::txtForward, ctl::txtExSpot, false, false},
        {ControlId::txtExSpot, ctl::txtPrice, false, false},
        {ControlId::txtPrice, ctl::cboExporter, false, false},
        {ControlId::cboExporter, ctl::cboImporter, true, false},
        {ControlId::cboImporter, ctl::txtDepositRate2, true, false},
        {ControlId::txtDepositRate2, ctl::txtDepositRate1, false, false},
        {ControlId::txtDepositRate1, ctl::txtDepositRate2, false, false},
    }};
    for (const Filter& f : filters) {
        if (f.input != c.id) continue;
        if (code == keyEnter) {
            controls_.setFocus(f.enterTarget);
            return 0;
        }
        if (f.isList) return code;
        const bool accepted =
            isDigit(code) || code == keyBackspace ||
            (f.acceptsSlash ? code == keySlash : code == keyPoint && !wouldHaveTwoPoints(c));
        if (accepted) return code;
        platform_.beep();
        return 0;
    }
    return code;
}

// A number has one point at most: a second one would make the box hold no
// number at all, so it is refused like any other key the box does not take.
bool FormHandlers::wouldHaveTwoPoints(Control box) const
{
    const TextBoxRef ref{box.id, box.index};
    return pointsIn(controls_.text(ref)) - pointsIn(controls_.selectedText(ref)) > 0;
}

// --- Flow ------------------------------------------------------------------

void FormHandlers::refreshExercise()
{
    if (controls_.isSelected(ctl::optTraders)) {
        cmdFormat_Click();
    } else if (controls_.isSelected(ctl::optTreasurers)) {
        cmdFormat2_Click();
    }
}

void FormHandlers::cmdFormat_Click()
{
    runTraderFormat(controls_, state_);
}
void FormHandlers::cmdFormat2_Click()
{
    runTreasurerFormat(controls_, state_);
}

void FormHandlers::optTraders_Click()
{
    Controls& c = controls_;
    c.show(ctl::cmdProblem);
    c.hide(ctl::cmdProblem2);
    c.setEnabled(ctl::cmdProblem, true);
    c.hide(ctl::cmdQuestion2);
    c.hide(ctl::fraSolution);
    c.setCaption(ctl::lblSalePrice, "Sale Price:");
    c.setCaption(ctl::lblExporter, "Exporter:");
    c.setCaption(ctl::lblImporter, "Importer:");
    setShown(c, solutionRowThree, false);
    setShown(c, answerBlock, true);
    for (int i = 0; i < ctl::LineArrow.size; ++i) c.show(ctl::LineArrow(i));
    c.hide(ctl::fraProblem);
    c.hide(ctl::fraQuestion);
    hideProblemsAndQuestions(c);
}

void FormHandlers::optTreasurers_Click()
{
    Controls& c = controls_;
    c.hide(ctl::cmdProblem);
    c.show(ctl::cmdProblem2);
    c.setEnabled(ctl::cmdProblem2, true);
    c.hide(ctl::cmdQuestion1);
    c.hide(ctl::fraSolution);
    c.setCaption(ctl::lblSalePrice, "Funds:");
    c.setCaption(ctl::lblExporter, "Investor:");
    c.setCaption(ctl::lblImporter, "In:");
    for (int i = 0; i < ctl::LineArrow.size; ++i) c.hide(ctl::LineArrow(i));
    c.hide(ctl::fraProblem);
    c.hide(ctl::fraQuestion);
    hideProblemsAndQuestions(c);
}

void FormHandlers::cmdProblem_Click()
{
    Controls& c = controls_;
    cmdFormat_Click();
    c.setEnabled(ctl::cmdProblem, false);
    c.hide(ctl::cmdQuestion2);
    c.show(ctl::cmdQuestion1);
    c.show(ctl::lblProblem(0));
    c.show(ctl::fraProblem);
    c.show(ctl::fraQuestion);
    cmdQuestion1_Click();
}

// The treasurer question is chosen before the frames are shown.
void FormHandlers::cmdProblem2_Click()
{
    Controls& c = controls_;
    cmdFormat2_Click();
    c.setEnabled(ctl::cmdProblem2, false);
    c.hide(ctl::cmdQuestion1);
    c.show(ctl::cmdQuestion2);
    c.show(ctl::lblProblem(1));
    cmdQuestion2_Click();
    c.show(ctl::fraProblem);
    c.show(ctl::fraQuestion);
}

// Trader questions come in the cycle a, b, c, d, a, ...
void FormHandlers::cmdQuestion1_Click()
{
    Controls& c = controls_;
    c.hide(ctl::fraSolution);
    hideAllQuestions(c);
    const std::int16_t k = state_.questionCounter[0];
    c.show(ctl::lblQuestion(k));
    state_.questionCounter[0] = static_cast<std::int16_t>(k == 3 ? 0 : k + 1);
}

// Treasurer questions alternate a, b, a, ...
void FormHandlers::cmdQuestion2_Click()
{
    Controls& c = controls_;
    c.hide(ctl::fraSolution);
    hideAllQuestions(c);
    const std::int16_t k = state_.questionCounter[1];
    c.show(ctl::lblQuestion(4 + k));
    state_.questionCounter[1] = static_cast<std::int16_t>(k == 0 ? 1 : 0);
}

void FormHandlers::cmdSolution_Click()
{
    Controls& c = controls_;
    for (Control item : ControlList{ctl::lblProduct4, ctl::lblRate3, ctl::lblCurrency5, ctl::lblProduct5,
                                    ctl::Line2, ctl::Line1, ctl::lblOperator7, ctl::lblOperator8}) {
        c.hide(item);
    }
    c.show(ctl::fraSolution);
    refreshExercise();
}

// --- Date and payment days -------------------------------------------------

void FormHandlers::txtTodaysDate_Change()
{
    refreshExercise();
}
void FormHandlers::txtDueDate_Change()
{
    refreshExercise();
}

void FormHandlers::txtTodaysDate_LostFocus()
{
    Controls& c = controls_;
    const std::string date = c.text(ctl::txtTodaysDate);
    if (date.empty()) {
        platform_.showMessage("You must enter a date!", MessageIcon::None);
        c.setFocus(ctl::txtTodaysDate);
        return;
    }
    const auto due = dueDateText(date, c.listText(ctl::cboPaymentDays));
    if (const auto* text = std::get_if<std::string>(&due)) {
        c.setText(ctl::txtDueDate, *text);
        return;
    }
    if (std::get<DueDateFailure>(due) != DueDateFailure::UnreadableDate) return;
    platform_.showMessage("Your entry is Invalid!" + state_.newLine + "Please Observe Proper Formatting:",
                          MessageIcon::Stop);
    c.setText(ctl::txtTodaysDate, shortDateText(platform_.today()));
    c.setFocus(ctl::txtTodaysDate);
}

void FormHandlers::cboPaymentDays_Click()
{
    Controls& c = controls_;
    // The date box's own focus rule replaces an unreadable date before the
    // list can be reached; should one slip through, the due date stays.
    const auto due = dueDateText(c.text(ctl::txtTodaysDate), c.listText(ctl::cboPaymentDays));
    if (const auto* text = std::get_if<std::string>(&due)) c.setText(ctl::txtDueDate, *text);
    refreshExercise();
}

void FormHandlers::cboPaymentDays_GotFocus()
{
    if (!controls_.text(ctl::txtTodaysDate).empty()) return;
    platform_.showMessage("Must enter 'Today's Date' first!", MessageIcon::None);
    controls_.setFocus(ctl::txtTodaysDate);
}

// --- Price and rates -------------------------------------------------------

void FormHandlers::txtPrice_Change()
{
    Controls& c = controls_;
    // Empty, zero, or a lone "." (the only text the key rules let through
    // that is no number): the box has no focus-loss rule to mend it later,
    // so it gets the fallback at once, as for zero.
    if (readDouble(c.text(ctl::txtPrice)).value_or(0) == 0) {
        c.setText(ctl::txtPrice, plainText(priceFallback));
        platform_.showMessage("Price must be at LEAST One Unit of Currency!", MessageIcon::Stop);
    }
    refreshExercise();
}

void FormHandlers::txtDepositRate_Change(TextBoxRef box)
{
    const std::string text = controls_.text(box);
    if (text == "." || text == "0.0" || text == ".0") return;  // a rate being typed
    if (text.empty()) controls_.setText(box, plainText(depositRateFallback));
    refreshExercise();
}

void FormHandlers::txtDepositRate_LostFocus(TextBoxRef box)
{
    // A text that is no number (a lone ".") is as unusable as zero.
    if (readDouble(controls_.text(box)).value_or(0) == 0)
        controls_.setText(box, plainText(depositRateFallback));
    if (auto tidy = formatWithPattern(controls_.text(box), Pattern::UpToFourDecimals)) {
        controls_.setText(box, *tidy);
    }
}

void FormHandlers::txtRate_LostFocus(TextBoxRef box, double fallback)
{
    // Empty, zero or no number at all: each gets the fallback and the message.
    if (readDouble(controls_.text(box)).value_or(0) == 0) {
        controls_.setText(box, plainText(fallback));
        platform_.showMessage("Cannot Be Zero!", MessageIcon::Stop);
    }
    refreshExercise();
}

// --- Countries -------------------------------------------------------------

void FormHandlers::cboImporter_Click()
{
    Controls& c = controls_;
    const int i = c.listIndex(ctl::cboImporter);
    const std::string name = c.listText(ctl::cboImporter);
    if (name != c.listText(ctl::cboExporter)) {
        c.setCaption(ctl::lblDepositRate1, name + ":");
        state_.importerCountry = name;
        if (i != -1) {
            const CountryRow& row = countryTable.at(static_cast<std::size_t>(i));
            state_.importerCurrency = row.currency;
            state_.importerAdjective = row.adjective;
        }
        writeCurrencyCaptions();
    } else {
        platform_.showMessage("Importer & Exporter must be from different countries!", MessageIcon::None);
        c.setListIndex(ctl::cboImporter, i == 10 ? 0 : i + 1);
    }
    refreshExercise();
}

void FormHandlers::cboExporter_Click()
{
    Controls& c = controls_;
    const int i = c.listIndex(ctl::cboExporter);
    const std::string name = c.listText(ctl::cboExporter);
    if (name != c.listText(ctl::cboImporter)) {
        c.setCaption(ctl::lblDepositRate2, name + ":");
        state_.exporterCountry = name;
        if (i != -1) {
            const CountryRow& row = countryTable.at(static_cast<std::size_t>(i));
            state_.exporterCurrency = row.currency;
            state_.exporterAdjective = row.adjective;
        }
        writeCurrencyCaptions();
    } else {
        platform_.showMessage("Importer & Exporter must be from different countries!", MessageIcon::None);
        c.setListIndex(ctl::cboExporter, i == 10 ? 0 : i + 1);
    }
    refreshExercise();
}

void FormHandlers::writeCurrencyCaptions()
{
    controls_.setCaption(ctl::lblExporterCurrency, state_.exporterCurrency + "s");
    for (int k = 0; k < ctl::lblCurrency.size; ++k) {
        controls_.setCaption(ctl::lblCurrency(k), state_.importerCurrency + "s/ " + state_.exporterCurrency);
    }
}

}  // namespace cambrel
