// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// How keys, edits, list items and option buttons reach the handlers: the key
// codes, the typing limits, the locked due-date box, Change and Click
// routing for student and program alike.
#include <QClipboard>
#include <QKeyEvent>
#include <QtTest>

#include "ui/window/event_router.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

// Drives the window with simulated keys, clicks and program calls and checks what the handlers
// make of them. The key-code test needs no window: it hands a bare QKeyEvent to
// typedCharacterCode. The other tests each build their own WindowFixture, so no text, selection or
// mode carries over from one test or data row to the next. They act on a control as the student,
// with mouse and key events, or as the program, through f.controls(), and then read the widgets
// back. The clipboard belongs to the whole application, so a test that pastes fills it first.
class InputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedCharacterCodes_data()
    {
        // QTest matches a value to its column by exact type, so the key and modifier enums are
        // cast to int in the rows and the modifiers are turned back into flags in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
        // Ctrl with a letter gives the letter's place in the alphabet: A is 1, V is 22, and Z is
        // 26 even with Shift held. The V row carries an empty text, so its code has to come from
        // the key itself.
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << 1;
        QTest::newRow("Ctrl+V, text not given") << int(Qt::Key_V) << ctrl << "" << 22;
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (ctrl | int(Qt::ShiftModifier)) << "\x1a" << 26;
        QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << 55;
        // The keypad flag must not change the result: both sevens give 55, the character code of
        // "7".
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7" << 55;
        QTest::newRow("point") << int(Qt::Key_Period) << none << "." << 46;
        QTest::newRow("slash") << int(Qt::Key_Slash) << none << "/" << 47;
        QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << 32;
        QTest::newRow("capital letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
        // From here on 0 means that the key types no character. Ctrl+1, Delete and Tab do carry a
        // text ("1", code 127 and code 9) and must still give 0, so the text alone cannot decide
        // the result.
        QTest::newRow("Ctrl+digit types nothing") << int(Qt::Key_1) << ctrl << "1" << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << 0;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << 0;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 0;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << 0;
    }

    void typedCharacterCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        // Built by hand instead of sent to a widget, so that key and text can be set
        // independently, as in the row where Ctrl+V has no text.
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(typedCharacterCode(event), code);
    }

    void typingStopsAtTheLimit_data()
    {
        // The limits count characters, with a decimal point or slash taking up a place like a
        // digit.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::newRow("txtTodaysDate") << "txtTodaysDate" << 8;
        QTest::newRow("txtSpot") << "txtSpot" << 9;
        QTest::newRow("txtForward") << "txtForward" << 9;
        QTest::newRow("txtExSpot") << "txtExSpot" << 9;
        QTest::newRow("txtPrice") << "txtPrice" << 9;
        QTest::newRow("txtDepositRate1") << "txtDepositRate1" << 6;
        QTest::newRow("txtDepositRate2") << "txtDepositRate2" << 6;
    }

    // Typing replaces the selected start value; digits past the limit are
    // dropped, and replacing a selection at the limit still works.
    void typingStopsAtTheLimit()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        WindowFixture f;
        QVERIFY(f.isActive());
        auto* edit = f.window().findChild<QLineEdit*>(name);
        QVERIFY(edit);
        // The click gives the box the focus as a student would; the next check makes sure that the
        // keys below meet a box that really holds it.
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(WindowFixture::focusName(), name);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("1234567890123"));
        // Thirteen digits are typed and the first ones stay: with a limit of 8 the box holds
        // "12345678".
        QCOMPARE(edit->text(), QStringLiteral("1234567890123").left(limit));
        // With one character selected, the typed 5 takes its place and the length stays at the
        // limit: "12345678" becomes "52345678". A check of the length alone, blind to the
        // selection, would refuse this key.
        edit->setSelection(0, 1);
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(edit->text(), QStringLiteral("5") + QStringLiteral("1234567890123").mid(1, limit - 1));
    }

    // A text the program assigns is shown whole; typing cannot lengthen it,
    // deleting still works.
    void assignedTextsMayExceedTheLimit()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        // Ten characters against a typing limit of 8. QLineEdit's own maximum length would cut the
        // assigned text as well, so the limit has to act on typed keys only.
        f.controls().setText(ctl::txtTodaysDate, "12/20/2026");
        QLineEdit* date = f.box(ctl::txtTodaysDate);
        QCOMPARE(date->text(), QStringLiteral("12/20/2026"));
        f.click(ctl::txtTodaysDate);
        // Moves the cursor to the end without selecting. If a selection were left from the click,
        // the typed 1 would replace it instead of trying to lengthen the text.
        date->end(false);
        QTest::keyClick(date, Qt::Key_1);
        QCOMPARE(date->text(), QStringLiteral("12/20/2026"));
        // Leaves nine characters, still over the limit, so deleting must not depend on the text
        // being short enough.
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), QStringLiteral("12/20/202"));
    }

    void refusedKeysChangeNothing_data()
    {
        // Each row pairs a box with one character it refuses. The point and the slash show that
        // the rule differs by box: the date refuses the point, the spot rate refuses the slash.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("letter in txtSpot") << "txtSpot"
                                           << "a";
        QTest::newRow("slash in txtSpot") << "txtSpot"
                                          << "/";
        QTest::newRow("minus in txtPrice") << "txtPrice"
                                           << "-";
        QTest::newRow("comma in txtDepositRate1") << "txtDepositRate1"
                                                  << ",";
        QTest::newRow("blank in txtForward") << "txtForward"
                                             << " ";
        QTest::newRow("point in txtTodaysDate") << "txtTodaysDate"
                                                << ".";
    }

    void refusedKeysChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        WindowFixture f;
        QVERIFY(f.isActive());
        auto* edit = f.window().findChild<QLineEdit*>(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        // Start values differ from box to box, so the test compares with whatever the box holds
        // after the click instead of a fixed text.
        const QString before = edit->text();
        edit->end(false);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), before);
    }

    // Ctrl+V makes code 22, which the number boxes refuse like any other
    // control character.
    void keyboardPasteIsRefusedInNumberBoxes()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        // These digits could all be typed into the box, so if the text stays the same it is the
        // key that was refused and not the pasted characters. The box opens with 0.5.
        QGuiApplication::clipboard()->setText(QStringLiteral("123"));
        f.click(ctl::txtSpot);
        QTest::keyClick(f.box(ctl::txtSpot), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(ctl::txtSpot), QStringLiteral("0.5"));
    }

    // Focusable by the mouse and selectable, never changed by the student.
    void dueDateIsLocked()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* due = f.box(ctl::txtDueDate);
        QVERIFY(due->isReadOnly());
        // Click focus means that the mouse can enter the box while the Tab key passes it by.
        QCOMPARE(due->focusPolicy(), Qt::ClickFocus);
        f.click(ctl::txtDueDate);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("txtDueDate"));
        // A plausible date on the clipboard makes a paste that got through visible in the
        // comparison below.
        QGuiApplication::clipboard()->setText(QStringLiteral("1/1/99"));
        QTest::keyClicks(due, QStringLiteral("5/"));
        QTest::keyClick(due, Qt::Key_Backspace);
        QTest::keyClick(due, Qt::Key_Delete);
        QTest::keyClick(due, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(due->text(), QStringLiteral("7/24/97"));
        // Selecting everything with Ctrl+A still works, which also shows that the keys sent before
        // did reach the box and were turned down there.
        QTest::keyClick(due, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(due->selectedText(), QStringLiteral("7/24/97"));
    }

    // Assigning a text runs the box's Change handler inside the assignment,
    // as a student's edit does: the price fallback is in place and its
    // message shown before setText returns.
    void changeHandlersRunForProgramAndStudent_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("assigned by the program") << false;
        QTest::newRow("typed by the student") << true;
    }

    void changeHandlersRunForProgramAndStudent()
    {
        QFETCH(bool, typed);
        WindowFixture f;
        QVERIFY(f.isActive());
        // during() runs the given action and returns the message boxes that appeared meanwhile, so
        // both ways of entering the 0 are judged by the same checks.
        const auto boxes = f.messages().during([&] {
            if (typed) {
                f.type(ctl::txtPrice, QStringLiteral("0"));
            } else {
                f.controls().setText(ctl::txtPrice, "0");
            }
        });
        QCOMPARE(f.text(ctl::txtPrice), QStringLiteral("1"));
        // Exactly one message: putting the fallback 1 in the box must not raise a second one.
        // QCOMPARE leaves the method on a mismatch, so boxes[0] is read only when it exists.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].text, QStringLiteral("Price must be at LEAST One Unit of Currency!"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    }

    // Adding items selects nothing and runs no Click handler; sorted lists
    // insert at the alphabetical place, the others at the end.
    void addingListItemsRunsNothing()
    {
        // The lists must be empty at this point, because the sorted list is compared with exactly
        // the four names added below.
        WindowFixture f(test::fixtureToday, false);
        for (const char* name : {"Italy", "Austria", "US", "Britain"}) {
            f.controls().addListItem(ctl::cboExporter, name);
            f.controls().addListItem(ctl::cboPaymentDays, name);
        }
        QComboBox* exporter = f.list(ctl::cboExporter);
        // Index -1 is Qt's value for no selection; the program's view of the same state is an
        // empty list text.
        QCOMPARE(exporter->currentIndex(), -1);
        QCOMPARE(f.controls().listText(ctl::cboExporter), std::string());
        QStringList sorted;
        for (int i = 0; i < exporter->count(); ++i) sorted << exporter->itemText(i);
        QCOMPARE(sorted, (QStringList{"Austria", "Britain", "Italy", "US"}));
        // Italy was added first and stays first here, while the sorted exporter list puts Austria
        // there.
        QCOMPARE(f.list(ctl::cboPaymentDays)->itemText(0), QStringLiteral("Italy"));
        QCOMPARE(f.list(ctl::cboPaymentDays)->currentIndex(), -1);
        // The exporter's Click handler would have replaced this opening caption, so finding it
        // unchanged shows that the handler has not run.
        QCOMPARE(f.caption(ctl::lblDepositRate2), QStringLiteral("Export Country"));
        // Selecting runs the Click handler inside the call.
        f.controls().setListIndex(ctl::cboExporter, 3);
        QCOMPARE(f.caption(ctl::lblDepositRate2), QStringLiteral("US:"));
    }

    void listKeysChangeTheSelection()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::txtPrice);
        // Return in the price box hands the focus to the exporter list, so the arrow key below
        // meets a list reached as a student reaches it.
        QTest::keyClick(f.box(ctl::txtPrice), Qt::Key_Return);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboExporter"));
        // Up selects the neighbour above and must run the Click handler too, which the caption
        // shows by naming the new country.
        QTest::keyClick(f.list(ctl::cboExporter), Qt::Key_Up);
        QCOMPARE(f.list(ctl::cboExporter)->currentText(), QStringLiteral("Sweden"));
        QCOMPARE(f.caption(ctl::lblDepositRate2), QStringLiteral("Sweden:"));
        // Enter moves on without touching the selection.
        QTest::keyClick(f.list(ctl::cboExporter), Qt::Key_Return);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboImporter"));
        QCOMPARE(f.list(ctl::cboExporter)->currentText(), QStringLiteral("Sweden"));
    }

    // Clicking the mode already selected changes nothing and so runs
    // nothing: the question stays on show.
    void clickingTheSelectedModeRunsNothing()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        // Shows the question and disables the button. Both serve as evidence: a Click handler run
        // by the next click would start the mode afresh.
        f.click(ctl::cmdProblem);
        QVERIFY(f.find(ctl::fraQuestion)->isVisible());
        f.click(ctl::optTraders);
        QVERIFY(f.option(ctl::optTraders)->isChecked());
        QVERIFY(f.find(ctl::fraQuestion)->isVisible());
        QVERIFY(!f.button(ctl::cmdProblem)->isEnabled());
    }

    // An option button that takes the focus becomes selected and reports
    // its Click: treasurer mode follows.
    void optionTakingTheFocusIsSelected()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        // The focus comes from the program with no mouse click, so the selection can only follow
        // from the focus itself.
        f.controls().setFocus(ctl::optTreasurers);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("optTreasurers"));
        QVERIFY(f.option(ctl::optTreasurers)->isChecked());
        // The two options exclude each other, so selecting one has to clear the other.
        QVERIFY(!f.option(ctl::optTraders)->isChecked());
        QVERIFY(f.isShown(ctl::cmdProblem2));
        QVERIFY(!f.isShown(ctl::cmdProblem));
        QCOMPARE(f.caption(ctl::lblSalePrice), QStringLiteral("Funds:"));
    }
};

// Supplies a main() with the QApplication that widgets need and runs the private slots in order of
// declaration. A slot ending in _data is not a test: it fills the table for the test whose name it
// shares.
QTEST_MAIN(InputTest)
#include "test_input.moc"
