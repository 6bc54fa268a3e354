// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's interaction rules, once for every face: the Qt window, the
// page and the in-memory controls forward their raw events here, and the
// driver turns them into the handlers' events.
//
//   face event (focus out/in, press, key, arriving text)
//       --> EventDriver: the rules below
//       --> FormHandlers (click, change, keyPress, lostFocus, gotFocus)
//       --> Controls change --> each face draws what changed
//
// The rules:
//
// - Focus loss comes before focus gain: the focus-loss handler of the
//   control left runs, then the focus-gain handler of the control reached.
// - A focus-loss handler may send the focus elsewhere. A toolkit that moves
//   the focus itself (Qt) follows the handler's own setFocus; a face that
//   keeps the focus in its model (moveFocus) places it where the handler
//   sent it, and the control it was on its way to never gets it.
// - A press that makes the control left show a message is not carried out:
//   the control pressed keeps the focus it was given, but the list does not
//   open, the button is not pressed and the option button is not selected.
//   The student reads the message, sees the box's new value and presses
//   again. The press is over once the face says so (pressOver).
// - An option button that takes the focus becomes the selected one.
// - Enter or keypad Enter on a focused command button presses it once, as
//   Space does: not held down, not with a modifier. In a box or list Enter
//   is a typed character (13) for the key rules, which move on to the next
//   box in the Enter order.
// - A typed character goes through the key rules, then the typing limit.
// - Only the box being edited takes a drop.
// - Text arriving without typing (paste, drop, an input method's commit) is
//   walked character by character through the key rules, each character
//   seeing the box as typing would have left it, up to the typing limit;
//   the face then puts everything taken into the box as one edit.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/controls.h"
#include "handlers/form_handlers.h"
#include "handlers/platform.h"

namespace cambrel {

// The code of the key Enter, as the key rules see it; keypad Enter too.
inline constexpr int keyCodeEnter = 13;

// A key pressed on a focused command button.
struct ButtonKey {
    int code = 0;             // as for typeKey: 13 for Enter and keypad Enter
    bool plain = true;        // no modifier held, the keypad's aside
    bool autoRepeat = false;  // the key is being held down
};

// What the face does with a key pressed on a command button.
enum class ButtonKeyOutcome {
    ToolkitsOwn,  // not the driver's key: the toolkit handles it as usual
    Press,        // press the button once, as Space does
    Swallow,      // the key does nothing
};

class EventDriver {
public:
    // messagesShown counts the message boxes the platform has shown so far
    // (none when empty: a face without focus moves); beeps of arriving text
    // sound on platform.
    EventDriver(Controls& controls, FormHandlers& handlers, Platform& platform,
                std::function<std::size_t()> messagesShown = {});
    ~EventDriver();
    EventDriver(const EventDriver&) = delete;
    EventDriver& operator=(const EventDriver&) = delete;

    // --- Focus, for a toolkit that moves it itself ----------------------------
    // The control lost the focus; only the control that holds it as far as
    // the handlers know runs its rule. Returns true when the loss came from
    // a press and showed a message: that press is then not carried out.
    bool focusLost(Control control, bool byPointer);
    void focusGained(Control control);
    // The window came back to the front with the focus on this control (a
    // message box of a focus-loss rule closing is none of this): no rule
    // runs.
    void windowRefocused(Control control);

    // --- Focus, for a face that keeps it in its model -------------------------
    // Moves the focus from `from` to `to`: the loss rule, then `place` puts
    // the focus where it ends up (running nothing), then the gain rule.
    // Called again while a loss rule runs, it only records where that rule
    // sends the focus.
    void moveFocus(Control from, Control to, bool byPointer, const std::function<void(Control)>& place);

    // --- Presses --------------------------------------------------------------
    // Whether the press on `pressed`, which took the focus first, goes on to
    // open, press or select it; `focused` is where the focus is now.
    bool pressGoesOn(Control pressed, std::optional<Control> focused) const;
    // The press (or the message box that answered it) is over.
    void pressOver() { pressAnswered_ = false; }

    // --- Keys -----------------------------------------------------------------
    // A character typed into a box or list (13 Enter, 8 Backspace, 27 Escape,
    // 1..26 Ctrl+letter, else the character's code), with the box's present
    // text and selection in the controls; returns the code the control
    // receives, 0 when it is refused. Other controls receive it unchanged.
    int typeKey(Control control, int code);
    ButtonKeyOutcome buttonKey(const ButtonKey& key) const;

    // --- Arriving text --------------------------------------------------------
    // The characters of `arriving` (UTF-8) that the box takes, in order, for
    // a box that holds `kept` once the selection they replace is gone. Line
    // breaks, tabs and other control characters are layout, not typing, and
    // are passed over; a refused character sounds the beep, as typed; once
    // the box is full the rest is dropped unread, and so is anything past
    // the first 256 characters. Empty when nothing is taken.
    std::string arrivingText(TextBoxRef box, std::string_view kept, std::string_view arriving);
    // Only the box being edited takes a drop: a drop onto another box would
    // change it without the student entering and leaving it, so its
    // focus-loss rule would never run. A locked box takes none.
    bool takesDrop(TextBoxRef box, std::optional<Control> focused) const;

    // --- Entering a value from elsewhere --------------------------------------
    // Where the key rules refuse `text` typed into an empty box, silently:
    // the offset of the first character refused; nothing when all is taken.
    std::optional<std::size_t> firstRefused(TextBoxRef box, std::string_view text);
    // `text` typed over the box's whole text, then the box left: its key
    // rules and typing limit first (nothing is written when they refuse a
    // character or the text is too long), then its Change and focus-loss
    // rules. Returns whether it went in.
    bool enterAsTyped(TextBoxRef box, std::string_view text);
    // The same once the caller has walked `text` through the key rules
    // and the typing limit itself (firstRefused): written, then the box
    // left, with no second walk.
    void enterChecked(TextBoxRef box, std::string_view text);
    // The list item chosen as the student chooses it: the list reached, the
    // item selected, the list left.
    void chooseAsStudent(ListRef list, int index);

private:
    class Pad;
    void runLoss(Control control, bool byPointer);
    Pad& pad();

    Controls& controls_;
    FormHandlers& handlers_;
    Platform& platform_;
    std::function<std::size_t()> messagesShown_;
    std::unique_ptr<Pad> pad_;
    // The control that holds the focus as far as the handlers know.
    std::optional<Control> holder_;
    int leavingDepth_ = 0;  // a focus-loss rule is running
    std::optional<Control> redirect_;
    bool pressAnswered_ = false;
};

// Whether a text of `length` characters fits the box's typing limit.
bool fitsTypingLimit(Control box, std::size_t length);
// The number of characters of a UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace cambrel
