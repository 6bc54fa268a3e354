// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// What a screen reader reads from the window, read in-process the way an
// assistive technology reads it: Qt's accessible interfaces, walked from the
// window through child(), with their names, descriptions and label
// relations. Also the country lists' white field, which makes them read as
// inputs rather than as disabled boxes.
#include <QAccessible>
#include <QGroupBox>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

#include "ui/a11y/accessibility.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

QAccessibleInterface* accessible(QWidget* w)
{
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// The text of the label that labels a control (its label relation to a
// static text; the enclosing frame is a label relation too, but not this).
QString labelText(QAccessibleInterface* i)
{
    for (const auto& [other, relation] : i->relations(QAccessible::Label)) {
        if (other && other->role() == QAccessible::StaticText) return other->text(QAccessible::Name);
    }
    return {};
}

// What a screen reader says to introduce a control: the text of its label,
// then its name unless that is the same text. Qt on Linux names a combo box
// by its current item and tells its label by the relation alone.
QString announced(QAccessibleInterface* i)
{
    const QString name = i->text(QAccessible::Name);
    const QString label = labelText(i);
    if (label.isEmpty() || label == name) return name;
    return label + QLatin1Char(' ') + name;
}

bool isInput(QAccessibleInterface* i)
{
    return i->role() == QAccessible::EditableText || i->role() == QAccessible::ComboBox;
}

// Every control a student can focus now: visible and focusable, found by
// walking the tree from the window. An invisible branch (a hidden frame, a
// closed list's popup) is not walked.
void collectFocusable(QAccessibleInterface* i, QList<QAccessibleInterface*>& out)
{
    if (!i || i->state().invisible) return;
    if (i->state().focusable && i->object() && i->object()->isWidgetType()) out.append(i);
    if (i->role() == QAccessible::ComboBox) return;
    for (int c = 0; c < i->childCount(); ++c) collectFocusable(i->child(c), out);
}

QList<QAccessibleInterface*> focusableControls(WindowFixture& f)
{
    QList<QAccessibleInterface*> found;
    collectFocusable(accessible(&f.window()), found);
    return found;
}

QString description(WindowFixture& f, Control c)
{
    return accessible(f.find(c))->text(QAccessible::Description);
}

bool readable(WindowFixture& f, Control c)
{
    QAccessibleInterface* i = accessible(f.find(c));
    return i && !i->state().invisible;
}

// Steps of the exercise, by real clicks.
enum class View { Start, TraderProblem, TraderSolution, TreasurerProblem, TreasurerSolution };

void open(WindowFixture& f, View view, int question = 0)
{
    const bool treasurer = view == View::TreasurerProblem || view == View::TreasurerSolution;
    if (view == View::Start) return;
    if (treasurer) f.click(ctl::optTreasurers);
    f.click(treasurer ? ctl::cmdProblem2 : ctl::cmdProblem);
    for (int q = 0; q < question; ++q) f.click(treasurer ? ctl::cmdQuestion2 : ctl::cmdQuestion1);
    if (view == View::TraderSolution || view == View::TreasurerSolution) f.click(ctl::cmdSolution);
}

void choose(QComboBox* list, const QString& item)
{
    // As a choice from the open list: the Click handler runs on the change.
    list->setCurrentIndex(list->findText(item));
}

}  // namespace

