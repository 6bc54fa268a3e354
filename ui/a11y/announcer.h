// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Says a text through the screen reader when the window's content changes
// without the focus moving (a problem shown, a new question, a solution).
//
// The toolkit of this platform has no announcement event (Qt 6.4), so the
// announcer is an accessible object of its own, with the notification
// role and the text as its name, that is never drawn and never in the
// window's tree; announcing makes it report "showing", which a screen
// reader speaks (Orca 43 speaks a notification that shows and keeps it in
// its list of notifications).
//
// A reader speaks for the active window only (Orca 43 drops the rest "not
// for active window"): what a window behind announces (the chart's parity
// while the student types in the main window) is told as the window's in
// front, when that is another main window of the program (a dialog or a
// message box is never made to say it).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAccessibleInterface;

namespace cambrel {

class Announcer : public QObject {
    Q_OBJECT

public:
    // window: the window whose content is announced (the notification's
    // parent for a screen reader).
    explicit Announcer(QWidget& window);

    // Says the pieces, each as a sentence, in order; empty pieces are left
    // out, and nothing at all says nothing.
    void announce(const QStringList& pieces);

    // What the screen reader is told now: the last announcement.
    QString text() const { return text_; }
    QWidget& window() const { return window_; }
    // The window the last announcement is told in: the active one then.
    QWidget& speakingWindow() const { return speaking_ ? *speaking_ : window_; }

private:
    QWidget& window_;
    QPointer<QWidget> speaking_;
    QString text_;
};

// The notification interface of an Announcer; nullptr for other objects.
QAccessibleInterface* announcerInterface(QObject* object);

}  // namespace cambrel
