// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The window right after start-up: what shows, what holds the focus, the
// captions and texts the Load handler and trader mode leave, and that every
// control exists once under its name.
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "core/form_design.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

// Every test builds its own window, so none depends on what another did. WindowFixture f gives the
// window after start-up; passing false as the second argument stops after creation, before lists
// are filled and a mode is chosen.
class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInTraderModeWithTheFocusOnTraders()
    {
        WindowFixture f;
        // Checked first, because a widget holds the keyboard focus only in an active window;
        // without this, a focus failure would be hard to explain.
        QVERIFY(f.isActive());
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("optTraders"));
        QVERIFY(f.option(ctl::optTraders)->isChecked());
        QVERIFY(!f.option(ctl::optTreasurers)->isChecked());
        QVERIFY(f.button(ctl::cmdProblem)->isEnabled());
        QCOMPARE(f.window().windowTitle(), QStringLiteral("Fenwary:  Corvane"));
        QCOMPARE(f.messages().unexpectedCount(), 0);
    }

    void shownAfterStartup_data()
    {
        // ownSetting is what isShown() reports for the control alone, onScreen what the user can
        // see. A hidden control has false in both; true with false means that only something
        // around it is hidden.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ownSetting");
        QTest::addColumn<bool>("onScreen");
        // Controls inside a hidden frame keep their own setting but are not seen.
        QTest::newRow("fraProblemType") << "fraProblemType" << true << true;
        QTest::newRow("fraParameters1") << "fraParameters1" << true << true;
        QTest::newRow("cmdProblem") << "cmdProblem" << true << true;
        QTest::newRow("cmdProblem2") << "cmdProblem2" << false << false;
        QTest::newRow("fraProblem") << "fraProblem" << false << false;
        QTest::newRow("fraQuestion") << "fraQuestion" << false << false;
        QTest::newRow("fraSolution") << "fraSolution" << false << false;
        QTest::newRow("cmdFormat") << "cmdFormat" << false << false;
        QTest::newRow("cmdFormat2") << "cmdFormat2" << false << false;
        QTest::newRow("Label8") << "Label8" << true << true;
        // These rows tell the two columns apart: cmdSolution is itself switched on, yet cannot be
        // seen until its frame is shown.
        QTest::newRow("cmdSolution in hidden frame") << "cmdSolution" << true << false;
        QTest::newRow("lblCaption in hidden frame") << "lblCaption" << true << false;
        QTest::newRow("Line1 hidden in hidden frame") << "Line1" << false << false;
        QTest::newRow("lblQuestion_0 hidden by trader mode") << "lblQuestion_0" << false << false;
        QTest::newRow("lblProblem_0 hidden by trader mode") << "lblProblem_0" << false << false;
        QTest::newRow("row 3 hidden by trader mode") << "lblProduct4" << false << false;
        QTest::newRow("answer box shown by trader mode") << "lblAnswerBox" << true << false;
    }

    void shownAfterStartup()
    {
        QFETCH(QString, name);
        QFETCH(bool, ownSetting);
        QFETCH(bool, onScreen);
        WindowFixture f;
        // An unknown name ends the program in designRowNamed(), so a misspelt row cannot pass
        // unnoticed.
        const Control c = designRowNamed(name).control;
        QCOMPARE(f.isShown(c), ownSetting);
        // QWidget::isVisible() is false as soon as any parent is hidden, which makes it the
        // measure for onScreen.
        QCOMPARE(f.find(c)->isVisible(), onScreen);
    }

    // Rows may name text boxes, lists, frames and labels, the kinds that the test below can read.
    // Texts are compared exactly, blanks included: "Question " with its last blank is not the same
    // as "Question".
    void captionsAndTextsAfterStartup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lblSalePrice") << "lblSalePrice"
                                      << "Sale Price:";
        QTest::newRow("lblExporter") << "lblExporter"
                                     << "Exporter:";
        QTest::newRow("lblImporter") << "lblImporter"
                                     << "Importer:";
        QTest::newRow("lblCurrency_0") << "lblCurrency_0"
                                       << "Pounds/ US$";
        QTest::newRow("lblCurrency_1") << "lblCurrency_1"
                                       << "Pounds/ US$";
        QTest::newRow("lblCurrency_2") << "lblCurrency_2"
                                       << "Pounds/ US$";
        QTest::newRow("lblExporterCurrency") << "lblExporterCurrency"
                                             << "US$s";
        QTest::newRow("lblDepositRate1") << "lblDepositRate1"
                                         << "Britain:";
        QTest::newRow("lblDepositRate2") << "lblDepositRate2"
                                         << "US:";
        QTest::newRow("frame caption with trailing blank") << "fraQuestion"
                                                           << "Question ";
        QTest::newRow("txtTodaysDate") << "txtTodaysDate"
                                       << "4/24/97";
        QTest::newRow("txtDueDate") << "txtDueDate"
                                    << "7/24/97";
        QTest::newRow("txtSpot") << "txtSpot"
                                 << "0.5";
        QTest::newRow("txtForward") << "txtForward"
                                    << "0.495";
        QTest::newRow("txtExSpot") << "txtExSpot"
                                   << "0.51";
        QTest::newRow("txtPrice") << "txtPrice"
                                  << "500000";
        QTest::newRow("txtDepositRate1") << "txtDepositRate1"
                                         << "0.05";
        QTest::newRow("txtDepositRate2") << "txtDepositRate2"
                                         << "0.1";
        QTest::newRow("cboPaymentDays") << "cboPaymentDays"
                                        << "90";
        // For a list, the expected text is that of the selected item.
        QTest::newRow("cboImporter") << "cboImporter"
                                     << "Britain";
        QTest::newRow("cboExporter") << "cboExporter"
                                     << "US";
    }

    // Read both through the control operations and from what the widget
    // shows, so that a caption stored but not displayed fails too.
    void captionsAndTextsAfterStartup()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        WindowFixture f;
        const ControlDesign& d = designRowNamed(name);
        QWidget* w = f.find(d.control);
        QVERIFY(w);
        // The kind decides both readings: which operation gives the stored text and which widget
        // class shows it.
        switch (d.kind) {
            case ControlKind::TextBox:
                QCOMPARE(f.text(TextBoxRef{d.control.id, d.control.index}), expected);
                QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), expected);
                break;
            // The braces keep the local list inside this case; without them the jump to a later
            // label would cross its initialisation and not compile.
            case ControlKind::List: {
                const ListRef list{d.control.id, d.control.index};
                QCOMPARE(QString::fromStdString(f.controls().listText(list)), expected);
                QCOMPARE(qobject_cast<QComboBox*>(w)->currentText(), expected);
                break;
            }
            case ControlKind::Frame:
                QCOMPARE(f.caption(d.control), expected);
                QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), expected);
                break;
            // Everything else is taken for a QLabel. The cast gives null for another class, such
            // as a button, so a row of that sort needs a case of its own.
            default:
                QCOMPARE(f.caption(d.control), expected);
                QCOMPARE(qobject_cast<QLabel*>(w)->text(), expected);
        }
    }

    void listsHoldTheirItemsInOrder()
    {
        WindowFixture f;
        QComboBox* days = f.list(ctl::cboPaymentDays);
        QStringList items;
        for (int i = 0; i < days->count(); ++i) items << days->itemText(i);
        // Comparing whole lists checks the order and the number of items as well as their texts.
        QCOMPARE(items, (QStringList{"30", "60", "90", "120", "180", "240", "270", "300", "360"}));
        // The country lists are sorted; the table is in alphabetical order,
        // so the index is still the table row.
        QComboBox* importer = f.list(ctl::cboImporter);
        // Eleven countries give the indexes 0 to 10. The first and last item are checked, and
        // index 1 is the Britain expected as the importer after start-up.
        QCOMPARE(importer->count(), 11);
        QCOMPARE(importer->itemText(0), QStringLiteral("Austria"));
        QCOMPARE(importer->itemText(10), QStringLiteral("US"));
        QCOMPARE(importer->currentIndex(), 1);
    }

    // Counts all descendants with each name: 0 means a control was never created, 2 that a name
    // was given twice. Either would make lookups by name unreliable.
    void everyControlExistsOnceUnderItsName()
    {
        WindowFixture f(test::fixtureToday, false);
        QStringList names;
        for (const ControlDesign& d : formDesign()) names << test::nameOf(d.control);
        // The menu entries are not in the form's design table, so their names are added by hand.
        names << "mnuFile"
              << "mnuSheets"
              << "mnuExit"
              << "mnuPrint"
              << "mnuScreen";
        for (const QString& name : names) {
            // Searched as QObject and not QWidget, because menu commands are actions and not
            // widgets.
            QCOMPARE(f.window().findChildren<QObject*>(name).size(), 1);
        }
        // findChildren() does not include the object it starts from, so the window's own name
        // needs a separate check.
        QCOMPARE(f.window().objectName(), QStringLiteral("Form1"));
    }

    // Collects each menu title followed by its commands in one flat list, so a command that moved
    // to another menu or place fails the comparison. Every entry of the bar is expected to have a
    // menu. An access key would show up as an ampersand in the text.
    void menusHoldTheirCommandsWithoutAccessKeys()
    {
        WindowFixture f(test::fixtureToday, false);
        QStringList titles;
        for (QAction* menu : f.window().menuBar()->actions()) {
            titles << menu->text();
            for (QAction* item : menu->menu()->actions()) {
                titles << item->text();
                QVERIFY(item->shortcut().isEmpty());
                QVERIFY(item->isEnabled());
            }
        }
        QCOMPARE(titles, (QStringList{"FILE", "Exercise Sheets…", "Exit", "PRINT", "Print Screen", "STUDY",
                                      "Sensitivity Chart", "Practice"}));
    }

    // Creation alone gives the design-time state: nothing selected, boxes
    // and lists empty, placeholders as captions.
    void creationGivesTheDesignTimeState()
    {
        // The false is what this test depends on: after a full start-up the Traders option is
        // checked and lblCurrency(0) reads "Pounds/ US$" instead of its placeholder.
        WindowFixture f(test::fixtureToday, false);
        QVERIFY(!f.option(ctl::optTraders)->isChecked());
        QVERIFY(!f.option(ctl::optTreasurers)->isChecked());
        // A null QString equals an empty one, so this asks only that the box is empty.
        QCOMPARE(f.text(ctl::txtSpot), QString());
        QCOMPARE(f.list(ctl::cboExporter)->count(), 0);
        // QComboBox reports -1 when no item is selected.
        QCOMPARE(f.list(ctl::cboExporter)->currentIndex(), -1);
        QCOMPARE(f.caption(ctl::lblCurrency(0)), QStringLiteral("Currency Types"));
        QCOMPARE(f.caption(ctl::lblAnswerBox), QString());
        QVERIFY(!f.isShown(ctl::fraSolution));
        QVERIFY(f.isShown(ctl::lblAnswer));
    }

private:
    // Turns an object name from a data row back into its design row, which gives the kind and the
    // control's id and index. The reference points into the table from formDesign() and is not a
    // copy.
    static const ControlDesign& designRowNamed(const QString& name)
    {
        for (const ControlDesign& d : formDesign()) {
            if (test::nameOf(d.control) == name) return d;
        }
        // qFatal() prints the name and ends the program, so no return is needed after it. An
        // unknown name is a mistake in the test data, not a result to report.
        qFatal("no control named %s", qPrintable(name));
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