Q_DECLARE_METATYPE(View)

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Named after the label beside it, as Qt names a label's buddy; a list
    // is introduced by its label and announced by its current item.
    void inputsAreNamedAfterTheirLabels_data()
    {
        QTest::addColumn<bool>("treasurers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("txtTodaysDate") << false << "txtTodaysDate"
                                       << "Today's Date:";
        QTest::newRow("cboPaymentDays") << false << "cboPaymentDays"
                                        << "Number of DAYS Before Payment is Due: 90";
        QTest::newRow("txtDueDate") << false << "txtDueDate"
                                    << "Due Date:";
        QTest::newRow("txtSpot") << false << "txtSpot"
                                 << "Spot Rate:";
        QTest::newRow("txtForward") << false << "txtForward"
                                    << "Forward Rate:";
        QTest::newRow("txtExSpot") << false << "txtExSpot"
                                   << "Expected Spot:";
        QTest::newRow("txtPrice, traders") << false << "txtPrice"
                                           << "Sale Price:";
        QTest::newRow("cboExporter, traders") << false << "cboExporter"
                                              << "Exporter: US";
        QTest::newRow("cboImporter, traders") << false << "cboImporter"
                                              << "Importer: Britain";
        QTest::newRow("txtDepositRate2") << false << "txtDepositRate2"
                                         << "US:";
        QTest::newRow("txtDepositRate1") << false << "txtDepositRate1"
                                         << "Britain:";
        QTest::newRow("txtPrice, treasurers") << true << "txtPrice"
                                              << "Funds:";
        QTest::newRow("cboExporter, treasurers") << true << "cboExporter"
                                                 << "Investor: US";
        QTest::newRow("cboImporter, treasurers") << true << "cboImporter"
                                                 << "In: Britain";
        QTest::newRow("optTraders") << false << "optTraders"
                                    << "for TRADERS";
        QTest::newRow("optTreasurers") << false << "optTreasurers"
                                       << "for TREASURERS";
        QTest::newRow("cmdProblem") << false << "cmdProblem"
                                    << "Problem";
    }

    void inputsAreNamedAfterTheirLabels()
    {
        QFETCH(bool, treasurers);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        WindowFixture f;
        if (treasurers) f.click(ctl::optTreasurers);
        QAccessibleInterface* i = accessible(f.window().findChild<QWidget*>(name));
        QVERIFY(i);
        QCOMPARE(announced(i), expected);
        if (i->role() == QAccessible::EditableText) QCOMPARE(i->text(QAccessible::Name), expected);
    }

    // Back in trader mode the captions of trader mode are read again.
    void namesFollowTheModeBack()
    {
        WindowFixture f;
        f.click(ctl::optTreasurers);
        QCOMPARE(announced(accessible(f.box(ctl::txtPrice))), QStringLiteral("Funds:"));
        f.click(ctl::optTraders);
        QCOMPARE(announced(accessible(f.box(ctl::txtPrice))), QStringLiteral("Sale Price:"));
        QCOMPARE(announced(accessible(f.list(ctl::cboExporter))), QStringLiteral("Exporter: US"));
    }

    // The deposit boxes are named by country; the heading over both says
    // what they hold.
    void depositBoxesAreDescribedByTheirHeading()
    {
        WindowFixture f;
        for (TextBoxRef box : {ctl::txtDepositRate2, ctl::txtDepositRate1}) {
            QCOMPARE(description(f, box), QStringLiteral("Annual Deposit Rates"));
        }
    }

    void namesFollowTheCountries_data()
    {
        QTest::addColumn<bool>("treasurers");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("expectedBox");
        QTest::addColumn<QString>("expectedList");
        QTest::newRow("importer Japan") << false << "cboImporter"
                                        << "Japan"
                                        << "txtDepositRate1"
                                        << "Japan:"
                                        << "Importer: Japan";
        QTest::newRow("exporter Canada") << false << "cboExporter"
                                         << "Canada"
                                         << "txtDepositRate2"
                                         << "Canada:"
                                         << "Exporter: Canada";
        QTest::newRow("target Japan, treasurers") << true << "cboImporter"
                                                  << "Japan"
                                                  << "txtDepositRate1"
                                                  << "Japan:"
                                                  << "In: Japan";
        QTest::newRow("investor Mexico, treasurers") << true << "cboExporter"
                                                     << "Mexico"
                                                     << "txtDepositRate2"
                                                     << "Mexico:"
                                                     << "Investor: Mexico";
    }

    void namesFollowTheCountries()
    {
        QFETCH(bool, treasurers);
        QFETCH(QString, list);
        QFETCH(QString, country);
        QFETCH(QString, box);
        QFETCH(QString, expectedBox);
        QFETCH(QString, expectedList);
        WindowFixture f;
        if (treasurers) f.click(ctl::optTreasurers);
        auto* combo = f.window().findChild<QComboBox*>(list);
        QVERIFY(combo);
        choose(combo, country);
        QCOMPARE(combo->currentText(), country);
        QCOMPARE(announced(accessible(f.window().findChild<QWidget*>(box))), expectedBox);
        QCOMPARE(announced(accessible(combo)), expectedList);
    }

    // In every view: each control that can take the focus has a name that
    // means something to a listener (not empty, not the object name, not
    // the frame's caption that Qt falls back on), each input a label, and
    // no two controls on view are announced alike.
    void everyFocusableControlHasAMeaningfulName_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("question");
        QTest::newRow("start") << View::Start << 0;
        QTest::newRow("trader question a") << View::TraderProblem << 0;
        QTest::newRow("trader solution c") << View::TraderSolution << 2;
        QTest::newRow("treasurer question a") << View::TreasurerProblem << 0;
        QTest::newRow("treasurer solution b") << View::TreasurerSolution << 1;
    }

    void everyFocusableControlHasAMeaningfulName()
    {
        QFETCH(View, view);
        QFETCH(int, question);
        WindowFixture f;
        open(f, view, question);
        QSet<QString> announcements;
        QSet<QString> objects;
        for (QAccessibleInterface* i : focusableControls(f)) {
            const QString who = i->object()->objectName();
            const QString said = announced(i);
            objects.insert(who);
            QVERIFY2(!said.trimmed().isEmpty(), qPrintable(who));
            QVERIFY2(said != who, qPrintable(who));
            if (auto* frame = qobject_cast<QGroupBox*>(qobject_cast<QWidget*>(i->object())->parentWidget())) {
                QVERIFY2(i->text(QAccessible::Name) != frame->title(), qPrintable(who + " is named " + said));
            }
            if (isInput(i)) QVERIFY2(!labelText(i).isEmpty(), qPrintable(who));
            QVERIFY2(!announcements.contains(said), qPrintable(who + " is announced like another: " + said));
            announcements.insert(said);
        }
        // The walk reached the inputs, which show in every view.
        for (Control input :
             {Control(ctl::txtTodaysDate), Control(ctl::cboPaymentDays), Control(ctl::txtDueDate),
              Control(ctl::txtSpot), Control(ctl::txtForward), Control(ctl::txtExSpot),
              Control(ctl::txtPrice), Control(ctl::cboExporter), Control(ctl::cboImporter),
              Control(ctl::txtDepositRate2), Control(ctl::txtDepositRate1)}) {
            QVERIFY2(objects.contains(test::nameOf(input)), qPrintable(test::nameOf(input)));
        }
    }

    // A label is read by its own text: none carries a name that would hide it.
    void labelsAreReadByTheirText()
    {
        WindowFixture f;
        open(f, View::TraderSolution);
        for (QLabel* label : f.window().findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
            QCOMPARE(accessible(label)->text(QAccessible::Name), label->text());
        }
    }

    // The problem, the question and the notes read as their text, figures
    // included; the hidden ones are not read at all.
    void problemQuestionAndNotesAreReadable_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heard");
        QTest::newRow("trader problem") << View::TraderSolution << "lblProblem_0"
                                        << "The price is 500,000 US$s due in 90 days.";
        QTest::newRow("trader question a") << View::TraderSolution << "lblQuestion_0"
                                           << "a) If importer pays today, what is his net cost in Pounds";
        QTest::newRow("trader notes") << View::TraderSolution << "lblCaption"
                                      << "\n> British Deposit Rate\n> Spot Rate\n";
        QTest::newRow("treasurer notes") << View::TreasurerSolution << "lblCaption"
                                         << "- Annualized Yield is 10.00%.";
    }

    void problemQuestionAndNotesAreReadable()
    {
        QFETCH(View, view);
        QFETCH(QString, name);
        QFETCH(QString, heard);
        WindowFixture f;
        open(f, view);
        QAccessibleInterface* i = accessible(f.window().findChild<QWidget*>(name));
        QVERIFY(i);
        QVERIFY(!i->state().invisible);
        QVERIFY2(i->text(QAccessible::Name).contains(heard), qPrintable(i->text(QAccessible::Name)));
        QVERIFY(!readable(f, ctl::lblProblem(1)) || !readable(f, ctl::lblProblem(0)));
    }

    // A shown solution reads row by row and the answer as a sentence; a row
    // or block not on view is not read.
    void solutionReadsAsSentences_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        QTest::addColumn<QString>("row3");    // empty: not on view
        QTest::addColumn<QString>("answer");  // empty: not on view
        QTest::newRow("trader a") << View::TraderSolution << 0
                                  << "500,000 times 0.5 Pounds per US$ equals 250,000 Pounds"
                                  << "250,000 times 0.05 divided by 360/ 90 equals 3,125 Pounds"
                                  << ""
                                  << "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds";
        QTest::newRow("trader b") << View::TraderSolution << 1
                                  << "500,000 times 0.51 Pounds per US$ equals 255,000 Pounds"
                                  << "255,000 times 0.05 divided by 360/ 90 equals 3,188 Pounds"
                                  << ""
                                  << "255,000 Pounds minus 3,188 Pounds equals 251,812 Pounds";
        QTest::newRow("trader c") << View::TraderSolution << 2
                                  << "500,000 times 0.5 Pounds per US$ equals 250,000 Pounds"
                                  << "500,000 times 0.1 divided by 360/ 90 equals 12,500 US$s"
                                  << "12,500 times 0.495 Pounds per US$ equals 6,188 Pounds"
                                  << "250,000 Pounds minus 6,188 Pounds equals 243,812 Pounds";
        QTest::newRow("trader d") << View::TraderSolution << 3
                                  << "500,000 times 0.495 Pounds per US$ equals 247,500 Pounds"
                                  << "247,500 times 0.05 divided by 360/ 90 equals 3,094 Pounds"
                                  << ""
                                  << "247,500 Pounds minus 3,094 Pounds equals 244,406 Pounds";
        QTest::newRow("treasurer a") << View::TreasurerSolution << 0
                                     << "500,000 US$s times 0.1 divided by 360/ 90 equals 12,500.00 US$s"
                                     << "12,500.00 times 360/ 90 divided by 500,000 equals 10.00%"
                                     << ""
                                     << "";
        QTest::newRow("treasurer b") << View::TreasurerSolution << 1
                                     << "250,000 Pounds times 0.05 divided by 360/ 90 equals 3,125.00 Pounds"
                                     << "253,125 times US$ per 0.495 Pounds equals 511,364 US$s"
                                     << "11,364 times 360/ 90 divided by 500,000 equals 9.09%"
                                     << "511,364 US$s minus 500,000 US$s equals 11,364 US$s";
    }

    void solutionReadsAsSentences()
    {
        QFETCH(View, view);
        QFETCH(int, question);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        QFETCH(QString, row3);
        QFETCH(QString, answer);
        WindowFixture f;
        open(f, view, question);
        QVERIFY(readable(f, ctl::fraSolution));
        const std::pair<Control, QString> expected[] = {{ctl::lblProduct1, row1},
                                                        {ctl::lblProduct3, row2},
                                                        {ctl::lblProduct5, row3},
                                                        {ctl::lblAnswer, answer}};
        for (const auto& [result, sentence] : expected) {
            const QString who = test::nameOf(result);
            QVERIFY2(readable(f, result) == !sentence.isEmpty(), qPrintable(who));
            if (!sentence.isEmpty()) QCOMPARE(description(f, result), sentence);
        }
    }

    // The answer of the first trader question, as a listener hears it: its
    // text, and the sum that leads to it.
    void answerIsHeardWithItsFigures()
    {
        WindowFixture f;
        open(f, View::TraderSolution);
        QAccessibleInterface* answer = accessible(f.label(ctl::lblAnswer));
        QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("253,125 Pounds"));
        QVERIFY(answer->text(QAccessible::Description).endsWith(QStringLiteral("equals 253,125 Pounds")));
    }

    // An edit while the solution is on show rewrites the sentences with it.
    void sentencesFollowAnEdit()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        open(f, View::TraderSolution);
        f.type(ctl::txtPrice, QStringLiteral("1000000"));
        QCOMPARE(description(f, ctl::lblProduct1),
                 QStringLiteral("1,000,000 times 0.5 Pounds per US$ equals 500,000 Pounds"));
        QCOMPARE(description(f, ctl::lblAnswer),
                 QStringLiteral("500,000 Pounds plus 6250 Pounds equals 506,250 Pounds"));
    }

    void sentenceWording_data()
    {
        QTest::addColumn<QStringList>("row");  // operand, sign, numerator, denominator, sign, result
        QTest::addColumn<QString>("expected");
        QTest::newRow("unit under the bar: per")
            << QStringList{"500,000", "X", "0.5 Pounds", "US$", "=", "250,000 Pounds"}
            << "500,000 times 0.5 Pounds per US$ equals 250,000 Pounds";
        QTest::newRow("number under the bar: divided by")
            << QStringList{"250,000", "X", "0.05", "360/ 90", "=", "3,125 Pounds"}
            << "250,000 times 0.05 divided by 360/ 90 equals 3,125 Pounds";
        QTest::newRow("an empty caption leaves no double blank")
            << QStringList{"", "X", "0.05", "4", "=", ""} << "times 0.05 divided by 4 equals";
        QTest::newRow("unknown sign read as it stands")
            << QStringList{"2", "*", "3", "1", "~", "6"} << "2 * 3 divided by 1 ~ 6";
    }

    void sentenceWording()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, expected);
        QCOMPARE(rowSentence(row[0], row[1], row[2], row[3], row[4], row[5]), expected);
    }

    void answerWording_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plus") << "+"
                              << "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds";
        QTest::newRow("minus") << "-"
                               << "250,000 Pounds minus 3125 Pounds equals 253,125 Pounds";
    }

    void answerWording()
    {
        QFETCH(QString, sign);
        QFETCH(QString, expected);
        QCOMPARE(answerSentence("250,000", "Pounds", sign, "3125", "Pounds", "253,125 Pounds"), expected);
    }

    // The menus are read by their captions and still have no access keys.
    void menusKeepTheirPlainCaptions()
    {
        WindowFixture f;
        QStringList heard;
        for (QAction* menu : f.window().menuBar()->actions()) {
            heard << menu->text();
            for (QAction* item : menu->menu()->actions()) heard << item->text();
        }
        QCOMPARE(heard, (QStringList{"FILE", "Exercise Sheets…", "Exit", "PRINT", "Print Screen", "STUDY",
                                     "Sensitivity Chart", "Practice"}));
        QAccessibleInterface* bar = accessible(f.window().menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("FILE"));
    }

    // The country lists are drawn with the white field of a text box and
    // their dark grey text, the arrow button and the payment-days list as
    // the style draws them.
    void listsShowAWhiteField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("field");
        QTest::addColumn<QColor>("text");
        QTest::newRow("cboExporter") << "cboExporter" << true << QColor(64, 64, 64);
        QTest::newRow("cboImporter") << "cboImporter" << true << QColor(64, 64, 64);
        QTest::newRow("cboPaymentDays") << "cboPaymentDays" << true << QColor(0, 0, 0);
    }

    void listsShowAWhiteField()
    {
        QFETCH(QString, name);
        QFETCH(bool, field);
        QFETCH(QColor, text);
        WindowFixture f;
        auto* list = f.window().findChild<QComboBox*>(name);
        QVERIFY(list);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        const QRect edit =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const QRect arrow =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
        const QImage image = list->grab().toImage();
        // Right of the text, inside the field; and the arrow button's face
        // beside its arrow.
        const QColor inField = image.pixelColor(edit.right() - 2, edit.center().y());
        const QColor onButton = image.pixelColor(arrow.left() + 3, arrow.top() + 3);
        QCOMPARE(onButton, list->palette().color(QPalette::Button));
        QCOMPARE(inField,
                 field ? list->palette().color(QPalette::Base) : list->palette().color(QPalette::Button));
        QVERIFY(list->palette().color(QPalette::Base) != list->palette().color(QPalette::Button));
        if (field) {
            // The text is drawn smoothed: its darkest pixels are the text
            // colour of the design (not the grey of a disabled list).
            QCOMPARE(list->palette().color(QPalette::Text), text);
            int darkest = 255;
            for (int x = edit.left(); x <= edit.right(); ++x) {
                for (int y = edit.top(); y <= edit.bottom(); ++y) {
                    darkest = std::min(darkest, image.pixelColor(x, y).value());
                }
            }
            QVERIFY2(darkest >= text.value() - 8 && darkest <= text.value() + 40,
                     qPrintable(QString::number(darkest)));
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
