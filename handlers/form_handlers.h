// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The event handlers of the window, named by control and event.
//
//   window event --> FormHandlers::click/change/keyPress/lostFocus/gotFocus
//                --> the handler of that control and event
//                --> Controls (captions, texts, visibility) and Platform
//                    (message boxes, beep, today's date)
//
// The handlers hold the form-level variables and nothing else; the scenario
// lives in the controls. They never see a widget: the Qt window and the
// in-memory test double both route their events here.

#include <functional>
#include <vector>

#include "core/controls.h"
#include "core/modes.h"
#include "core/scenario.h"
#include "handlers/platform.h"

namespace cambrel {

class FormHandlers {
public:
    FormHandlers(Controls& controls, Platform& platform);

    // Load of Form1: fills the inputs, the lists and the due date.
    void load();
    // The window has been shown for the first time: optTraders is selected
    // and its Click handler runs once.
    void firstShown();

    // Event entry points; events of controls without such a handler are ignored.
    void click(Control control);
    void change(Control control);
    // A typed character's code (13 for Enter, 8 for backspace); returns the
    // code the input receives, 0 when the character is discarded.
    int keyPress(Control control, int code);
    void lostFocus(Control control);
    void gotFocus(Control control);

    void refreshExercise();

    // Called after every formatting run and every mode switch, so another
    // view of the same exercise (the sensitivity chart) can follow it. The
    // handlers' own behaviour does not depend on it.
    void addRebuildListener(std::function<void()> listener);

    const FormState& state() const { return state_; }

    // Handlers, by control and event.
    void optTraders_Click();
    void optTreasurers_Click();
    void cmdProblem_Click();
    void cmdProblem2_Click();
    void cmdQuestion1_Click();
    void cmdQuestion2_Click();
    void cmdSolution_Click();
    void cmdFormat_Click();
    void cmdFormat2_Click();
    void txtTodaysDate_Change();
    void txtTodaysDate_LostFocus();
    void txtDueDate_Change();
    void cboPaymentDays_Click();
    void cboPaymentDays_GotFocus();
    void txtPrice_Change();
    void txtDepositRate_Change(TextBoxRef box);
    void txtDepositRate_LostFocus(TextBoxRef box);
    void txtRate_LostFocus(TextBoxRef box, double fallback);
    void cboImporter_Click();
    void cboExporter_Click();
    // Both country lists: the chosen country, or, when both sides would be
    // the same country, the next one in this list.
    void country_Click(Side side);

private:
    void selectMode(const ModeRow& mode);
    void writeCurrencyCaptions();
    void rebuilt();
    bool wouldHaveTwoPoints(Control box) const;

    Controls& controls_;
    Platform& platform_;
    FormState state_;
    std::vector<std::function<void()>> rebuildListeners_;
};

}  // namespace cambrel
