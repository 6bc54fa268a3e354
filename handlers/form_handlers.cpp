// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "form_handlers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/modes.h"
#include "core/numbers.h"
#include "core/solution_panel.h"

namespace cambrel {
namespace {

// These are character codes as keyPress receives them, not positions on a keyboard, so a point
// arrives as 46 and a slash as 47 whichever key produced them.
constexpr int keyEnter = 13;
constexpr int keyBackspace = 8;
constexpr int keySlash = 47;
constexpr int keyPoint = 46;

// Called on a box's whole text and on its selection; the difference is the number of points left
// once a key replaces the selection.
long pointsIn(const std::string& text)
{
    return std::count(text.begin(), text.end(), '.');
}

// Compares the int itself, so a code beyond the range of a char (a pasted accented letter, say) is
// simply no digit; std::isdigit would be undefined for it.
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

// Every question label is hidden, whichever mode it belongs to, so showing one afterwards leaves
// exactly one visible.
void hideAllQuestions(Controls& controls)
{
    for (int i = 0; i < ctl::lblQuestion.size; ++i) controls.hide(ctl::lblQuestion(i));
}

void hideProblemsAndQuestions(Controls& controls)
{
    hideAllQuestions(controls);
    for (const ModeRow& mode : modeTable) controls.hide(mode.problem);
}

// The mode the other option button selects.
const ModeRow& otherMode(const ModeRow& mode)
{
    // Compares addresses, not contents: the argument must be the traderMode object itself. A copy
    // of it would get traderMode back as its own opposite.
    return &mode == &traderMode ? treasurerMode : traderMode;
}

// Shows the mode's next question and moves its counter on, round the cycle.
void showNextQuestion(Controls& controls, FormState& state, const ModeRow& mode)
{
    // A solution on show belongs to the question being replaced, so it goes first and has to be
    // asked for again.
    controls.hide(ctl::fraSolution);
    hideAllQuestions(controls);
    // Each mode has its own counter, so a mode resumes its cycle where it stopped, even after the
    // other mode has been used.
    std::int16_t& counter = state.questionCounter.at(modeIndex(mode));
    const std::int16_t k = counter;
    controls.show(questionLabel(mode, k));
    // The counter holds the index of the next question, from 0 to questionCount() - 1. With four
    // questions, k = 3 shows the last one and stores 0, because 3 + 1 equals the count; k = 1
    // stores 2.
    counter = static_cast<std::int16_t>(k + 1 == mode.questionCount() ? 0 : k + 1);
}

}  // namespace

// Both references are kept, so the controls and the platform must outlive the handlers. Nothing is
// filled in here: load() does that, and EventDriver::Pad uses keyPress without ever calling it, so
// keyPress must not come to depend on state_.
FormHandlers::FormHandlers(Controls& controls, Platform& platform) : controls_(controls), platform_(platform)
{
}

// --- Start-up --------------------------------------------------------------

void FormHandlers::load()
{
    Controls& controls = controls_;
    // Set before any box is written, since the message for an unreadable date is built with it.
    state_.newLine = carriageReturnLineFeed;
    controls.setText(ctl::txtTodaysDate, shortDateText(platform_.today()));
    controls.setText(ctl::txtDepositRate1, plainText(startDepositRate1));
    controls.setText(ctl::txtDepositRate2, plainText(startDepositRate2));
    controls.setText(ctl::txtForward, plainText(startForward));
    controls.setText(ctl::txtExSpot, plainText(startExSpot));
    controls.setText(ctl::txtSpot, plainText(startSpot));
    controls.setText(ctl::txtPrice, plainText(startPrice));
    // The country table is built in; the lists receive its names in table order.
    for (const CountryRow& row : countryTable) {
        // Both lists get the names in the same order as countryTable. country_Click uses a list
        // index directly as a table row, so sorting or filtering a list here would pair a country
        // with another's data.
        controls.addListItem(ctl::cboImporter, row.name);
        controls.addListItem(ctl::cboExporter, row.name);
    }
    // The lists are filled before anything is selected, as an index has no row to refer to until
    // then.
    controls.setListIndex(ctl::cboImporter, startImporterIndex);
    controls.setListIndex(ctl::cboExporter, startExporterIndex);
    for (int days : paymentDayItems) controls.addListItem(ctl::cboPaymentDays, plainText(days));
    // Selected last: a Click raised by this selection computes the due date from the date box,
    // which already holds today's date by now.
    controls.setListIndex(ctl::cboPaymentDays, startPaymentDaysIndex);
}

void FormHandlers::firstShown()
{
    controls_.setFocus(traderMode.option);
    controls_.selectOption(traderMode.option);
}

// --- Event routing ---------------------------------------------------------

void FormHandlers::click(Control control)
{
    // A control without a Click rule falls to the default and is ignored, so a face may forward
    // clicks without knowing which ones matter.
    switch (control.id) {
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

void FormHandlers::change(Control control)
{
    // The spot, forward and txtExSpot boxes have no Change rule: what is typed there brings a
    // refresh when the box is left, through txtRate_LostFocus.
    switch (control.id) {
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

void FormHandlers::lostFocus(Control control)
{
    // The three rate boxes share one rule and differ in the fallback: left empty, txtSpot becomes
    // 0.5, txtForward 0.45 and txtExSpot 0.55.
    switch (control.id) {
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

void FormHandlers::gotFocus(Control control)
{
    if (control.id == ControlId::cboPaymentDays) cboPaymentDays_GotFocus();
}

// Returns the code the control is to receive, or 0 when the key is used up or refused. Apart from
// the beep and Enter's move of the focus it changes nothing, and it looks only at the box's text
// and selection; the trial walk in EventDriver::Pad relies on that.
int FormHandlers::keyPress(Control control, int code)
{
    struct Filter {
        ControlId input;
        Control enterTarget;
        bool isList;        // lists pass every key on unchanged
        bool acceptsSlash;  // the date box takes "/" where the number boxes take "."
    };
    // One row per input, which also spells out the Enter order; the last two rows send Enter back
    // and forth between the deposit rates. The size is written out, so a new row needs it raised,
    // and a size too large would add zeroed rows that could match a real control.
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
        if (f.input != control.id) continue;
        // Tested before the list case, so Enter moves on from lists too. Returning 0 keep the
        // character itself out of the box.
        if (code == keyEnter) {
            controls_.setFocus(f.enterTarget);
            return 0;
        }
        if (f.isList) return code;
        // The date box takes digits, Backspace and any number of slashes; a number box takes a
        // point in place of the slash, and only while it has none. In a number box "7" (55) comes
        // back as 55, while "/" (47) beeps and gives 0.
        const bool accepted =
            isDigit(code) || code == keyBackspace ||
            (f.acceptsSlash ? code == keySlash : code == keyPoint && !wouldHaveTwoPoints(control));
        if (accepted) return code;
        platform_.beep();
        return 0;
    }
    // A control with no row in the table has no key rules, so its key passes unchanged.
    return code;
}

// A number has one point at most: a second one would make the box hold no
// number at all, so it is refused like any other key the box does not take.
bool FormHandlers::wouldHaveTwoPoints(Control box) const
{
    const TextBoxRef ref{box.id, box.index};
    // The key replaces the selection, so points inside it do not count. In "0.55" with ".5"
    // selected, 1 - 1 = 0 and a new point is accepted; with nothing selected, 1 - 0 = 1 and it is
    // refused.
    return pointsIn(controls_.text(ref)) - pointsIn(controls_.selectedText(ref)) > 0;
}

// --- Flow ------------------------------------------------------------------

void FormHandlers::refreshExercise()
{
    // Runs the mode whose option button is selected and then tells the listeners. With neither
    // selected, nothing is rebuilt and no listener is called.
    for (const ModeRow& mode : modeTable) {
        if (controls_.isSelected(mode.option)) {
            mode.run(controls_, state_);
            return rebuilt();
        }
    }
}

void FormHandlers::addRebuildListener(std::function<void()> listener)
{
    // There is no way to remove a listener, so whatever it refers to must live as long as these
    // handlers do.
    rebuildListeners_.push_back(std::move(listener));
}

void FormHandlers::rebuilt()
{
    // Listeners run in the order they were added. None may add another from inside its call, as
    // that could reallocate the vector under this loop.
    for (const auto& listener : rebuildListeners_) listener();
}

void FormHandlers::cmdFormat_Click()
{
    // Runs the trader mode whichever option button is selected, unlike refreshExercise.
    traderMode.run(controls_, state_);
    rebuilt();
}
void FormHandlers::cmdFormat2_Click()
{
    treasurerMode.run(controls_, state_);
    rebuilt();
}

// What both option buttons do: the mode's Problem button, ready, in place
// of the other's, its parameter captions, and nothing of an exercise shown.
void FormHandlers::selectMode(const ModeRow& mode)
{
    Controls& controls = controls_;
    controls.hide(otherMode(mode).problemButton);
    controls.show(mode.problemButton);
    // cmdProblem_Click and cmdProblem2_Click disable their button once its problem is up; choosing
    // the mode is what makes it usable again.
    controls.setEnabled(mode.problemButton, true);
    controls.hide(otherMode(mode).questionButton);
    controls.hide(ctl::fraSolution);
    controls.setCaption(ctl::lblSalePrice, mode.priceCaption);
    controls.setCaption(ctl::lblExporter, mode.exporterCaption);
    controls.setCaption(ctl::lblImporter, mode.importerCaption);
}

void FormHandlers::optTraders_Click()
{
    Controls& controls = controls_;
    selectMode(traderMode);
    setShown(controls, solutionRowThree, false);
    setShown(controls, answerBlockControls, true);
    setShown(controls, solutionArrow, true);
    controls.hide(ctl::fraProblem);
    controls.hide(ctl::fraQuestion);
    hideProblemsAndQuestions(controls);
    // No exercise has been run here, but the panels have changed, so listeners are told all the
    // same.
    rebuilt();
}

void FormHandlers::optTreasurers_Click()
{
    Controls& controls = controls_;
    selectMode(treasurerMode);
    // Only the arrow is set for this mode; the third solution row and the answer block, which
    // optTraders_Click sets, are left as they stand.
    setShown(controls, solutionArrow, false);
    controls.hide(ctl::fraProblem);
    controls.hide(ctl::fraQuestion);
    hideProblemsAndQuestions(controls);
    rebuilt();
}

void FormHandlers::cmdProblem_Click()
{
    Controls& controls = controls_;
    // The exercise is rebuilt before its frames are shown, so they appear with their text in
    // place. Listeners are therefore called while the frames may still be hidden.
    cmdFormat_Click();
    controls.setEnabled(traderMode.problemButton, false);
    controls.hide(treasurerMode.questionButton);
    controls.show(traderMode.questionButton);
    controls.show(traderMode.problem);
    controls.show(ctl::fraProblem);
    controls.show(ctl::fraQuestion);
    // A new problem also moves the question cycle on: if this shows question b, the next press of
    // the question button shows c. It hides any earlier solution as well.
    cmdQuestion1_Click();
}

// The treasurer question is chosen before the frames are shown.
void FormHandlers::cmdProblem2_Click()
{
    Controls& controls = controls_;
    cmdFormat2_Click();
    // Stays disabled until selectMode enables it again.
    controls.setEnabled(treasurerMode.problemButton, false);
    controls.hide(traderMode.questionButton);
    controls.show(treasurerMode.questionButton);
    controls.show(treasurerMode.problem);
    cmdQuestion2_Click();
    controls.show(ctl::fraProblem);
    controls.show(ctl::fraQuestion);
}

// Trader questions come in the cycle a, b, c, d, a, ...
void FormHandlers::cmdQuestion1_Click()
{
    showNextQuestion(controls_, state_, traderMode);
}

// Treasurer questions alternate a, b, a, ...
void FormHandlers::cmdQuestion2_Click()
{
    showNextQuestion(controls_, state_, treasurerMode);
}

void FormHandlers::cmdSolution_Click()
{
    // The third row and its connector are hidden before the refresh, not after it, so that
    // anything the mode's run shows there stays visible.
    setShown(controls_, solutionRowThree, false);
    controls_.hide(rowThreeConnector);
    controls_.show(ctl::fraSolution);
    refreshExercise();
}

// --- Date and payment days -------------------------------------------------

void FormHandlers::txtTodaysDate_Change()
{
    // Runs at each edit, so a mode's run must cope with a date that is only half typed.
    refreshExercise();
}
void FormHandlers::txtDueDate_Change()
{
    // txtTodaysDate_LostFocus writes the due date without refreshing the exercise itself; the
    // refresh comes from this box's Change event.
    refreshExercise();
}

// An empty box gets a message and the focus back; a readable date gives a new due date; an
// unreadable one is replaced by today's date. The setFocus calls run inside a focus-loss rule,
// where EventDriver::moveFocus takes them as the place the focus is to end up.
void FormHandlers::txtTodaysDate_LostFocus()
{
    Controls& controls = controls_;
    const std::string date = controls.text(ctl::txtTodaysDate);
    if (date.empty()) {
        platform_.showMessage("You must enter a date!", MessageIcon::None);
        controls.setFocus(ctl::txtTodaysDate);
        return;
    }
    const auto due = dueDateText(date, controls.listText(ctl::cboPaymentDays));
    if (const auto* text = std::get_if<std::string>(&due)) {
        controls.setText(ctl::txtDueDate, *text);
        return;
    }
    // Any other failure is no fault of the date typed, so both boxes keep their text and no
    // message appears.
    if (std::get<DueDateFailure>(due) != DueDateFailure::UnreadableDate) return;
    platform_.showMessage("Your entry is Invalid!" + state_.newLine + "Please Observe Proper Formatting:",
                          MessageIcon::Stop);
    controls.setText(ctl::txtTodaysDate, shortDateText(platform_.today()));
    // The due date is not recomputed here. With the focus back in the box, leaving it again works
    // it out from the date just put in.
    controls.setFocus(ctl::txtTodaysDate);
}

void FormHandlers::cboPaymentDays_Click()
{
    Controls& controls = controls_;
    // The date box's own focus rule replaces an unreadable date before the
    // list can be reached; should one slip through, the due date stays.
    const auto due = dueDateText(controls.text(ctl::txtTodaysDate), controls.listText(ctl::cboPaymentDays));
    if (const auto* text = std::get_if<std::string>(&due)) controls.setText(ctl::txtDueDate, *text);
    // Refreshes even when no due date could be written, in which case no Change event of that box
    // would do it.
    refreshExercise();
}

void FormHandlers::cboPaymentDays_GotFocus()
{
    // Only an empty date sends the student back; it is needed before payment days can be turned
    // into a due date.
    if (!controls_.text(ctl::txtTodaysDate).empty()) return;
    platform_.showMessage("Must enter 'Today's Date' first!", MessageIcon::None);
    controls_.setFocus(ctl::txtTodaysDate);
}

// --- Price and rates -------------------------------------------------------

void FormHandlers::txtPrice_Change()
{
    Controls& controls = controls_;
    // Empty, zero, or a lone "." (the only text the key rules let through
    // that is no number): the box has no focus-loss rule to mend it later,
    // so it gets the fallback at once, as for zero.
    if (readDouble(controls.text(ctl::txtPrice)).value_or(0) == 0) {
        // Written before the message, so the box already holds 1 while the message is up. As 1 is
        // not zero, a Change event raised by this write passes the test above and does not correct
        // again.
        controls.setText(ctl::txtPrice, plainText(priceFallback));
        platform_.showMessage("Price must be at LEAST One Unit of Currency!", MessageIcon::Stop);
    }
    refreshExercise();
}

void FormHandlers::txtDepositRate_Change(TextBoxRef box)
{
    const std::string text = controls_.text(box);
    // Such a text is on the way to a rate, as ".0" is to ".05", so the last exercise stays as it
    // is. If the typing stops there, txtDepositRate_LostFocus puts in the fallback.
    if (text == "." || text == "0.0" || text == ".0") return;  // a rate being typed
    // The fallback is neither empty nor one of the texts above, so a Change event raised by this
    // write goes straight on to the refresh.
    if (text.empty()) controls_.setText(box, plainText(depositRateFallback));
    refreshExercise();
}

void FormHandlers::txtDepositRate_LostFocus(TextBoxRef box)
{
    // A text that is no number (a lone ".") is as unusable as zero.
    if (readDouble(controls_.text(box)).value_or(0) == 0)
        controls_.setText(box, plainText(depositRateFallback));
    // Reads the box again, so a fallback just written is formatted too. When no formatted text
    // comes back, the box keeps what it holds. Unlike the other rates, a deposit rate is mended
    // without a message.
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
    // Needed even when the rate was acceptable: these boxes have no Change rule, so this is where
    // a newly typed rate reaches the exercise.
    refreshExercise();
}

// --- Countries -------------------------------------------------------------

void FormHandlers::cboImporter_Click()
{
    country_Click(Side::Importer);
}

void FormHandlers::cboExporter_Click()
{
    country_Click(Side::Exporter);
}

// Each side's list, the other side's list, and the label over its deposit rate.
void FormHandlers::country_Click(Side side)
{
    // The two sides mirror each other, so the controls are picked once here and the rest is
    // written for "this list" and "the other list". The two lists must never settle on the same
    // country; that is checked by name.
    Controls& controls = controls_;
    const bool exporter = side == Side::Exporter;
    const ListRef list = exporter ? ctl::cboExporter : ctl::cboImporter;
    const ListRef otherList = exporter ? ctl::cboImporter : ctl::cboExporter;
    const LabelRef rateLabel = exporter ? ctl::lblDepositRate2 : ctl::lblDepositRate1;

    const int row = controls.listIndex(list);
    const std::string name = controls.listText(list);
    if (name != controls.listText(otherList)) {
        controls.setCaption(rateLabel, name + ":");
        (exporter ? state_.exporterCountry : state_.importerCountry) = name;
        // An index of -1 means no item is selected, so there is no table row to take the country's
        // data from.
        if (row != -1) setCountry(state_, side, countryTable.at(static_cast<std::size_t>(row)));
        // Comes after setCountry, because the captions are built from the currencies held in the
        // state.
        writeCurrencyCaptions();
    } else {
        platform_.showMessage("Importer & Exporter must be from different countries!", MessageIcon::None);
        // The list just changed is the one that gives way, moving to another row; the other side
        // keeps its country. The state is not touched in this branch: the Click event of the new
        // selection brings it up to date.
        controls.setListIndex(list, nextCountryRow(row));
    }
    refreshExercise();
}

void FormHandlers::writeCurrencyCaptions()
{
    // Plurals are formed by adding "s", so a currency name must be stored in the singular and suit
    // that ending.
    controls_.setCaption(ctl::lblExporterCurrency, state_.exporterCurrency + "s");
    // Each label of the array gets the same text, as the rates they stand beside are all quoted in
    // the importer's currency per unit of the exporter's. With "Mark" for the importer and
    // "Dollar" for the exporter it reads "Marks/ Dollar".
    for (int k = 0; k < ctl::lblCurrency.size; ++k) {
        controls_.setCaption(ctl::lblCurrency(k), state_.importerCurrency + "s/ " + state_.exporterCurrency);
    }
}

}  // namespace cambrel
