// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The exercise flows walked with real clicks: problem, questions in their
// cycle, solutions with the panel rows each question uses, the question
// counters across mode switches, and what a mode switch hides.
#include <QtTest>
#include <span>

#include "core/solution_panel.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

// The question labels and problem labels whose own setting is on; more than
// one of either fails the running test.
int shownQuestion(WindowFixture& f)
{
    int shown = -1;
    for (int i = 0; i < ctl::lblQuestion.size; ++i) {
        if (!f.isShown(ctl::lblQuestion(i))) continue;
        if (shown != -1) QTest::qFail("two question labels shown", __FILE__, __LINE__);
        shown = i;
    }
    if (f.isShown(ctl::lblProblem(0)) && f.isShown(ctl::lblProblem(1))) {
        QTest::qFail("both problem labels shown", __FILE__, __LINE__);
    }
    return shown;
}

bool onScreen(WindowFixture& f, Control c)
{
    return f.find(c)->isVisible();
}

const ControlList rowsOneAndTwo{ctl::lblPrice,     ctl::lblOperator1, ctl::lblRate,     ctl::Line7,
                                ctl::lblCurrency1, ctl::lblOperator2, ctl::lblProduct1, ctl::lblProduct2,
                                ctl::lblOperator3, ctl::lblDeposit,   ctl::Line8,       ctl::lblAnnualPeriods,
                                ctl::lblOperator4, ctl::lblProduct3,  ctl::lblCaption};
void expectOnScreen(WindowFixture& f, std::span<const Control> items, bool shown, const char* where)
{
    for (Control c : items) {
        if (onScreen(f, c) == shown) continue;
        const QByteArray why =
            QByteArray(where) + ": " + test::nameOf(c).toUtf8() + (shown ? " not on screen" : " on screen");
        QTest::qFail(why.constData(), __FILE__, __LINE__);
        return;
    }
}

void expectOnScreen(WindowFixture& f, ControlList items, bool shown, const char* where)
{
    expectOnScreen(f, std::span<const Control>(items.begin(), items.size()), shown, where);
}

// What one See Solution shows.
struct SolutionView {
    const char* name;
    int question;  // lblQuestion index
    const char* answer;
    const char* operatorSign;  // lblOperator6
    bool rowThreeAndLine1;
};

}  // namespace

class QuestionCyclesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Problem, then See Solution and New Question in turn, once round the
    // cycle and back to a): each solution shows the rows its question uses
    // and nothing left over from the one before.
    void traderCycleWithEverySolution()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        const SolutionView views[] = {
            {"a", 0, "253,125 Pounds", "+", false},       {"b", 1, "251,812 Pounds", "-", false},
            {"c", 2, "243,812 Pounds", "-", true},        {"d", 3, "244,406 Pounds", "-", false},
            {"a again", 0, "253,125 Pounds", "+", false},
        };
        f.click(ctl::cmdProblem);
        for (const SolutionView& v : views) {
            QCOMPARE(shownQuestion(f), v.question);
            QVERIFY(onScreen(f, ctl::lblQuestion(v.question)));
            QVERIFY(onScreen(f, ctl::lblProblem(0)));
            QVERIFY(!onScreen(f, ctl::fraSolution));
            f.click(ctl::cmdSolution);
            QVERIFY2(onScreen(f, ctl::fraSolution), v.name);
            QCOMPARE(shownQuestion(f), v.question);
            QCOMPARE(f.caption(ctl::lblAnswer), QString::fromUtf8(v.answer));
            QCOMPARE(f.label(ctl::lblAnswer)->text(), QString::fromUtf8(v.answer));
            QCOMPARE(f.caption(ctl::lblOperator6), QString::fromUtf8(v.operatorSign));
            expectOnScreen(f, rowsOneAndTwo, true, v.name);
            expectOnScreen(f, answerBlockControls, true, v.name);
            expectOnScreen(f, solutionArrow, true, v.name);
            expectOnScreen(f, solutionRowThree, v.rowThreeAndLine1, v.name);
            expectOnScreen(f, {rowThreeConnector}, v.rowThreeAndLine1, v.name);
            // New Question hides the solution and brings the next question.
            f.click(ctl::cmdQuestion1);
            QVERIFY2(!onScreen(f, ctl::fraSolution), v.name);
            QVERIFY(!f.isShown(ctl::fraSolution));
            QVERIFY(onScreen(f, ctl::fraProblem));
            QVERIFY(onScreen(f, ctl::fraQuestion));
        }
        QCOMPARE(shownQuestion(f), 1);
        QVERIFY(!onScreen(f, ctl::cmdQuestion2));
        QVERIFY(!f.button(ctl::cmdProblem)->isEnabled());
    }

    // Treasurer questions alternate a, b, a; only b) uses the answer block
    // and the third row, and no treasurer solution shows the arrow.
    void treasurerAlternationWithEverySolution()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::optTreasurers);
        QVERIFY(f.option(ctl::optTreasurers)->isChecked());
        f.click(ctl::cmdProblem2);
        QVERIFY(onScreen(f, ctl::lblProblem(1)));
        QVERIFY(!f.isShown(ctl::lblProblem(0)));
        QVERIFY(onScreen(f, ctl::cmdQuestion2));
        QVERIFY(!onScreen(f, ctl::cmdQuestion1));
        QVERIFY(!f.button(ctl::cmdProblem2)->isEnabled());
        for (int step = 0; step < 3; ++step) {
            const bool b = step == 1;
            const char* name = b ? "treasurer b" : "treasurer a";
            QCOMPARE(shownQuestion(f), b ? 5 : 4);
            QVERIFY(onScreen(f, ctl::lblQuestion(b ? 5 : 4)));
            f.click(ctl::cmdSolution);
            QVERIFY(onScreen(f, ctl::fraSolution));
            QCOMPARE(shownQuestion(f), b ? 5 : 4);
            if (b) {
                QCOMPARE(f.caption(ctl::lblAnswer), QStringLiteral("11,364 US$s"));
                QCOMPARE(f.caption(ctl::lblProduct5), QStringLiteral("9.09%"));
                QCOMPARE(f.caption(ctl::lblOperator6), QStringLiteral("-"));
            } else {
                QCOMPARE(f.caption(ctl::lblProduct3), QStringLiteral("10.00%"));
                QCOMPARE(f.caption(ctl::lblPrice), QStringLiteral("500,000 US$s"));
            }
            expectOnScreen(f, rowsOneAndTwo, true, name);
            expectOnScreen(f, answerBlockControls, b, name);
            expectOnScreen(f, solutionRowThree, b, name);
            expectOnScreen(f, solutionArrow, false, name);
            expectOnScreen(f, {rowThreeConnector}, false, name);
            f.click(ctl::cmdQuestion2);
            QVERIFY(!onScreen(f, ctl::fraSolution));
        }
        QCOMPARE(shownQuestion(f), 5);
    }

    // Neither a mode switch nor a Problem click resets a counter: trader a)
    // and b), a treasurer a), back to trader gives c), and back to
    // treasurer gives b).
    void countersSurviveModeSwitches()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        QCOMPARE(shownQuestion(f), 0);
        f.click(ctl::cmdQuestion1);
        QCOMPARE(shownQuestion(f), 1);

        f.click(ctl::optTreasurers);
        QCOMPARE(shownQuestion(f), -1);
        f.click(ctl::cmdProblem2);
        QCOMPARE(shownQuestion(f), 4);

        f.click(ctl::optTraders);
        QCOMPARE(shownQuestion(f), -1);
        f.click(ctl::cmdProblem);
        QCOMPARE(shownQuestion(f), 2);
        QVERIFY(onScreen(f, ctl::lblQuestion(2)));
        f.click(ctl::cmdSolution);
        QCOMPARE(f.caption(ctl::lblAnswer), QStringLiteral("243,812 Pounds"));

        f.click(ctl::optTreasurers);
        f.click(ctl::cmdProblem2);
        QCOMPARE(shownQuestion(f), 5);
        QVERIFY(onScreen(f, ctl::lblQuestion(5)));
    }

    // A second Problem click needs a switch to the other mode and back; a
    // click on the disabled button changes nothing.
    void problemButtonWaitsForAModeSwitch_data()
    {
        QTest::addColumn<bool>("treasurers");
        QTest::newRow("trader") << false;
        QTest::newRow("treasurer") << true;
    }

    void problemButtonWaitsForAModeSwitch()
    {
        QFETCH(bool, treasurers);
        WindowFixture f;
        QVERIFY(f.isActive());
        const OptionRef mode = treasurers ? ctl::optTreasurers : ctl::optTraders;
        const OptionRef other = treasurers ? ctl::optTraders : ctl::optTreasurers;
        const ButtonRef problem = treasurers ? ctl::cmdProblem2 : ctl::cmdProblem;
        const int first = treasurers ? 4 : 0;
        if (treasurers) f.click(ctl::optTreasurers);
        QVERIFY(f.button(problem)->isEnabled());
        f.click(problem);
        QVERIFY(!f.button(problem)->isEnabled());
        QCOMPARE(shownQuestion(f), first);
        f.click(problem);
        QCOMPARE(shownQuestion(f), first);
        QVERIFY(onScreen(f, ctl::fraQuestion));
        // Clicking the selected mode again is no switch.
        f.click(mode);
        QVERIFY(!f.button(problem)->isEnabled());
        QVERIFY(onScreen(f, ctl::fraQuestion));

        f.click(other);
        f.click(mode);
        QVERIFY(f.button(problem)->isEnabled());
        QVERIFY(onScreen(f, problem));
        QVERIFY(!onScreen(f, ctl::fraQuestion));
        f.click(problem);
        QCOMPARE(shownQuestion(f), first + 1);
        QVERIFY(!f.button(problem)->isEnabled());
    }

    // A switch with a solution on show brings the other mode's start view:
    // all three frames and every problem and question label hidden, the
    // other Problem button shown and enabled. The next solution in the new
    // mode shows the arrow only in trader mode.
    void modeSwitchWithASolutionOnShow_data()
    {
        QTest::addColumn<bool>("fromTreasurers");
        QTest::addColumn<int>("newQuestions");
        QTest::newRow("trader c) to treasurer") << false << 2;
        QTest::newRow("trader a) to treasurer") << false << 0;
        QTest::newRow("treasurer b) to trader") << true << 1;
        QTest::newRow("treasurer a) to trader") << true << 0;
    }

    void modeSwitchWithASolutionOnShow()
    {
        QFETCH(bool, fromTreasurers);
        QFETCH(int, newQuestions);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (fromTreasurers) f.click(ctl::optTreasurers);
        f.click(fromTreasurers ? ctl::cmdProblem2 : ctl::cmdProblem);
        for (int i = 0; i < newQuestions; ++i)
            f.click(fromTreasurers ? ctl::cmdQuestion2 : ctl::cmdQuestion1);
        f.click(ctl::cmdSolution);
        QVERIFY(onScreen(f, ctl::fraSolution));

        f.click(fromTreasurers ? ctl::optTraders : ctl::optTreasurers);
        for (Control frame : ControlList{ctl::fraProblem, ctl::fraQuestion, ctl::fraSolution}) {
            QVERIFY2(!f.isShown(frame), qPrintable(test::nameOf(frame)));
            QVERIFY(!onScreen(f, frame));
        }
        QCOMPARE(shownQuestion(f), -1);
        QVERIFY(!f.isShown(ctl::lblProblem(0)));
        QVERIFY(!f.isShown(ctl::lblProblem(1)));
        const ButtonRef problem = fromTreasurers ? ctl::cmdProblem : ctl::cmdProblem2;
        const ButtonRef otherProblem = fromTreasurers ? ctl::cmdProblem2 : ctl::cmdProblem;
        QVERIFY(onScreen(f, problem));
        QVERIFY(f.button(problem)->isEnabled());
        QVERIFY(!onScreen(f, otherProblem));
        for (Control line : solutionArrow) QCOMPARE(f.isShown(line), fromTreasurers);

        f.click(problem);
        f.click(ctl::cmdSolution);
        const char* where = fromTreasurers ? "trader a) after treasurer" : "treasurer a) after trader";
        expectOnScreen(f, solutionArrow, fromTreasurers, where);
        expectOnScreen(f, solutionRowThree, false, where);
        expectOnScreen(f, {rowThreeConnector}, false, where);
        expectOnScreen(f, answerBlockControls, fromTreasurers, where);
        if (fromTreasurers) {
            QCOMPARE(f.caption(ctl::lblOperator6), QStringLiteral("+"));
            QCOMPARE(f.caption(ctl::lblAnswer), QStringLiteral("253,125 Pounds"));
        } else {
            QCOMPARE(f.caption(ctl::lblProduct3), QStringLiteral("10.00%"));
        }
    }
};

QTEST_MAIN(QuestionCyclesTest)
#include "test_question_cycles.moc"
