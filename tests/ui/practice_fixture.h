// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The main window with the practice window opened from STUDY > Practice,
// its controls found by object name.
//
//   PracticeFixture p;                    // main window started, Practice chosen
//   p.main.click(ctl::cmdProblem);
//   p.answer(0, "253,125");               // types into txtAnswer_0 and presses Enter

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace cambrel::test {

class PracticeFixture {
public:
    PracticeFixture()
    {
        if (!main.isActive()) return;
        QAction* item = main.window().findChild<QAction*>(QStringLiteral("mnuPractice"));
        if (item == nullptr) return;
        item->trigger();
        window = main.window().findChild<QWidget*>(QStringLiteral("frmPractice"));
        if (window == nullptr) return;
        opened = QTest::qWaitForWindowActive(window);
    }

    // The main window is started and the practice window open and in front.
    bool isReady() const { return opened; }

    template <class W = QWidget>
    W* find(const char* name)
    {
        return window->findChild<W*>(QLatin1String(name));
    }
    QString text(const char* label) { return find<QLabel>(label)->text(); }
    QLineEdit* answerBox(int i) { return find<QLineEdit>(i == 0 ? "txtAnswer_0" : "txtAnswer_1"); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }

    // Brings the practice window to the front, as a click on it would.
    void bringToFront()
    {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        QCoreApplication::processEvents();  // a student's pause
    }
    // Types an answer over the box's text; Enter checks it.
    void type(int box, const QString& typed, bool enter = false)
    {
        QLineEdit* edit = answerBox(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        if (typed.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        if (enter) QTest::keyClick(edit, Qt::Key_Return);
    }
    void answer(int box, const QString& typed) { type(box, typed, true); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString feedback() { return text("lblFeedback"); }
    // The question label's caption in the main window, "\r\n" as "\n".
    QString mainQuestion(int index)
    {
        return main.caption(ctl::lblQuestion(index)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    WindowFixture main;
    QWidget* window = nullptr;

private:
    bool opened = false;
};

}  // namespace cambrel::test
