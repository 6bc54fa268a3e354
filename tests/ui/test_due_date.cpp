// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Today's date and the due date in the window: the empty and unreadable
// date rules as the student leaves the box, the due date following the
// payment days chosen by keyboard and the date typed, and the exercise
// texts following the date as it is typed.
#include <QtTest>

#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

void selectAllByKeys(QLineEdit* box)
{
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
}

// Clicks into the date box and types over its text.
void typeDate(WindowFixture& f, const QString& typed)
{
    QLineEdit* date = f.box(ctl::txtTodaysDate);
    QTest::mouseClick(date, Qt::LeftButton);
    selectAllByKeys(date);
    if (typed.isEmpty()) {
        QTest::keyClick(date, Qt::Key_Delete);
    } else {
        QTest::keyClicks(date, typed);
    }
}

// Presses keys on the focused list: "U" Up, "D" Down, "H" Home, "E" End.
void pressListKeys(QWidget* list, const QString& keys)
{
    for (QChar k : keys) {
        const Qt::Key key = k == 'U'   ? Qt::Key_Up
                            : k == 'D' ? Qt::Key_Down
                            : k == 'H' ? Qt::Key_Home
                                       : Qt::Key_End;
        QTest::keyClick(list, key);
    }
}

// A list popup left open would take the next keys; close it before
// reporting it.
bool closeOpenPopup()
{
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) popup->close();
    return popup != nullptr;
}

const QString invalidDate = QStringLiteral("Your entry is Invalid!\nPlease Observe Proper Formatting:");

}  // namespace

class DueDateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Leaving an empty date box shows "You must enter a date!" once: the
    // control reached (the option group, the locked due date) runs no rule
    // of its own, the focus comes back and the due date stays.
    void emptyDateBoxLeft_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("windowManagerTiming");
        for (bool early : {false, true}) {
            const char* timing = early ? ", window active before the box returns" : "";
            QTest::addRow("Shift+Tab to the option group%s", timing) << 0 << early;
            QTest::addRow("click on the due date%s", timing) << 1 << early;
        }
    }

    void emptyDateBoxLeft()
    {
        QFETCH(int, how);
        QFETCH(bool, windowManagerTiming);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (windowManagerTiming) f.messages().reactivateAfterClosing(&f.window());
        f.click(ctl::cmdProblem);
        typeDate(f, QString());
        QCOMPARE(f.text(ctl::txtTodaysDate), QString());
        const auto boxes = f.messages().during([&] {
            if (how == 0) WindowFixture::tab(true);
            if (how == 1) f.click(ctl::txtDueDate);
        });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].text, QStringLiteral("You must enter a date!"));
        QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtTodaysDate"));
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
        QVERIFY(f.option(ctl::optTraders)->isChecked());
        QVERIFY(f.isShown(ctl::lblQuestion(0)));
        // The student types a date and leaves: now the due date follows.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5/1/97"));
        QCOMPARE(f.text(ctl::txtTodaysDate), QStringLiteral("5/1/97"));
        const auto later = f.messages().during([] { WindowFixture::tab(); });
        QCOMPARE(later.size(), 0);
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("8/1/97"));
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboPaymentDays"));
    }

    // An unreadable date: the stop message, the box back to today's date
    // with the focus, the exercise rebuilt with the reset date, and the due
    // date from the last readable date until the box is left again.
    void unreadableDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("how");
        QTest::newRow("13/45/97, Tab") << "13/45/97" << 0;
        QTest::newRow("13/45/97, Enter") << "13/45/97" << 1;
        QTest::newRow("13/45/97, click on the spot rate") << "13/45/97" << 2;
        QTest::newRow("2/30/97, no such day") << "2/30/97" << 0;
        QTest::newRow("4/24, no year") << "4/24" << 0;
        QTest::newRow("slashes only") << "//" << 0;
        QTest::newRow("digits only") << "42497" << 0;
    }

    void unreadableDate()
    {
        QFETCH(QString, typed);
        QFETCH(int, how);
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        f.click(ctl::cmdQuestion1);  // question b) names the due date
        typeDate(f, QStringLiteral("1/15/97"));
        WindowFixture::tab();
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("4/15/97"));

        typeDate(f, typed);
        QCOMPARE(f.text(ctl::txtTodaysDate), typed);
        const auto boxes = f.messages().during([&] {
            if (how == 0) WindowFixture::tab();
            if (how == 1) f.key(ctl::txtTodaysDate, Qt::Key_Return);
            if (how == 2) f.click(ctl::txtSpot);
        });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].text, invalidDate);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(f.text(ctl::txtTodaysDate), QStringLiteral("4/24/97"));
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtTodaysDate"));
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("4/15/97"));
        QVERIFY(f.caption(ctl::lblProblem(0)).contains(QStringLiteral(" exporter on 4/24/97.  The price")));
        QVERIFY(f.caption(ctl::lblQuestion(1)).contains(QStringLiteral("pays at the 4/15/97 expected")));

        const auto later = f.messages().during([] { WindowFixture::tab(); });
        QCOMPARE(later.size(), 0);
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
        QVERIFY(f.caption(ctl::lblQuestion(1)).contains(QStringLiteral("pays at the 7/24/97 expected")));
    }

    // The payment days chosen by keys recompute the due date at once and
    // rebuild the texts, with no message.
    void paymentDaysByKeyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("due");
        QTest::newRow("Home: 30 days") << "H"
                                       << "30"
                                       << "5/24/97";
        QTest::newRow("Up: 60 days") << "U"
                                     << "60"
                                     << "6/24/97";
        QTest::newRow("Down: 120 days") << "D"
                                        << "120"
                                        << "8/24/97";
        QTest::newRow("Down four times: 270 days") << "DDDD"
                                                   << "270"
                                                   << "1/24/98";
        QTest::newRow("End: 360 days") << "E"
                                       << "360"
                                       << "4/24/98";
        QTest::newRow("End, Up: 300 days") << "EU"
                                           << "300"
                                           << "2/24/98";
        QTest::newRow("Down, Up: back to 90 days") << "DU"
                                                   << "90"
                                                   << "7/24/97";
    }

    void paymentDaysByKeyboard()
    {
        QFETCH(QString, keys);
        QFETCH(QString, days);
        QFETCH(QString, due);
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        f.click(ctl::txtTodaysDate);
        const auto boxes = f.messages().during([&] {
            WindowFixture::tab();
            QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboPaymentDays"));
            pressListKeys(f.list(ctl::cboPaymentDays), keys.left(1));
            // At once, before the list is left.
            if (keys.size() == 1) QCOMPARE(f.text(ctl::txtDueDate), due);
            pressListKeys(f.list(ctl::cboPaymentDays), keys.mid(1));
        });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(f.list(ctl::cboPaymentDays)->currentText(), days);
        QCOMPARE(f.text(ctl::txtDueDate), due);
        QCOMPARE(f.box(ctl::txtDueDate)->text(), due);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboPaymentDays"));
        QVERIFY(f.caption(ctl::lblProblem(0)).endsWith(QStringLiteral("due in ") + days + " days."));
        QVERIFY(f.caption(ctl::lblQuestion(1))
                    .startsWith(QStringLiteral("b) If he waits ") + days + " days and pays at the " + due +
                                " expected spot rate"));
        QVERIFY(f.caption(ctl::lblQuestion(3)).contains(QStringLiteral("US$s on ") + due + " and sets"));
    }

    // A mouse click on the payment-days list while the date is unusable:
    // the focus rule of the date box (or of the list, when the date was
    // emptied while another box had the focus) shows its one message and
    // sends the focus back; the click does not open the list afterwards.
    void clickOnTheListWithAnUnusableDate_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("windowManagerTiming");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("You must enter a date!");
        const QString first = QStringLiteral("Must enter 'Today's Date' first!");
        for (bool early : {false, true}) {
            const char* timing = early ? ", window active before the box returns" : "";
            QTest::addRow("date box emptied%s", timing) << 0 << early << empty;
            QTest::addRow("date box unreadable%s", timing) << 1 << early << invalidDate;
            QTest::addRow("date emptied while the spot rate had the focus%s", timing) << 2 << early << first;
        }
    }

    void clickOnTheListWithAnUnusableDate()
    {
        QFETCH(int, start);
        QFETCH(bool, windowManagerTiming);
        QFETCH(QString, message);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (windowManagerTiming) f.messages().reactivateAfterClosing(&f.window());
        if (start == 0) typeDate(f, QString());
        if (start == 1) typeDate(f, QStringLiteral("13/45/97"));
        if (start == 2) {
            f.click(ctl::txtSpot);
            f.controls().setText(ctl::txtTodaysDate, "");
        }
        const auto boxes = f.messages().during([&] {
            f.click(ctl::cboPaymentDays);
            QTest::qWait(20);
        });
        QVERIFY2(!closeOpenPopup(), "the list opened after the message");
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtTodaysDate"));
        QCOMPARE(f.list(ctl::cboPaymentDays)->currentText(), QStringLiteral("90"));
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
        typeDate(f, QStringLiteral("5/1/97"));
        WindowFixture::tab();
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("8/1/97"));
    }

    // A typed date moves the due date when the box is left, and a change of
    // the payment days moves it again from the same date. A day that the
    // due month lacks becomes that month's last day.
    void dueDateFromTheTypedDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dueIn90");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("due");
        QTest::newRow("1/31/97 + 30") << "1/31/97"
                                      << "4/30/97"
                                      << "H"
                                      << "2/28/97";
        QTest::newRow("11/15/97 + 90 wraps the year") << "11/15/97"
                                                      << "2/15/98"
                                                      << ""
                                                      << "2/15/98";
        QTest::newRow("04/05/97 + 30 drops the zeros") << "04/05/97"
                                                       << "7/5/97"
                                                       << "H"
                                                       << "5/5/97";
        QTest::newRow("12/31/99 + 30 into 2000") << "12/31/99"
                                                 << "3/31/00"
                                                 << "H"
                                                 << "1/31/00";
        QTest::newRow("12/31/99 + 60, leap day 2000") << "12/31/99"
                                                      << "3/31/00"
                                                      << "U"
                                                      << "2/29/00";
        QTest::newRow("2/29/96 + 360, no leap day") << "2/29/96"
                                                    << "5/29/96"
                                                    << "E"
                                                    << "2/28/97";
        QTest::newRow("5/31/97 + 30") << "5/31/97"
                                      << "8/31/97"
                                      << "H"
                                      << "6/30/97";
        QTest::newRow("8/31/97 + 270") << "8/31/97"
                                       << "11/30/97"
                                       << "DDDD"
                                       << "5/31/98";
    }

    void dueDateFromTheTypedDate()
    {
        QFETCH(QString, date);
        QFETCH(QString, dueIn90);
        QFETCH(QString, keys);
        QFETCH(QString, due);
        WindowFixture f;
        QVERIFY(f.isActive());
        const auto boxes = f.messages().during([&] {
            typeDate(f, date);
            QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
            WindowFixture::tab();
            QCOMPARE(f.text(ctl::txtDueDate), dueIn90);
            pressListKeys(f.list(ctl::cboPaymentDays), keys);
        });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(f.text(ctl::txtTodaysDate), date);
        QCOMPARE(f.text(ctl::txtDueDate), due);
    }

    // Each keystroke in the date box rebuilds the texts with the date as
    // typed so far, shown or not; the due date waits for the box to be
    // left.
    void typingRebuildsWithTheDateAsTyped_data()
    {
        QTest::addColumn<bool>("problemShown");
        QTest::newRow("question on show") << true;
        QTest::newRow("before Problem") << false;
    }

    void typingRebuildsWithTheDateAsTyped()
    {
        QFETCH(bool, problemShown);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (problemShown) f.click(ctl::cmdProblem);
        const QString typed = QStringLiteral("12/3/97");
        typeDate(f, QString());
        for (int n = 0; n <= typed.size(); ++n) {
            if (n > 0) QTest::keyClick(f.box(ctl::txtTodaysDate), typed.at(n - 1).toLatin1());
            const QString sofar = typed.left(n);
            QCOMPARE(f.text(ctl::txtTodaysDate), sofar);
            QVERIFY2(f.caption(ctl::lblProblem(0)).contains(" exporter on " + sofar + ".  The price is "),
                     qPrintable(f.caption(ctl::lblProblem(0))));
            QVERIFY(f.caption(ctl::lblQuestion(2)).contains("- buys US$s on " + sofar + "\r\n"));
            QVERIFY(
                f.caption(ctl::lblQuestion(3)).contains("Forward Contract on " + sofar + " for delivery"));
            QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
            QVERIFY(f.caption(ctl::lblQuestion(1)).contains(QStringLiteral("pays at the 7/24/97 expected")));
        }
        QCOMPARE(f.isShown(ctl::fraProblem), problemShown);
        WindowFixture::tab();
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("3/3/98"));
        QVERIFY(f.caption(ctl::lblQuestion(1)).contains(QStringLiteral("pays at the 3/3/98 expected")));
    }
};

QTEST_MAIN(DueDateTest)
#include "test_due_date.moc"
