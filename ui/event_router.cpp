// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "event_router.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "form_widgets.h"
#include "handlers/form_handlers.h"
#include "qt_platform.h"
#include "text_box.h"

namespace cambrel {
namespace {

constexpr int codeEnter = 13;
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
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return codeEnter;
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
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const int code = text.at(0).unicode();
    return code < firstPrintable || code == codeDelete ? 0 : code;
}

EventRouter::EventRouter(const FormWidgets& widgets, FormHandlers& handlers, const QtPlatform& platform,
                         QObject* parent)
    : QObject(parent), widgets_(widgets), handlers_(handlers), platform_(platform)
{
    for (const auto& [control, widget] : widgets_.all()) connectSignals(control, widget);
}

EventRouter::~EventRouter()
{
    for (const auto& [control, widget] : widgets_.all()) {
        if (auto* box = qobject_cast<TextBox*>(widget)) box->setCharacterFilter({});
    }
}

// The router is the context of every connection, so that nothing reaches
// the handlers once it is gone.
void EventRouter::connectSignals(Control c, QWidget* w)
{
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        connect(box, &QLineEdit::textChanged, this, [this, c] { handlers_.change(c); });
        // Pasted, dropped and committed text meets the key filter too.
        if (auto* textBox = qobject_cast<TextBox*>(w)) {
            textBox->setCharacterFilter([this, c](int code) { return handlers_.keyPress(c, code); });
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
            focusIn(*control, w, static_cast<const QFocusEvent&>(*event));
            return false;
        case QEvent::FocusOut:
            focusOut(*control, static_cast<const QFocusEvent&>(*event));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return holdsClick(w);
        default:
            return false;
    }
}

// The press gave this control the focus first. When the rule of the control
// left showed a message, or sent the focus elsewhere (an empty or unreadable
// date), the click must not go on to open a list, press a button or select
// an option.
bool EventRouter::holdsClick(QWidget* w) const
{
    if ((w->focusPolicy() & Qt::ClickFocus) == 0) return false;
    return clickAnswered_ || w->window()->focusWidget() != w;
}

bool EventRouter::keyPress(Control c, QWidget* w, const QKeyEvent& event)
{
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
        const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
        if (!enter || modifiers != Qt::NoModifier) return false;
        // Held down, Enter presses the button once, as Space does.
        if (!event.isAutoRepeat()) button->click();
        return true;
    }
    const bool typesText = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    if (!typesText) return false;
    const int code = typedCharacterCode(event);
    if (code == 0) return false;
    if (handlers_.keyPress(c, code) == 0) return true;
    // The typing limit applies after the key handler has accepted the key.
    auto* box = qobject_cast<TextBox*>(w);
    return box && code >= firstPrintable && !box->isReadOnly() && !box->hasRoomFor(event.text());
}

void EventRouter::focusIn(Control c, QWidget* w, const QFocusEvent& event)
{
    if (isWindowFocusChange(event.reason())) {
        // The window coming back to the front while a focus-loss handler
        // runs is that handler's message box closing, not a focus move.
        if (lostFocusDepth_ == 0) holder_ = c;
        return;
    }
    // An option button that takes the focus becomes the selected one; the
    // window merely coming back to the front selects nothing, nor does a
    // click that the box left answered with a message.
    if (auto* option = qobject_cast<QRadioButton*>(w); option && !option->isChecked() && !clickAnswered_) {
        option->setChecked(true);
    }
    holder_ = c;
    handlers_.gotFocus(c);
}

void EventRouter::focusOut(Control c, const QFocusEvent& event)
{
    if (isWindowFocusChange(event.reason()) || holder_ != c) return;
    holder_.reset();
    const int messagesBefore = platform_.messagesShown();
    ++lostFocusDepth_;
    handlers_.lostFocus(c);
    --lostFocusDepth_;
    if (event.reason() != Qt::MouseFocusReason || platform_.messagesShown() == messagesBefore) return;
    // Qt hands the focus on before it delivers the press that moved it, in
    // the same turn of the event loop: the press comes next.
    clickAnswered_ = true;
    QTimer::singleShot(0, this, [this] { clickAnswered_ = false; });
}

}  // namespace cambrel
