// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Forwards what the widgets report to the event driver (handlers/), which
// holds the window's interaction rules; it holds no rule of its own.
//
//   textChanged of a text box          -> FormHandlers::change
//   currentIndexChanged of a list,
//   toggled(true) of an option button,
//   clicked of a command button        -> FormHandlers::click
//   a key that types a character       -> EventDriver::typeKey (0 drops it)
//   a key on a focused command button  -> EventDriver::buttonKey
//   a text pasted, dropped or
//   committed into a box               -> EventDriver::arrivingText (TextBox::receive)
//   a drag over a box                  -> EventDriver::takesDrop
//   the focus moving between controls  -> EventDriver::focusLost, focusGained
//   a press on a control               -> EventDriver::pressGoesOn
//
// The focus events ignore the window losing or regaining activation, a
// popup and the menu bar: a message box opening is no focus loss.

#include <QObject>
#include <optional>

#include "core/control_id.h"
#include "handlers/event_driver.h"

class QKeyEvent;
class QFocusEvent;
class QWidget;

namespace cambrel {

class Controls;
class FormHandlers;
class FormWidgets;
class QtPlatform;

// The code of the character that a key press types, as the key handlers
// see it: 13 Enter, 8 Backspace, 27 Escape, 1..26 Ctrl+letter, else the
// character's own code; 0 for keys that type nothing (arrows, Home, Delete,
// Tab, Shift and the like).
int typedCharacterCode(const QKeyEvent& event);

class EventRouter : public QObject {
public:
    // platform tells which focus losses showed a message.
    EventRouter(const FormWidgets& widgets, Controls& controls, FormHandlers& handlers, QtPlatform& platform,
                QObject* parent = nullptr);
    // Takes the arrival filter and the drop rule back from the text boxes,
    // which outlive it.
    ~EventRouter() override;

    EventDriver& driver() { return driver_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSignals(Control c, QWidget* w);
    bool keyPress(Control c, QWidget* w, const QKeyEvent& event);
    void focusIn(Control c, const QFocusEvent& event);
    void focusOut(Control c, const QFocusEvent& event);
    bool holdsPress(Control c, QWidget* w) const;

    const FormWidgets& widgets_;
    FormHandlers& handlers_;
    EventDriver driver_;
};

}  // namespace cambrel
