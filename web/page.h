// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The browser edition's window, without the browser: the page's model and
// the events it forwards.
//
//   DOM event (focusin, click, change, keydown, beforeinput, input)
//       --> Page::focusMoved / click / chooseItem / typeKey / buttonKey /
//           edited / receive
//       --> EventDriver (the window's interaction rules, handlers/)
//       --> FormHandlers, on PageControls (the in-memory controls)
//   Page::takeUpdate --> what changed, the focus, queued messages and beeps
//       --> the page mirrors it into the DOM (page.js)
//
// The page keeps the focus in its model, where the desktop has it from its
// toolkit; the driver decides where it goes.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/figure_fit.h"
#include "core/form_design.h"
#include "handlers/event_driver.h"
#include "handlers/form_handlers.h"
#include "page_controls.h"
#include "page_platform.h"

namespace cambrel::web {

// One control as the page draws it.
struct ControlState {
    std::string name;  // object name, the element's id
    ControlKind kind;
    std::string caption;  // line breaks as "\n"
    bool shown = true;
    bool enabled = true;
    bool selected = false;           // option buttons
    std::string text;                // text boxes
    int index = -1;                  // lists
    std::vector<std::string> items;  // lists
    // What a screen reader hears besides the name: a result label's
    // sentence, a box's unit, the due date of the payment days.
    std::string description;
    bool described = false;  // the control has a description, empty or not
};

// A figure of the solution panel as the page drew it at its own size, in
// pixels from the panel's top-left corner.
struct MeasuredFigure {
    std::string name;
    PixelBox box;
};

// How the page draws a figure that must shrink to fit: its size as a share
// of its own, and how far it moves down to keep its baseline.
struct FigureSize {
    std::string name;
    double scale;
    double lowered;  // in the page's pixels
};

struct PageUpdate {
    std::vector<ControlState> controls;
    std::string focus;              // where the focus is after the event
    std::vector<Message> messages;  // line breaks as "\n"
    int beeps = 0;
    // What a screen reader announces after the event, in order: the problem
    // and the question after Problem, the question after New Question, the
    // solution's sentences after See Solution. Empty for other events.
    std::vector<std::string> announcement;
};

class Page {
public:
    explicit Page(PagePlatform::DateSource today);

    // Load, then the window's first showing.
    void start();

    // The browser moved the focus to this control: by a press of the
    // pointer, or by the keyboard (Tab, the arrows of the option group).
    // A press that makes the control left show a message is not carried
    // out: the control pressed keeps the focus, but an option button is not
    // selected and the click that follows presses nothing.
    void focusMoved(const std::string& name, bool byPointer);
    // A command button or option button was clicked, or pressed by key.
    void click(const std::string& name);
    // The student closed the last message box of an event.
    void messageClosed();
    // The student chose an item of a list.
    void chooseItem(const std::string& name, int index);
    // A key that types a character (13 Enter, 8 Backspace, 1..26 Ctrl+letter,
    // else the character's code), with the box's selection; returns the code
    // the input receives, 0 when it is refused.
    int typeKey(const std::string& name, int code, int selectionStart, int selectionEnd);
    // A key pressed on a focused command button (13 Enter, keypad Enter
    // too); returns false when the browser must not press the button.
    bool buttonKey(const std::string& name, int code, bool plain, bool autoRepeat);
    // The browser edited a text box (a typed key the rules took, a deletion).
    void edited(const std::string& name, const std::string& text);
    // Text arriving without typing (paste, drop, an input method's commit),
    // UTF-8: each character goes through the key rules as typing would, up
    // to the typing limit, then everything taken goes in as one edit that
    // replaces the selection. Returns the caret after it, -1 when nothing
    // was taken and the box is unchanged.
    int receive(const std::string& name, const std::string& arriving, int selectionStart, int selectionEnd);
    // Whether a text dropped onto this control may go in.
    bool takesDrop(const std::string& name) const;
    // Where Tab (or Shift+Tab) goes from this control, as the toolkit's
    // focus chain does; "" for a name that is no control of the window.
    std::string tabStopFrom(const std::string& name, bool backwards) const;

    PageUpdate takeUpdate();

    // The solution panel's figures, and the sizes the shown ones are drawn
    // in so that none runs into another (core/figure_fit.h); only those
    // drawn smaller than their own size are listed. The page measures in
    // its own pixels, which are the window's when the panel is drawn
    // `panelWidth` of them wide at the window's width, and larger with
    // larger text.
    static std::vector<std::string> panelFigureNames();
    std::vector<FigureSize> fitPanel(const std::vector<MeasuredFigure>& measured, double panelWidth) const;

    const PageControls& controls() const { return controls_; }
    // For the page's other windows: the window's rebuilds, and its driver
    // (the chart types into the window's boxes through it).
    FormHandlers& handlers() { return handlers_; }
    EventDriver& driver() { return driver_; }
    bool hasControl(const std::string& name) const { return byName_.contains(name); }

private:
    std::optional<Control> find(const std::string& name) const;
    void moveFocus(Control to, bool byPointer = false);
    static std::pair<std::size_t, std::size_t> selectionIn(const std::string& text, int start, int end);
    ControlState stateOf(Control c) const;
    // The control the toolkit's focus chain reaches next from `from`: the
    // tab order, wrapping, passing over what is hidden, disabled, no tab
    // stop, or an option button not selected; backwards for Shift+Tab.
    Control nextTabStop(Control from, bool backwards = false) const;
    bool takesFocus(const ControlDesign& d) const;
    bool isOnView(Control c) const;
    std::vector<std::string> announcementAfter(Control button) const;

    PageControls controls_;
    PagePlatform platform_;
    FormHandlers handlers_;
    EventDriver driver_;
    std::map<std::string, Control, std::less<>> byName_;
    std::vector<std::string> announcement_;
};

}  // namespace cambrel::web
