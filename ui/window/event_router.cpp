// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "event_router.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string>

#include "handlers/form_handlers.h"
#include "ui/window/form_widgets.h"
#include "ui/window/qt_platform.h"
#include "ui/window/text_box.h"

namespace cambrel {
namespace {

// Turns widget signals and filtered events into calls on the handlers and the driver, using the
// shared widget table to get from a widget to its control. Signals go straight to the handlers;
// keys, focus changes and presses pass through eventFilter() first, where returning true stops the
// event before the widget sees it. A focus loss by mouse can span several calls: focusLost(), the
// check of the press that follows, then pressOver() from a zero timer.
constexpr int codeBackspace = 8;
constexpr int codeEscape = 27;
constexpr int firstPrintable = 32;
constexpr int codeDelete = 127;

bool isWindowFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

int typedCharacterCode(const QKeyEvent& event)
{
    // These keys are matched before the modifiers are looked at, so Ctrl+Backspace gives 8 too.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keyCodeEnter;
        case Qt::Key_Backspace:
            return codeBackspace;
        case Qt::Key_Escape:
            return codeEscape;
        default:
            break;
    }
    // Qt's line edit types nothing on Ctrl and Ctrl+Shift; these make the
    // control characters.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        const int key = event.key();
        // V lies 21 places after A, so Ctrl+V gives 22; Ctrl with a digit gives 0.
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const int code = text.at(0).unicode();
    // Tab and Delete can carry text (9 and 127), so the check for empty text alone would let them
    // pass as characters.
    return code < firstPrintable || code == codeDelete ? 0 : code;
}

EventRouter::EventRouter(const FormWidgets& widgets, Controls& controls, FormHandlers& handlers,
                         QtPlatform& platform, QObject* parent)
    : QObject(parent),
      widgets_(widgets),
      handlers_(handlers),
      driver_(controls, handlers, platform,
              [&platform] { return static_cast<std::size_t>(platform.messagesShown()); })
{
    // Runs last, when the driver that the connected functions call is already built.
    for (const auto& [control, widget] : widgets_.all()) connectSignals(control, widget);
}

EventRouter::~EventRouter()
{
    // Connections end with the router, but these functions are stored in the boxes and capture it;
    // left in place they would call a destroyed object. The widgets must therefore still exist
    // here.
    for (const auto& [control, widget] : widgets_.all()) {
        if (auto* box = qobject_cast<TextBox*>(widget)) {
            box->setArrivalFilter({});
            box->setDropRule({});
        }
    }
}

// The router is the context of every connection, so that nothing reaches
// the handlers once it is gone.
void EventRouter::connectSignals(Control c, QWidget* w)
{
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        // Unlike textEdited, textChanged also fires when the program sets a different text, so
        // change() runs for that as well.
        connect(box, &QLineEdit::textChanged, this, [this, c] { handlers_.change(c); });
        // Pasted, dropped and committed text meets the key rules too.
        if (auto* textBox = qobject_cast<TextBox*>(w)) {
            // The focus is looked up at each call, and is an empty optional when no control of the
            // table holds it.
            textBox->setDropRule([this, c, textBox] {
                return driver_.takesDrop(TextBoxRef{c.id, c.index},
                                         widgets_.controlOf(textBox->window()->focusWidget()));
            });
            textBox->setArrivalFilter([this, c](const QString& kept, const QString& arriving) {
                const std::string taken = driver_.arrivingText(TextBoxRef{c.id, c.index}, kept.toStdString(),
                                                               arriving.toStdString());
                return QString::fromStdString(taken);
            });
        }
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, c] { handlers_.click(c); });
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // Only the button that becomes selected reports a Click; clicking
        // the selected one again changes nothing and runs nothing.
        connect(option, &QRadioButton::toggled, this, [this, c](bool on) {
            if (on) handlers_.click(c);
        });
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        connect(button, &QPushButton::clicked, this, [this, c] { handlers_.click(c); });
    } else {
        // Labels, frames and shapes get no event filter, so their events never reach
        // eventFilter().
        return;
    }
    w->installEventFilter(this);
}

bool EventRouter::eventFilter(QObject* watched, QEvent* event)
{
    const auto control = widgets_.controlOf(watched);
    if (!control) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(*control, w, static_cast<const QKeyEvent&>(*event));
        case QEvent::FocusIn:
            // Focus events are reported but always passed on, since the widget needs them for its
            // own caret and focus drawing.
            focusIn(*control, static_cast<const QFocusEvent&>(*event));
            return false;
        case QEvent::FocusOut:
            focusOut(*control, static_cast<const QFocusEvent&>(*event));
            return false;
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so it has to meet the same check.
        case QEvent::MouseButtonDblClick:
            return holdsPress(*control, w);
        default:
            return false;
    }
}

// The press gave this control the focus first, when it takes the focus on
// a click at all.
bool EventRouter::holdsPress(Control c, QWidget* w) const
{
    // The policy is a set of bits: StrongFocus contains ClickFocus and goes on to the driver,
    // while TabFocus alone gives 0 and the press passes.
    if ((w->focusPolicy() & Qt::ClickFocus) == 0) return false;
    return !driver_.pressGoesOn(c, widgets_.controlOf(w->window()->focusWidget()));
}

bool EventRouter::keyPress(Control c, QWidget* w, const QKeyEvent& event)
{
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        // Any other key reaches the driver as code 0; masking the keypad bit below lets the
        // keypad's Enter count as plain.
        const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
        const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        switch (driver_.buttonKey({enter ? keyCodeEnter : 0, plain, event.isAutoRepeat()})) {
            case ButtonKeyOutcome::ToolkitsOwn:
                return false;
            case ButtonKeyOutcome::Press:
                // click() emits clicked, so the handler runs through the same connection as for a
                // mouse click.
                button->click();
                return true;
            case ButtonKeyOutcome::Swallow:
                return true;
        }
    }
    const bool typesText = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    if (!typesText) return false;
    const int code = typedCharacterCode(event);
    if (code == 0) return false;
    // The two zeros differ: code 0 above means no character, so the widget gets the key, while 0
    // from typeKey() means refused, so the key is stopped here.
    return driver_.typeKey(c, code) == 0;
}

void EventRouter::focusIn(Control c, const QFocusEvent& event)
{
    // The matching loss was not reported in focusOut(), so a return from a message box must not
    // count as a newly gained focus.
    if (isWindowFocusChange(event.reason())) {
        driver_.windowRefocused(c);
        return;
    }
    driver_.focusGained(c);
}

void EventRouter::focusOut(Control c, const QFocusEvent& event)
{
    if (isWindowFocusChange(event.reason())) return;
    // When focusLost() returns false, no pressOver() follows.
    if (!driver_.focusLost(c, event.reason() == Qt::MouseFocusReason)) return;
    // Qt hands the focus on before it delivers the press that moved it, in
    // the same turn of the event loop: the press comes next.
    QTimer::singleShot(0, this, [this] { driver_.pressOver(); });
}

}  // namespace cambrel
