// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// What a running screen reader is told, read in-process: the interfaces
// Cambrel gives its text boxes, lists, drawings and announcer. The events
// themselves only go out with a platform bridge: tests/a11y/bus_check.py
// reads them on the real bus.
#include <QAbstractItemView>
#include <QAccessible>
#include <QPainter>
#include <QtTest>

#include "ui/window/solution_panel_picture.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

QAccessibleInterface* accessible(QObject* o)
{
    return o ? QAccessible::queryAccessibleInterface(o) : nullptr;
}

// What the announcer last said: its notification's name.
QString announced(WindowFixture& f)
{
    QAccessibleInterface* i = accessible(f.window().findChild<QObject*>(QStringLiteral("announcer")));
    if (!i || i->role() != QAccessible::Notification) return QStringLiteral("<no announcer>");
    return i->text(QAccessible::Name);
}

QAccessibleTextInterface* textOf(QWidget* w)
{
    QAccessibleInterface* i = accessible(w);
    return i ? i->textInterface() : nullptr;
}

const QString problemA = QStringLiteral(
    "1) A British importer takes delivery of a supply of bath towels from a US exporter on 4/24/97. "
    "The price is 500,000 US$s due in 90 days.");
const QString questionA =
    QStringLiteral("a) If importer pays today, what is his net cost in Pounds (add on his lost interest)?");

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A box reads as its whole text, one run of attributes from its first
    // character to its last, described by the unit beside it.
    void textBoxesReadWholeWithTheirUnit_data()
    {
        QTest::addColumn<bool>("treasurers");
        QTest::addColumn<QString>("importer");  // chosen first; empty: as at start
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::newRow("spot") << false << ""
                              << "txtSpot"
                              << "0.5"
                              << "Pounds per US$";
        QTest::newRow("forward") << false << ""
                                 << "txtForward"
                                 << "0.495"
                                 << "Pounds per US$";
        QTest::newRow("price, six digits") << false << ""
                                           << "txtPrice"
                                           << "500000"
                                           << "US$s";
        QTest::newRow("today, no unit") << false << ""
                                        << "txtTodaysDate"
                                        << "4/24/97"
                                        << "";
        QTest::newRow("deposit rate") << false << ""
                                      << "txtDepositRate2"
                                      << "0.1"
                                      << "Annual Deposit Rates";
        QTest::newRow("importer Japan") << false << "Japan"
                                        << "txtExSpot"
                                        << "0.51"
                                        << "Yens per US$";
        QTest::newRow("funds, treasurers") << true << ""
                                           << "txtPrice"
                                           << "500000"
                                           << "US$s";
    }

    void textBoxesReadWholeWithTheirUnit()
    {
        QFETCH(bool, treasurers);
        QFETCH(QString, importer);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, description);
        WindowFixture f;
        if (treasurers) f.click(ctl::optTreasurers);
        if (!importer.isEmpty()) f.list(ctl::cboImporter)->setCurrentText(importer);
        auto* edit = f.window().findChild<QLineEdit*>(box);
        QVERIFY(edit);
        QAccessibleInterface* i = accessible(edit);
        QCOMPARE(i->role(), QAccessible::EditableText);
        QCOMPARE(i->text(QAccessible::Description), description);
        QCOMPARE(i->text(QAccessible::Value), text);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        const int length = static_cast<int>(text.size());
        QCOMPARE(t->characterCount(), length);
        QCOMPARE(t->text(0, length), text);
        for (int offset : {0, length - 1, length}) {
            int start = -2;
            int end = -2;
            t->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, length));
            QCOMPARE(t->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
        }
        // The last character is drawn inside the box, right of the first.
        const QRect boxOnScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        const QRect first = t->characterRect(0);
        const QRect last = t->characterRect(length - 1);
        QVERIFY(boxOnScreen.contains(last.center()));
        QVERIFY(last.left() > first.left() || length == 1);
        QCOMPARE(t->offsetAtPoint(last.center()), length - 1);
    }

    // The pieces a reader reads by word and by character.
    void textPieces_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("character in a number") << "0.495" << 2 << int(QAccessible::CharBoundary) << "4"
                                               << "."
                                               << "9";
        QTest::newRow("first character") << "0.5" << 0 << int(QAccessible::CharBoundary) << "0"
                                         << ""
                                         << ".";
        QTest::newRow("word of a date") << "due 7/24/97" << 1 << int(QAccessible::WordBoundary) << "due"
                                        << ""
                                        << " ";
        QTest::newRow("whole line") << "due 7/24/97" << 5 << int(QAccessible::LineBoundary) << "due 7/24/97"
                                    << ""
                                    << "";
        QTest::newRow("past the end") << "0.5" << 9 << int(QAccessible::CharBoundary) << ""
                                      << ""
                                      << "";
    }

    void textPieces()
    {
        QFETCH(QString, line);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QString, at);
        QFETCH(QString, before);
        QFETCH(QString, after);
        WindowFixture f;
        // A box holds the line, as typed text would leave it.
        QLineEdit* box = f.box(ctl::txtSpot);
        box->setText(line);
        QAccessibleTextInterface* t = textOf(box);
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        int start = 0;
        int end = 0;
        QCOMPARE(t->textAtOffset(offset, type, &start, &end), at);
        QCOMPARE(t->textBeforeOffset(offset, type, &start, &end), before);
        QCOMPARE(t->textAfterOffset(offset, type, &start, &end), after);
    }

    // A list reads as its current item, which is its selection, also after
    // a new item is chosen with the keys.
    void listsReadTheirItem_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("exporter up") << "cboExporter"
                                     << "US" << int(Qt::Key_Up) << "Sweden";
        QTest::newRow("importer down") << "cboImporter"
                                       << "Britain" << int(Qt::Key_Down) << "Canada";
        QTest::newRow("days down") << "cboPaymentDays"
                                   << "90" << int(Qt::Key_Down) << "120";
    }

    void listsReadTheirItem()
    {
        QFETCH(QString, list);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        WindowFixture f;
        QVERIFY(f.isActive());
        auto* combo = f.window().findChild<QComboBox*>(list);
        QAccessibleInterface* i = accessible(combo);
        QCOMPARE(i->role(), QAccessible::ComboBox);
        QCOMPARE(i->text(QAccessible::Name), before);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        QCOMPARE(t->text(0, -1), before);
        int start = -1;
        int end = -1;
        t->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(before.size())));
        QCOMPARE(i->childCount(), 1);
        QCOMPARE(i->child(0)->object(), static_cast<QObject*>(combo->view()));

        combo->setFocus();
        QTest::keyClick(combo, static_cast<Qt::Key>(key));
        QCOMPARE(combo->currentText(), after);
        QCOMPARE(t->text(0, -1), after);
        QCOMPARE(i->text(QAccessible::Name), after);
        t->selection(0, &start, &end);
        QCOMPARE(end, static_cast<int>(after.size()));
    }

    // The payment days are described by the due date they give.
    void paymentDaysCarryTheDueDate()
    {
        WindowFixture f;
        QAccessibleInterface* days = accessible(f.list(ctl::cboPaymentDays));
        QCOMPARE(days->text(QAccessible::Description), QStringLiteral("due 7/24/97"));
        f.list(ctl::cboPaymentDays)->setCurrentText(QStringLiteral("30"));
        QCOMPARE(days->text(QAccessible::Description), QStringLiteral("due 5/24/97"));
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("5/24/97"));
    }

    // The lines, the outline rectangle and the empty answer box say
    // nothing: no name (Qt would give them their frame's title), no
    // description, the role of a layout filler, never focused.
    void drawingsSayNothing()
    {
        WindowFixture f;
        f.click(ctl::cmdProblem);
        f.click(ctl::cmdSolution);
        QList<Control> drawings{ctl::Shape1, ctl::lblAnswerBox, ctl::Line1, ctl::Line2,
                                ctl::Line7,  ctl::Line8,        ctl::Line10};
        for (int i = 0; i < ctl::LineArrow.size; ++i) drawings.append(ctl::LineArrow(i));
        for (Control c : drawings) {
            QAccessibleInterface* i = accessible(f.find(c));
            QVERIFY2(i, qPrintable(test::nameOf(c)));
            QVERIFY2(i->text(QAccessible::Name).isEmpty(), qPrintable(test::nameOf(c)));
            QVERIFY2(i->text(QAccessible::Description).isEmpty(), qPrintable(test::nameOf(c)));
            QCOMPARE(i->role(), QAccessible::Client);
            QVERIFY(!i->state().focusable);
        }
        QAccessibleInterface* frame = accessible(f.find(ctl::fraSolution));
        for (int c = 0; c < frame->childCount(); ++c) {
            QVERIFY(frame->child(c)->text(QAccessible::Name) != QStringLiteral("Solution"));
        }
    }

    // Problem, New Question and See Solution each say what they brought on
    // view, once the click's own events have gone.
    void changesAreAnnounced_data()
    {
        QTest::addColumn<QList<Control>>("clicks");
        QTest::addColumn<QString>("said");
        QTest::newRow("problem") << QList<Control>{ctl::cmdProblem} << problemA + " " + questionA;
        QTest::newRow("new question")
            << QList<Control>{ctl::cmdProblem, ctl::cmdQuestion1}
            << "b) If he waits 90 days and pays at the 7/24/97 expected spot rate, what is his net cost in "
               "Pounds (deduct his interest gains)?";
        QTest::newRow("trader solution a")
            << QList<Control>{ctl::cmdProblem, ctl::cmdSolution}
            << "500,000 times 0.5 Pounds per US$ equals 250,000 Pounds. 250,000 times 0.05 divided by 360/ "
               "90 "
               "equals 3,125 Pounds. 250,000 Pounds plus 3125 Pounds equals 253,125 Pounds.";
        QTest::newRow("trader solution c")
            << QList<Control>{ctl::cmdProblem, ctl::cmdQuestion1, ctl::cmdQuestion1, ctl::cmdSolution}
            << "500,000 times 0.5 Pounds per US$ equals 250,000 Pounds. 500,000 times 0.1 divided by 360/ 90 "
               "equals 12,500 US$s. 12,500 times 0.495 Pounds per US$ equals 6,188 Pounds. 250,000 Pounds "
               "minus 6,188 Pounds equals 243,812 Pounds.";
        QTest::newRow("treasurer solution a, no answer block")
            << QList<Control>{ctl::optTreasurers, ctl::cmdProblem2, ctl::cmdSolution}
            << "500,000 US$s times 0.1 divided by 360/ 90 equals 12,500.00 US$s. 12,500.00 times 360/ 90 "
               "divided by 500,000 equals 10.00%.";
    }

    void changesAreAnnounced()
    {
        QFETCH(QList<Control>, clicks);
        QFETCH(QString, said);
        WindowFixture f;
        for (Control c : clicks) f.click(c);
        QTRY_COMPARE(announced(f), said);
    }

    // A mode change or an edit says nothing by itself.
    void otherChangesAreNotAnnounced()
    {
        WindowFixture f;
        f.click(ctl::optTreasurers);
        f.type(ctl::txtPrice, QStringLiteral("1000"));
        QTest::qWait(50);
        QCOMPARE(announced(f), QString());
    }

    // A new item of the days list brings a new due date, said after the item.
    void aNewDueDateIsSaid()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.list(ctl::cboPaymentDays)->setFocus(Qt::TabFocusReason);
        f.key(ctl::cboPaymentDays, Qt::Key_Down);
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("8/24/97"));
        QTRY_COMPARE(announced(f), QStringLiteral("due 8/24/97."));
        // A new date typed elsewhere is read on the list itself, not announced.
        f.type(ctl::txtTodaysDate, QStringLiteral("5/1/97"));
        f.tab();
        QTest::qWait(20);
        QCOMPARE(announced(f), QStringLiteral("due 8/24/97."));
    }

    // When a message gave a box its fallback, the box is said with its new
    // value and unit as the message closes; a message that set nothing says
    // nothing more.
    void aFallbackIsSaidAsTheMessageCloses_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("said");
        QTest::newRow("spot zero") << "txtSpot"
                                   << "0"
                                   << "Cannot Be Zero!"
                                   << "Spot Rate: 0.5. Pounds per US$.";
        QTest::newRow("forward empty") << "txtForward"
                                       << ""
                                       << "Cannot Be Zero!"
                                       << "Forward Rate: 0.45. Pounds per US$.";
        QTest::newRow("price zero, while typed") << "txtPrice"
                                                 << "0"
                                                 << "Price must be at LEAST One Unit of Currency!"
                                                 << "Sale Price: 1. US$s.";
        QTest::newRow("date empty, nothing set") << "txtTodaysDate"
                                                 << ""
                                                 << "You must enter a date!"
                                                 << "";
    }

    void aFallbackIsSaidAsTheMessageCloses()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, said);
        WindowFixture f;
        QVERIFY(f.isActive());
        auto* edit = f.window().findChild<QLineEdit*>(box);
        QVERIFY(edit);
        const auto boxes = f.messages().during([&] {
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, typed);
            f.tab();
        });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QTest::qWait(20);
        QCOMPARE(announced(f), said);
    }

    // The answer key's panel is only ever painted: Qt drops every event of
    // an object without a valid interface, and none of the panel's widgets
    // has one, so however many captions it is given, nothing of it goes to
    // a screen reader. (Offscreen there is no bridge to send events to;
    // tests/a11y/bus_check.py counts them on the real bus.)
    void aPanelForPaperSendsNothing()
    {
        WindowFixture f;
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        SolutionPanelPicture panel;
        QuestionSolution question;
        question.captions = {{"lblProduct1", "250,000 Pounds"}, {"lblAnswer", "253,125 Pounds"}};
        question.shown = {"lblProduct1", "lblAnswer"};
        QImage page(panel.size(), QImage::Format_ARGB32);
        QPainter painter(&page);
        panel.paint(painter, question);
        QList<QWidget*> paper;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!before.contains(w)) paper << w << w->findChildren<QWidget*>();
        }
        QVERIFY(paper.size() > 50);
        for (QWidget* w : paper) {
            QAccessibleEvent renamed(w, QAccessible::NameChanged);
            QVERIFY2(!renamed.accessibleInterface(), qPrintable(w->objectName()));
        }
        QAccessibleEvent inWindow(f.label(ctl::lblAnswer), QAccessible::NameChanged);
        QVERIFY(inWindow.accessibleInterface());
    }

    // A frame that shows gets new accessible objects, for itself and all
    // it holds, so that a reader that read them while hidden meets them
    // fresh. What did not show keeps its object.
    void shownContentIsMetFresh()
    {
        WindowFixture f;
        QWidget* frame = f.find(ctl::fraProblem);
        QWidget* problem = f.find(ctl::lblProblem(0));
        QWidget* spot = f.find(ctl::txtSpot);
        const QAccessible::Id frameId = QAccessible::uniqueId(accessible(frame));
        const QAccessible::Id problemId = QAccessible::uniqueId(accessible(problem));
        const QAccessible::Id spotId = QAccessible::uniqueId(accessible(spot));
        QVERIFY(accessible(problem)->state().invisible);
        f.click(ctl::cmdProblem);
        QVERIFY(QAccessible::uniqueId(accessible(frame)) != frameId);
        QVERIFY(QAccessible::uniqueId(accessible(problem)) != problemId);
        QCOMPARE(QAccessible::uniqueId(accessible(spot)), spotId);
        QVERIFY(!accessible(problem)->state().invisible);
        // The new object is where a reader walking the window looks.
        QAccessibleInterface* parent = accessible(frame)->parent();
        QVERIFY(parent->indexOfChild(accessible(frame)) >= 0);
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "test_screen_reader.moc"
