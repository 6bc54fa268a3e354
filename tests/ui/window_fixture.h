// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What every window test starts from: Form1 started on a fixed date, shown
// and active, its controls found by object name, and a catcher that closes
// and records message boxes.
//
//   WindowFixture f;                      // started on 4/24/97, trader mode
//   QVERIFY(f.isActive());
//   f.click(ctl::cmdProblem);             // a real mouse click
//   auto boxes = f.messages().during([&] { f.type(ctl::txtPrice, "0"); });
//   QCOMPARE(boxes.size(), 1);
//   QCOMPARE(boxes[0].text, "Price must be at LEAST One Unit of Currency!");
//
// A box that appears outside during() fails the running test; it is closed
// all the same, so a test never hangs on it.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>

#include "core/control_id.h"
#include "ui/program/program_window.h"
#include "ui/window/window_look.h"

namespace cambrel::test {

// What the announcer of a window (the main window, practice, the chart, the
// sheets dialog) last told a screen reader: its notification's name.
inline QString announcedIn(QObject& window)
{
    QObject* announcer = window.findChild<QObject*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
    QAccessibleInterface* i = announcer ? QAccessible::queryAccessibleInterface(announcer) : nullptr;
    if (!i || i->role() != QAccessible::Notification) return QStringLiteral("<no announcer>");
    return i->text(QAccessible::Name);
}

struct CaughtMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class MessageCatcher {
public:
    MessageCatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }

    // Runs a step that may show message boxes and returns them in order. The
    // boxes are modal, so they open and close inside the step.
    // A box without an OK button is answered with `press` (or closed).
    template <class Step>
    QList<CaughtMessage> during(Step&& step, QMessageBox::StandardButton press = QMessageBox::Ok)
    {
        caught_.clear();
        expecting_ = true;
        press_ = press;
        std::forward<Step>(step)();
        expecting_ = false;
        press_ = QMessageBox::Ok;
        return std::exchange(caught_, {});
    }

    int unexpectedCount() const { return unexpected_; }

    // With a window manager the window may be active again before the box's
    // exec() returns to the handler. Given a window, the catcher reproduces
    // that timing: it reactivates the window right after pressing OK.
    void reactivateAfterClosing(QWidget* window) { reactivate_ = window; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == handled_) return;
        handled_ = box;
        const CaughtMessage message{box->windowTitle(), box->text(), box->icon()};
        if (expecting_) {
            caught_.append(message);
        } else {
            ++unexpected_;
            const QByteArray why = "unexpected message box: " + message.text.toUtf8();
            QTest::qFail(why.constData(), __FILE__, __LINE__);
        }
        if (QAbstractButton* answer = box->button(press_)) {
            answer->click();
        } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
        if (reactivate_) {
            reactivate_->activateWindow();
            (void)QTest::qWaitForWindowActive(reactivate_);
        }
    }

    QTimer timer_;
    QPointer<QMessageBox> handled_;
    QPointer<QWidget> reactivate_;
    QList<CaughtMessage> caught_;
    bool expecting_ = false;
    QMessageBox::StandardButton press_ = QMessageBox::Ok;
    int unexpected_ = 0;
};

// A control's object name in the window ("lblQuestion_4").
inline QString nameOf(Control c)
{
    return QString::fromStdString(objectName(c));
}

inline constexpr CalendarDate fixtureToday{1997, 4, 24};  // «4/24/97»

class WindowFixture {
public:
    // start false leaves the window in its design-time state, not shown.
    explicit WindowFixture(CalendarDate today = fixtureToday, bool start = true)
        : window_((prepareApplication(), [today] { return today; }))
    {
        if (!start) return;
        window_.start();
        window_.activateWindow();
        active_ = QTest::qWaitForWindowActive(&window_);
    }

    // Focus tests need an active window: QVERIFY this first.
    bool isActive() const { return active_; }

    ProgramWindow& window() { return window_; }
    Controls& controls() { return window_.controls(); }
    MessageCatcher& messages() { return messages_; }

    template <class W = QWidget>
    W* find(Control c)
    {
        return window_.findChild<W*>(nameOf(c));
    }
    QLineEdit* box(TextBoxRef c) { return find<QLineEdit>(c); }
    QComboBox* list(ListRef c) { return find<QComboBox>(c); }
    QRadioButton* option(OptionRef c) { return find<QRadioButton>(c); }
    QPushButton* button(ButtonRef c) { return find<QPushButton>(c); }
    QLabel* label(LabelRef c) { return find<QLabel>(c); }

    // Exact readings through the window's own control operations.
    QString caption(Control c) { return QString::fromStdString(controls().caption(c)); }
    QString text(TextBoxRef c) { return QString::fromStdString(controls().text(c)); }
    bool isShown(Control c) { return controls().isShown(c); }

    // The object name of the focused widget, "" when there is none.
    static QString focusName()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // Real input, as a student gives it.
    void click(Control c) { QTest::mouseClick(find(c), Qt::LeftButton); }
    void key(Control c, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(find(c), key, modifiers);
    }
    // Clicks into a text box, selects all of its text and types over it.
    void type(TextBoxRef c, const QString& typed)
    {
        QLineEdit* edit = box(c);
        click(c);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }
    // Tab (or Shift+Tab) from the focused widget.
    static void tab(bool backwards = false)
    {
        QWidget* from = QApplication::focusWidget();
        if (!from) return;
        QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }

private:
    // The program's font substitute and style, set up once per process.
    static void prepareApplication()
    {
        static const bool done = [] {
            substituteMissingWindowFont();
            useClassicStyle();
            return true;
        }();
        (void)done;
    }

    MessageCatcher messages_;
    ProgramWindow window_;
    bool active_ = false;
};

}  // namespace cambrel::test
