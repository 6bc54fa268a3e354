// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Entering a scenario into the main window as a student would: each box
// that differs gets the focus, its text is selected and the new one typed
// key by key, a list gets its item picked, and the focus moves on, so every
// key filter, change rule and focus-loss rule of the window runs. Then the
// mode's Problem button is clicked.

#include "service/scenario_text.h"

class QWidget;

namespace cambrel {

class Form1;

// The main window's widget of a control, by its object name.
QWidget* windowWidget(Form1& window, Control control);

// Clicks a button of the main window as the mouse would: the window comes to
// the front and the button takes the focus first, so the focus-loss rule of
// the box left runs; a rule that keeps the focus (an unfinished date) keeps
// the click from happening, as it does for a real one.
void clickAsStudent(Form1& window, Control button);

// The scenario's mode must be the window's: only the texts are entered. A
// screen reader is told the result, not each key (ScreenReaderPause).
void enterAsTyped(Form1& window, const Scenario& scenario);

}  // namespace cambrel
