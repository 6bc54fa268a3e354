// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Turns what the widgets report into the handlers' events; it holds no rule
// of the program itself.
//
//   textChanged of a text box          -> FormHandlers::change
//   currentIndexChanged of a list,
//   toggled(true) of an option button,
//   clicked of a command button        -> FormHandlers::click
//   a key that types a character       -> FormHandlers::keyPress (0 drops it)
//   each character of a text pasted,
//   dropped or committed into a box    -> FormHandlers::keyPress (TextBox::receive)
//   the focus moving between controls  -> FormHandlers::lostFocus, gotFocus
//   Enter or keypad Enter on a focused
//   command button                     -> clicked, once, as Space gives it
//
// The focus events ignore the window losing or regaining activation, a
// popup and the menu bar: a message box opening is no focus loss.
//
// A click that makes the box being left show a message is not carried out:
// the control clicked keeps the focus it was given, but the list does not
// open, the button is not pressed and the option button is not selected.
// The student reads the message, sees the box's new value and clicks again.

#include <QObject>
#include <optional>

#include "core/control_id.h"

class QKeyEvent;
class QFocusEvent;
class QWidget;

namespace cambrel {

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
    EventRouter(const FormWidgets& widgets, FormHandlers& handlers, const QtPlatform& platform,
                QObject* parent = nullptr);
    // Takes the key filter back from the text boxes, which outlive it.
    ~EventRouter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSignals(Control c, QWidget* w);
    bool keyPress(Control c, QWidget* w, const QKeyEvent& event);
    void focusIn(Control c, QWidget* w, const QFocusEvent& event);
    void focusOut(Control c, const QFocusEvent& event);
    bool holdsClick(QWidget* w) const;

    const FormWidgets& widgets_;
    FormHandlers& handlers_;
    const QtPlatform& platform_;
    // The control that holds the focus as far as the handlers know. A
    // widget that Qt was about to focus when a focus-loss handler moved the
    // focus back may get a focus-out without a focus-in; it is not reported.
    std::optional<Control> holder_;
    int lostFocusDepth_ = 0;
    // Set while a mouse press is on its way to the control whose focus gain
    // made the box left show a message; cleared once that press is through.
    bool clickAnswered_ = false;
};

}  // namespace cambrel
