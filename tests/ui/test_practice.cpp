// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The practice window: built on first open beside the main window, it
// draws the practice model's state in its widgets (question, answer boxes,
// verdict and mark, score, Show Solution, exercise number) and forwards the
// main window's changes, its buttons and keys to the model. What the model
// decides (verdicts, score, offer, exercise numbers) is tested on the model.
#include <QAccessible>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "core/scenario.h"
#include "practice_fixture.h"
#include "service/generator.h"
#include "service/scenario_text.h"

using namespace cambrel;
using cambrel::test::PracticeFixture;
using cambrel::test::WindowFixture;

namespace {

const QString noQuestion = QStringLiteral("Click Problem, then answer the question here.");

void toMain(WindowFixture& f)
{
    f.window().activateWindow();
    (void)QTest::qWaitForWindowActive(&f.window());
}

// Problem in the main window, then `text` typed into `box` there and the
// box left open as the student goes back to practise.
void editLeftOpen(PracticeFixture& p, TextBoxRef box, const QString& text)
{
    p.main.click(ctl::cmdProblem);
    toMain(p.main);
    p.main.type(box, text);
    p.bringToFront();
}

// The names of the widgets the Tab key visits from `first`, `count` presses.
QStringList tabRound(QWidget* first, int count)
{
    first->setFocus(Qt::OtherFocusReason);
    QStringList visited{first->objectName()};
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

}  // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isBuiltOnFirstOpenBesideTheMainWindow()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QVERIFY(!f.window().findChild<QWidget*>(QStringLiteral("frmPractice")));
        // The offscreen screen is 800 pixels wide: room beside a narrowed window.
        f.window().resize(300, f.window().height());
        QMenu* study = f.window().findChild<QMenu*>(QStringLiteral("mnuStudy"));
        QVERIFY(study);
        QCOMPARE(study->title(), QStringLiteral("STUDY"));
        QAction* item = f.window().findChild<QAction*>(QStringLiteral("mnuPractice"));
        QCOMPARE(item->text(), QStringLiteral("Practice"));
        item->trigger();
        auto* practice = f.window().findChild<QWidget*>(QStringLiteral("frmPractice"));
        QVERIFY(practice);
        QVERIFY(practice->isWindow());
        QVERIFY(practice->isVisible());
        QCOMPARE(practice->windowTitle(), QStringLiteral("Cambrel: Practice"));
        QVERIFY(practice->frameGeometry().left() > f.window().frameGeometry().right());
        QCOMPARE(practice->frameGeometry().top(), f.window().frameGeometry().top());
        // Choosing it again brings the same window to the front.
        practice->hide();
        item->trigger();
        QCOMPARE(f.window().findChildren<QWidget*>(QStringLiteral("frmPractice")).size(), 1);
        QVERIFY(practice->isVisible());
        QCOMPARE(f.messages().unexpectedCount(), 0);
    }

    void followsTheQuestionOnViewInTheMainWindow()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        QCOMPARE(p.text("lblQuestion"), noQuestion);
        QVERIFY(!p.answerBox(0)->isVisible());
        QVERIFY(!p.button("cmdCheck")->isEnabled());

        p.main.click(ctl::cmdProblem);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        QVERIFY(p.answerBox(0)->isVisible());
        QVERIFY(!p.answerBox(1)->isVisible());
        QCOMPARE(p.text("lblAnswer_0"), QStringLiteral("Net cost, Pounds"));
        QCOMPARE(p.answerBox(0)->accessibleName(), QStringLiteral("Net cost, Pounds"));

        p.main.click(ctl::cmdQuestion1);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(1));
        QVERIFY(p.text("lblQuestion") != p.mainQuestion(0));

        // The mode switch hides the questions; Problem shows treasurer a).
        p.main.click(ctl::optTreasurers);
        QTRY_COMPARE(p.text("lblQuestion"), noQuestion);
        p.main.click(ctl::cmdProblem2);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(4));
        QCOMPARE(p.text("lblAnswer_0"), QStringLiteral("Interest, US$s"));
        QCOMPARE(p.text("lblAnswer_1"), QStringLiteral("Annualized yield, %"));
        QVERIFY(p.answerBox(1)->isVisible());

        // An edit in the main window: the answer follows the new funds,
        // 400,000 x 0.10 / 4 = 10,000.00.
        toMain(p.main);
        p.main.type(ctl::txtPrice, QStringLiteral("400000"));
        QTest::keyClick(p.main.box(ctl::txtPrice), Qt::Key_Tab);
        p.bringToFront();
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(4));
        p.type(0, QStringLiteral("10,000"));
        p.answer(1, QStringLiteral("10%"));
        QCOMPARE(p.feedback(),
                 QStringLiteral("Interest: Right: 10,000.00 US$s.\nAnnualized yield: Right: 10.00%."));
        QCOMPARE(p.main.messages().unexpectedCount(), 0);
    }

    void drawsTheVerdictAndTheScore()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 0 of 0"));
        p.main.click(ctl::cmdProblem);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));

        // The verdict and the score drawn (the rules are the model's tests):
        // a known mistake first, then the right answer by Check.
        p.answer(0, QStringLiteral("250,000"));
        QCOMPARE(
            p.feedback(),
            QStringLiteral("You left out the interest he loses by paying today: row 2 of the solution."));
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 0 of 1"));
        p.type(0, QStringLiteral("253,125"));
        p.click("cmdCheck");
        QCOMPARE(p.feedback(), QStringLiteral("Right: 253,125 Pounds."));
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 0 of 1"));

        // A new question is a new attempt, right at once.
        p.main.click(ctl::cmdQuestion1);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(1));
        QCOMPARE(p.answerBox(0)->text(), QString());
        QCOMPARE(p.feedback(), QString());
        p.bringToFront();
        p.answer(0, QStringLiteral("251,812"));
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 1 of 2"));
    }

    void offersTheSolutionAfterTheSecondWrongTry()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        p.main.click(ctl::cmdProblem);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        p.answer(0, QStringLiteral("300,000"));
        QVERIFY(!p.button("cmdShowSolution")->isVisible());
        p.answer(0, QStringLiteral("253,500"));
        QCOMPARE(p.feedback(), QStringLiteral("Close: check your rounding and the number of days.\n"
                                              "Show Solution shows the worked answer in the main window."));
        QVERIFY(p.button("cmdShowSolution")->isVisible());
        QCOMPARE(p.button("cmdShowSolution")->text(), QStringLiteral("Show Solution"));
        QVERIFY(!p.main.find(ctl::fraSolution)->isVisible());
        p.click("cmdShowSolution");
        QVERIFY(p.main.find(ctl::fraSolution)->isVisible());
        QCOMPARE(p.main.caption(ctl::lblAnswer), QStringLiteral("253,125 Pounds"));
        // The question stays; the solution on show is no new attempt.
        QTest::qWait(0);
        QCOMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        QVERIFY(p.button("cmdShowSolution")->isVisible());
    }

    // The student left "0" in the importer's rate box and went to practise:
    // the window reads the box as it stands (the model judges it as the
    // box's rule will take it, 250,006.25), and Show Solution clicks See
    // Solution as a student would, so the edit is finished first and the
    // solution shown is the one checked.
    void showSolutionFinishesAnEditLeftOpen()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        editLeftOpen(p, ctl::txtDepositRate1, QStringLiteral("0"));
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        p.answer(0, QStringLiteral("250,006"));
        QCOMPARE(p.feedback(), QStringLiteral("Right: 250,006 Pounds."));
        p.answer(0, QStringLiteral("1"));
        p.answer(0, QStringLiteral("2"));
        p.click("cmdShowSolution");
        QCOMPARE(p.main.text(ctl::txtDepositRate1), QStringLiteral("0.0001"));
        QVERIFY(p.main.find(ctl::fraSolution)->isVisible());
        QCOMPARE(p.main.caption(ctl::lblAnswer), QStringLiteral("250,006 Pounds"));
        QCOMPARE(p.main.messages().unexpectedCount(), 0);
    }

    // A text the window does not take as it stands (a date half typed) gives
    // no question to check until the edit is done.
    void anUnfinishedEditTakesNoAnswer()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        editLeftOpen(p, ctl::txtTodaysDate, QStringLiteral("4/2"));
        QCOMPARE(p.main.text(ctl::txtTodaysDate), QStringLiteral("4/2"));
        QTRY_COMPARE(p.feedback(), QStringLiteral("Finish the edit in the main window, then answer here."));
        QCOMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        QVERIFY(!p.answerBox(0)->isVisible());
        QVERIFY(!p.button("cmdCheck")->isEnabled());
        // Put right, the box and Check are back and the request is gone.
        toMain(p.main);
        QTest::keyClicks(p.main.box(ctl::txtTodaysDate), QStringLiteral("4/97"));
        QTest::keyClick(p.main.box(ctl::txtTodaysDate), Qt::Key_Tab);
        p.bringToFront();
        QTRY_VERIFY(p.answerBox(0)->isVisible());
        QVERIFY(p.button("cmdCheck")->isEnabled());
        QCOMPARE(p.feedback(), QString());
    }

    void newExerciseTypesASeededScenarioIntoTheMainWindow()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        const Scenario drawn = generateScenarios(48213, 1, Mode::Traders).front();
        QVERIFY(drawn != scenarioOf(p.main.controls()));
        QTest::keyClicks(p.find<QLineEdit>("txtSeed"), QStringLiteral("48213"));
        const auto boxes = p.main.messages().during([&] { p.click("cmdNewExercise"); });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(p.text("lblExercise"), QStringLiteral("Exercise 48213"));
        QCOMPARE(scenarioOf(p.main.controls()), drawn);
        QVERIFY(p.main.isShown(ctl::lblQuestion(0)));
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        QTRY_COMPARE(QApplication::activeWindow(), p.window);
        QTRY_COMPARE(QApplication::focusWidget(), p.answerBox(0));
        // The box is heard with the question it answers.
        QCOMPARE(p.answerBox(0)->accessibleDescription(), p.mainQuestion(0).simplified());
        // The number typed is used once: the box is cleared for the next.
        QCOMPARE(p.find<QLineEdit>("txtSeed")->text(), QString());

        // Another exercise, drawn by the model, and the number it drew named.
        p.click("cmdNewExercise");
        const QRegularExpressionMatch named =
            QRegularExpression(QStringLiteral("^Exercise (\\d+)$")).match(p.text("lblExercise"));
        QVERIFY2(named.hasMatch(), qPrintable(p.text("lblExercise")));
        QCOMPARE(scenarioOf(p.main.controls()),
                 generateScenarios(named.captured(1).toULongLong(), 1, Mode::Traders).front());
        // The seed typed again replays the first.
        QTest::keyClicks(p.find<QLineEdit>("txtSeed"), QStringLiteral("48213"));
        QTest::keyClick(p.find<QLineEdit>("txtSeed"), Qt::Key_Return);
        QCOMPARE(scenarioOf(p.main.controls()), drawn);
        QCOMPARE(p.text("lblExercise"), QStringLiteral("Exercise 48213"));
        QCOMPARE(p.main.messages().unexpectedCount(), 0);
    }

    void newExerciseInTreasurerModeDrawsATreasurerScenario()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        p.main.click(ctl::optTreasurers);
        p.bringToFront();
        QTest::keyClicks(p.find<QLineEdit>("txtSeed"), QStringLiteral("7"));
        p.click("cmdNewExercise");
        Scenario drawn = generateScenarios(7, 1, Mode::Treasurers).front();
        QCOMPARE(scenarioOf(p.main.controls()), drawn);
        QVERIFY(p.main.isShown(ctl::lblQuestion(4)));
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(4));
        QVERIFY(p.answerBox(1)->isVisible());
    }

    void keyboardOrderNamesAndTheAnnouncedVerdict()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        p.main.click(ctl::optTreasurers);
        p.main.click(ctl::cmdProblem2);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(4));
        p.bringToFront();
        QCOMPARE(tabRound(p.answerBox(0), 3),
                 (QStringList{"txtAnswer_0", "txtAnswer_1", "cmdCheck", "cmdNewExercise"}));
        QCOMPARE(p.answerBox(1)->accessibleName(), QStringLiteral("Annualized yield, %"));
        QCOMPARE(p.find<QLineEdit>("txtSeed")->accessibleName(), QStringLiteral("Exercise number"));

        p.type(0, QStringLiteral("12,500"));
        p.answer(1, QStringLiteral("2.5"));
        // The verdict, its mistake and the score, said through the window's
        // announcer (a screen reader ignores a label's new name).
        QCOMPARE(
            test::announcedIn(*p.window),
            QStringLiteral("Interest: Right: 12,500.00 US$s. Annualized yield: You did not annualize the "
                           "yield: scale the interest to a year, times 360/days, before dividing by the "
                           "funds (row 2 of the solution). Right at the first try: 0 of 1."));
        // No attempt is said too, without a score.
        p.type(0, QString());
        p.answer(1, QString());
        QCOMPARE(test::announcedIn(*p.window), QStringLiteral("Type your answer first."));
    }

    // Each verdict's mark is drawn beside its words, and the mark's meaning
    // is its accessible name; no attempt has none, and a new attempt takes
    // the mark away.
    void verdictsCarryAMark()
    {
        struct Row {
            QString typed;
            QString mark;
            QString meaning;
        };
        PracticeFixture p;
        QVERIFY(p.isReady());
        p.main.click(ctl::cmdProblem);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        p.bringToFront();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p.find<QLabel>("lblVerdict"));
        for (const Row& row : {
                 Row{QStringLiteral("253,125"), QStringLiteral("\u2713"), QStringLiteral("Right")},
                 Row{QStringLiteral("250,000"), QStringLiteral("!"), QStringLiteral("A known mistake")},
                 Row{QStringLiteral("253,900"), QStringLiteral("\u2248"), QStringLiteral("Close")},
                 Row{QStringLiteral("100"), QStringLiteral("\u2717"), QStringLiteral("Not right yet")},
                 Row{QStringLiteral("12,34"), QString(), QString()},
             }) {
            p.answer(0, row.typed);
            QVERIFY2(p.text("lblVerdict") == row.mark, qPrintable(row.typed));
            QVERIFY2(i->text(QAccessible::Name) == row.meaning, qPrintable(row.typed));
        }
        p.answer(0, QStringLiteral("253,125"));
        QCOMPARE(p.text("lblVerdict"), QStringLiteral("\u2713"));
        p.main.click(ctl::cmdQuestion1);
        QTRY_COMPARE(p.text("lblVerdict"), QString());
        QCOMPARE(i->text(QAccessible::Name), QString());
    }

    // Enter and the keypad's Enter on a focused button press it, as Space
    // does and as in the main window.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PracticeFixture p;
        QVERIFY(p.isReady());
        p.main.click(ctl::cmdProblem);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        p.bringToFront();
        p.type(0, QStringLiteral("253,125"));
        QPushButton* check = p.button("cmdCheck");
        check->setFocus(Qt::TabFocusReason);
        QTest::keyClick(check, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p.feedback(), QStringLiteral("Right: 253,125 Pounds."));
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 1 of 1"));

        QPushButton* next = p.button("cmdNewExercise");
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(p.find<QLineEdit>("txtSeed"), QStringLiteral("48213"));
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p.text("lblExercise"), QStringLiteral("Exercise 48213"));
        QCOMPARE(scenarioOf(p.main.controls()), generateScenarios(48213, 1, Mode::Traders).front());
        // With a modifier it is no press.
        p.bringToFront();
        check->setFocus(Qt::TabFocusReason);
        QTest::keyClick(check, Qt::Key(key), Qt::KeyboardModifiers(modifiers) | Qt::ControlModifier);
        QCOMPARE(p.feedback(), QString());
    }

    // Closed and opened again, the window has the model start afresh and
    // draws it: the question on view, no feedback, no mark, an empty box, no
    // Show Solution, no number of an exercise, the score from nothing; the
    // next check is drawn as counted.
    void reopeningStartsAFreshAttempt()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        QTest::keyClicks(p.find<QLineEdit>("txtSeed"), QStringLiteral("48213"));
        p.click("cmdNewExercise");
        QCOMPARE(p.text("lblExercise"), QStringLiteral("Exercise 48213"));
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        p.answer(0, QStringLiteral("1"));
        p.answer(0, QStringLiteral("2"));
        QVERIFY(p.button("cmdShowSolution")->isVisible());
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 0 of 1"));

        p.window->close();
        p.main.window().findChild<QAction*>(QStringLiteral("mnuPractice"))->trigger();
        QVERIFY(QTest::qWaitForWindowActive(p.window));
        QCOMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        QCOMPARE(p.feedback(), QString());
        QCOMPARE(p.text("lblVerdict"), QString());
        QCOMPARE(p.answerBox(0)->text(), QString());
        QVERIFY(!p.button("cmdShowSolution")->isVisible());
        QCOMPARE(p.text("lblExercise"), QString());
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 0 of 0"));
        p.answer(0, QStringLiteral("1"));
        QCOMPARE(p.text("lblScore"), QStringLiteral("Right at the first try: 0 of 1"));
    }

    // The number names the drawn exercise while the main window holds it.
    void theExerciseNumberGoesWithTheExercise_data()
    {
        QTest::addColumn<bool>("switchMode");
        QTest::newRow("a mode switch") << true;
        QTest::newRow("an edit") << false;
    }

    void theExerciseNumberGoesWithTheExercise()
    {
        QFETCH(bool, switchMode);
        PracticeFixture p;
        QVERIFY(p.isReady());
        QTest::keyClicks(p.find<QLineEdit>("txtSeed"), QStringLiteral("48213"));
        p.click("cmdNewExercise");
        QCOMPARE(p.text("lblExercise"), QStringLiteral("Exercise 48213"));
        // The window's own pauses and focus moves keep it.
        p.bringToFront();
        toMain(p.main);
        QTest::qWait(20);
        QCOMPARE(p.text("lblExercise"), QStringLiteral("Exercise 48213"));
        if (switchMode) {
            p.main.click(ctl::optTreasurers);
        } else {
            p.main.type(ctl::txtPrice, QStringLiteral("400000"));
            QTest::keyClick(p.main.box(ctl::txtPrice), Qt::Key_Tab);
        }
        QTRY_COMPARE(p.text("lblExercise"), QString());
    }

    // The feedback has room of its own: the window keeps its size whatever
    // it says, for one amount or two, with Show Solution or without.
    void theWindowKeepsItsSize()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        const QSize size = p.window->size();
        const auto same = [&] {
            QApplication::processEvents();
            return p.window->size() == size;
        };
        p.main.click(ctl::cmdProblem);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(0));
        QVERIFY(same());
        p.bringToFront();
        p.answer(0, QStringLiteral("250,000"));
        QVERIFY(same());
        p.answer(0, QStringLiteral("1"));
        QVERIFY(p.button("cmdShowSolution")->isVisible());
        QVERIFY(same());
        p.main.click(ctl::optTreasurers);
        p.main.click(ctl::cmdProblem2);
        QTRY_COMPARE(p.text("lblQuestion"), p.mainQuestion(4));
        QVERIFY(same());
        p.bringToFront();
        p.type(0, QStringLiteral("1"));
        p.answer(1, QStringLiteral("1"));
        p.type(0, QStringLiteral("2"));
        p.answer(1, QStringLiteral("2"));
        QVERIFY(p.feedback().count(QLatin1Char('\n')) == 2);
        QVERIFY(same());
        // All of the longest feedback is there to read.
        auto* area = p.find<QScrollArea>("scrFeedback");
        QVERIFY(area);
        QVERIFY(p.find<QLabel>("lblFeedback")->heightForWidth(area->viewport()->width()) <=
                    area->viewport()->height() ||
                area->verticalScrollBar()->isVisible());
    }

    // New Exercise says the exercise and its question; Show Solution has the
    // main window say the solution; opening says the question on view.
    void newExerciseAndShowSolutionAreSaid()
    {
        PracticeFixture p;
        QVERIFY(p.isReady());
        QTRY_COMPARE(test::announcedIn(*p.window), noQuestion);
        QTest::keyClicks(p.find<QLineEdit>("txtSeed"), QStringLiteral("48213"));
        p.click("cmdNewExercise");
        QTRY_COMPARE(test::announcedIn(*p.window), "Exercise 48213: " + p.mainQuestion(0).simplified());
        p.answer(0, QStringLiteral("1"));
        p.answer(0, QStringLiteral("2"));
        p.click("cmdShowSolution");
        QTRY_VERIFY(test::announcedIn(p.main.window()).endsWith(p.main.caption(ctl::lblAnswer) + "."));
    }
};

QTEST_MAIN(PracticeTest)
#include "test_practice.moc"
