// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader that is running with the window hears, beyond the
// names and descriptions of accessibility.h:
//
//   a list's new item      said as it is chosen with the keys (its text
//                          reported as newly inserted)
//   a new due date         said after the new payment days ("due 8/23/97")
//   a fallback             the box a message gave a fallback ("Cannot Be
//                          Zero!"), its name, new value and unit, said as
//                          the message closes
//   Problem                the problem and the question on show
//   New Question           the question on show
//   See Solution           each shown equation row and the answer block as
//                          its sentence, top to bottom
//   content that shows     reached fresh: a screen reader that met it while
//                          hidden would keep it hidden (Qt 6.4 reports
//                          "showing" changes but not "visible" ones, and a
//                          reader keeps the states it read)
//
// All of it goes through Qt's accessibility events; the window itself,
// its focus and its texts are left as they are.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "core/control_id.h"
#include "ui/a11y/announcer.h"

class QLineEdit;
class QWidget;

namespace cambrel {

class FormWidgets;
class QtPlatform;

class ScreenReaderSupport : public QObject {
    Q_OBJECT

public:
    // Once the widgets exist; the window holds it as a member.
    ScreenReaderSupport(QWidget& window, const FormWidgets& widgets, QtPlatform& platform);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texts said after each of the buttons, read from the window as it
    // stands.
    QStringList problemAndQuestion() const;
    QStringList question() const;
    QStringList solution() const;
    void announceAfter(Control button, QStringList (ScreenReaderSupport::*texts)() const);
    void announceLater(const QStringList& pieces);
    void followBoxes();
    void messageClosed();

    const FormWidgets& widgets_;
    Announcer* announcer_;
    // The box whose text a rule set since the student's last key, click or
    // focus move.
    QPointer<QLineEdit> setByRule_;
};

// Gives the accessible objects of `shown` and everything in it new
// identities, and tells a running screen reader that the old object left
// its container and the new one came in.
void renewAccessibleObjects(QWidget& shown);

// While it lives, nothing the program does is told to a screen reader: the
// program's own typing of a whole scenario (New Exercise) would send it
// hundreds of events, a flood that Orca 43 takes minutes over and drops
// what comes after. At its end `changed` is given new accessible objects,
// so that a reader reads it as it is then.
class ScreenReaderPause {
public:
    explicit ScreenReaderPause(QWidget& changed);
    ~ScreenReaderPause();
    // Whether a pause is on now.
    static bool isOn();
    ScreenReaderPause(const ScreenReaderPause&) = delete;
    ScreenReaderPause& operator=(const ScreenReaderPause&) = delete;

private:
    QWidget& changed_;
};

}  // namespace cambrel
