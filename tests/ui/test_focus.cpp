// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The focus: the tab order, and focus-loss handlers that show a message box
// and move the focus back while Qt is in the middle of moving it.
#include <QtTest>

#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

const QStringList parameterInputs{"txtTodaysDate",   "cboPaymentDays", "txtSpot",     "txtForward",
                                  "txtExSpot",       "txtPrice",       "cboExporter", "cboImporter",
                                  "txtDepositRate2", "txtDepositRate1"};

QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

}  // namespace

class FocusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Before Problem is clicked the question frame is hidden, the formatting
    // buttons never show, txtDueDate is no tab stop and only the selected
    // option button is one: the walk wraps from the Problem button to the
    // selected mode.
    void tabWalk_data()
    {
        QTest::addColumn<bool>("treasurers");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("walk");
        const QStringList traders =
            QStringList{"optTraders"} + parameterInputs + QStringList{"cmdProblem", "optTraders"};
        const QStringList treasurers =
            QStringList{"optTreasurers"} + parameterInputs + QStringList{"cmdProblem2", "optTreasurers"};
        QTest::newRow("traders, Tab") << false << false << traders;
        QTest::newRow("traders, Shift+Tab") << false << true << reversed(traders);
        QTest::newRow("treasurers, Tab") << true << false << treasurers;
        QTest::newRow("treasurers, Shift+Tab") << true << true << reversed(treasurers);
    }

    void tabWalk()
    {
        QFETCH(bool, treasurers);
        QFETCH(bool, backwards);
        QFETCH(QStringList, walk);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (treasurers) f.click(ctl::optTreasurers);
        QStringList seen{WindowFixture::focusName()};
        while (seen.size() < walk.size()) {
            WindowFixture::tab(backwards);
            seen << WindowFixture::focusName();
        }
        QCOMPARE(seen, walk);
    }

    // The focus-loss rule of the box left runs first; the box reached keeps
    // the focus it was given.
    void leavingAnEmptyRateShowsItsMessage()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.type(ctl::txtSpot, QString());
        QTest::keyClick(f.box(ctl::txtSpot), Qt::Key_Backspace);
        QCOMPARE(f.text(ctl::txtSpot), QString());
        const auto boxes = f.messages().during([&] { f.click(ctl::txtForward); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Cannot Be Zero!"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(f.text(ctl::txtSpot), QStringLiteral("0.5"));
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtForward"));
    }

    // The date box's rule moves the focus back while Qt was handing it on.
    // The control that was about to be reached never had the focus: its own
    // rules do not run (txtSpot keeps its zero, the list shows no second
    // message).
    void emptyDateKeepsTheFocus_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("windowManagerTiming");
        for (bool early : {false, true}) {
            const char* timing = early ? ", window active before the box returns" : "";
            QTest::addRow("click on txtSpot%s", timing) << 0 << early;
            QTest::addRow("Tab to the payment days%s", timing) << 1 << early;
            QTest::addRow("Enter to the payment days%s", timing) << 2 << early;
        }
    }

    void emptyDateKeepsTheFocus()
    {
        QFETCH(int, how);
        QFETCH(bool, windowManagerTiming);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (windowManagerTiming) f.messages().reactivateAfterClosing(&f.window());
        f.controls().setText(ctl::txtSpot, "0");
        f.click(ctl::txtTodaysDate);
        f.box(ctl::txtTodaysDate)->selectAll();
        QTest::keyClick(f.box(ctl::txtTodaysDate), Qt::Key_Backspace);
        QCOMPARE(f.text(ctl::txtTodaysDate), QString());
        const auto boxes = f.messages().during([&] {
            if (how == 0) f.click(ctl::txtSpot);
            if (how == 1) WindowFixture::tab();
            if (how == 2) f.key(ctl::txtTodaysDate, Qt::Key_Return);
        });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("You must enter a date!"));
        QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtTodaysDate"));
        QCOMPARE(f.text(ctl::txtSpot), QStringLiteral("0"));
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
        // Typing goes on in the date box.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5/1/97"));
        QCOMPARE(f.text(ctl::txtTodaysDate), QStringLiteral("5/1/97"));
    }

    // The message's two lines come out as two lines; the date box is reset
    // and keeps the focus.
    void unreadableDateIsReset()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.type(ctl::txtTodaysDate, QStringLiteral("13/45/97"));
        const auto boxes = f.messages().during([] { WindowFixture::tab(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Your entry is Invalid!\nPlease Observe Proper Formatting:"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(f.text(ctl::txtTodaysDate), QStringLiteral("4/24/97"));
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtTodaysDate"));
    }

    // A message box taking the focus from a box is no focus loss: the rule
    // of txtSpot (which would replace its zero) does not run, and the focus
    // comes back to it.
    void aMessageBoxIsNoFocusLoss()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::txtSpot);
        f.controls().setText(ctl::txtSpot, "0");
        const auto boxes = f.messages().during([&] { f.controls().setText(ctl::txtPrice, ""); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Price must be at LEAST One Unit of Currency!"));
        QCOMPARE(f.text(ctl::txtSpot), QStringLiteral("0"));
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtSpot"));
    }

    // Focus gain of the payment days runs its handler: with an empty date
    // box (set by the program, so its own rule never ran) the list reached
    // by Shift+Tab sends the focus on to the date box.
    void listFocusGainRunsItsHandler()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::txtSpot);
        f.controls().setText(ctl::txtTodaysDate, "");
        const auto boxes = f.messages().during([] { WindowFixture::tab(true); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Must enter 'Today's Date' first!"));
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtTodaysDate"));
    }
};

QTEST_MAIN(FocusTest)
#include "test_focus.moc"
