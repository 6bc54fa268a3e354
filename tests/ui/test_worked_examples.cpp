// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Worked examples reached as a student reaches them: the parameters typed
// into the boxes and chosen in the lists by keyboard, then Problem, New
// Question and See Solution; and a parameter edited while a solution is on
// show, which rebuilds the panel in place.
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

// One parameter as a student sets it. "days=120" picks the payment days
// with the arrow keys; "exporter=J" and "importer=J" press a country's
// first letter in its list; any other "txtName=text" types the text over
// the box's text and leaves the box with Tab.
void setParameter(WindowFixture& f, const QString& entry)
{
    const QString name = entry.section(QLatin1Char('='), 0, 0);
    const QString value = entry.section(QLatin1Char('='), 1);
    if (name == QLatin1String("days")) {
        f.click(ctl::txtTodaysDate);
        WindowFixture::tab();
        QComboBox* days = f.list(ctl::cboPaymentDays);
        QTest::keyClick(days, Qt::Key_Home);
        for (int i = 0; i < days->count() && days->currentText() != value; ++i) {
            QTest::keyClick(days, Qt::Key_Down);
        }
    } else if (name == QLatin1String("exporter") || name == QLatin1String("importer")) {
        f.click(ctl::txtPrice);
        f.key(ctl::txtPrice, Qt::Key_Return);
        if (name == QLatin1String("importer")) f.key(ctl::cboExporter, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), value.at(0).toLatin1());
    } else {
        auto* box = f.window().findChild<QLineEdit*>(name);
        if (!box) qFatal("no text box named %s", qPrintable(name));
        QTest::mouseClick(box, Qt::LeftButton);
        selectAllByKeys(box);
        QTest::keyClicks(box, value);
        WindowFixture::tab();
    }
}

// Problem, New Question up to the question (lblQuestion index), See
// Solution.
void showSolution(WindowFixture& f, int question)
{
    const bool treasurers = question >= 4;
    f.click(treasurers ? ctl::cmdProblem2 : ctl::cmdProblem);
    for (int i = treasurers ? 4 : 0; i < question; ++i)
        f.click(treasurers ? ctl::cmdQuestion2 : ctl::cmdQuestion1);
    f.click(ctl::cmdSolution);
}

// "lblBottom=4166.667" compares the shown text exactly; "lblProblem_0~text"
// asks that it contains the text. Line breaks show as "\n". Every label
// named must be on screen.
void compareCaptions(WindowFixture& f, const QStringList& captions)
{
    for (const QString& entry : captions) {
        const qsizetype at = entry.indexOf(QRegularExpression(QStringLiteral("[=~]")));
        const QString name = entry.left(at);
        const QString expected = entry.mid(at + 1);
        auto* label = f.window().findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QVERIFY2(label->isVisible(), qPrintable(name + " is not on screen"));
        if (entry.at(at) == QLatin1Char('=')) {
            QCOMPARE(label->text(), expected);
        } else {
            QVERIFY2(label->text().contains(expected), qPrintable(name + ": " + label->text()));
        }
    }
}

}  // namespace

class WorkedExamplesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void solutions_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<int>("question");    // lblQuestion index; 4 and 5 are treasurer questions
        QTest::addColumn<QString>("answer");  // empty: the answer block is hidden
        QTest::addColumn<QStringList>("captions");

        QTest::newRow("start-up, trader a)")
            << QStringList{} << 0 << "253,125 Pounds"
            << QStringList{
                   "lblPrice=500,000",
                   "lblRate=0.5 Pounds",
                   "lblCurrency1=US$",
                   "lblProduct1=250,000 Pounds",
                   "lblProduct2=250,000",
                   "lblDeposit=0.05",
                   "lblAnnualPeriods=360/ 90",
                   "lblProduct3=3,125 Pounds",
                   "lblTop=250,000",
                   "lblOperator6=+",
                   "lblBottom=3125",
                   "lblCurrency2=Pounds",
                   "lblCurrency3=Pounds",
                   "lblCaption='Parameters' Affecting Answer:\n> Number of Days Before Payment is Due\n"
                   "> Sales Price\n> British Deposit Rate\n> Spot Rate\n"
                   "TRY CHANGING THESE 'PARAMETERS' TO SEE HOW THEY AFFECT THE ANSWER!"};
        QTest::newRow("start-up, trader b)")
            << QStringList{} << 1 << "251,812 Pounds"
            << QStringList{"lblRate=0.51 Pounds", "lblProduct1=255,000 Pounds",
                           "lblProduct2=255,000", "lblProduct3=3,188 Pounds",
                           "lblTop=255,000",      "lblOperator6=-",
                           "lblBottom=3,188",     "lblCaption~\n> Expected Spot Rate\n"};
        QTest::newRow("start-up, trader c)")
            << QStringList{} << 2 << "243,812 Pounds"
            << QStringList{
                   "lblRate=0.5 Pounds",       "lblProduct1=250,000 Pounds",
                   "lblProduct2=500,000",      "lblDeposit=0.1",
                   "lblProduct3=12,500 US$s",  "lblProduct4=12,500",
                   "lblRate3=0.495 Pounds",    "lblCurrency5=US$",
                   "lblProduct5=6,188 Pounds", "lblTop=250,000",
                   "lblBottom=6,188",          "lblCaption~> US Deposit Rate\n> Spot Rate\n> Forward Rate\n"};
        QTest::newRow("start-up, trader d)")
            << QStringList{} << 3 << "244,406 Pounds"
            << QStringList{"lblRate=0.495 Pounds", "lblProduct1=247,500 Pounds",
                           "lblProduct2=247,500",  "lblProduct3=3,094 Pounds",
                           "lblTop=247,500",       "lblBottom=3,094"};
        QTest::newRow("start-up, treasurer a)")
            << QStringList{} << 4 << ""
            << QStringList{
                   "lblPrice=500,000 US$s",
                   "lblRate=0.1",
                   "lblCurrency1=360/ 90",
                   "lblProduct1=12,500.00 US$s",
                   "lblProduct2=12,500.00",
                   "lblDeposit=360/ 90",
                   "lblAnnualPeriods=500,000",
                   "lblProduct3=10.00%",
                   "lblCaption=- Put 500,000 US$s in a US Bank and earn interest for 90 days.\n"
                   "- His interest gains for 90 days is 12,500.00 US$s.\n- Annualized Yield is 10.00%."};
        QTest::newRow("start-up, treasurer b)")
            << QStringList{} << 5 << "11,364 US$s"
            << QStringList{
                   "lblPrice=250,000 Pounds",
                   "lblRate=0.05",
                   "lblProduct1=3,125.00 Pounds",
                   "lblProduct2=253,125",
                   "lblDeposit=US$",
                   "lblAnnualPeriods=0.495 Pounds",
                   "lblProduct3=511,364 US$s",
                   "lblProduct4=11,364",
                   "lblRate3=360/ 90",
                   "lblCurrency5=500,000",
                   "lblProduct5=9.09%",
                   "lblTop=511,364",
                   "lblOperator6=-",
                   "lblBottom=500,000",
                   "lblCurrency2=US$s",
                   "lblCurrency3=US$s",
                   "lblCaption~- Convert 500,000 US$s into  Pounds using spot rate (250,000 Pounds).\n"};

        // The bottom of question a) is the plain text of the interest, with
        // its decimals, and the answer adds that amount.
        QTest::newRow("120 days, trader a)")
            << QStringList{"days=120"} << 0 << "254,167 Pounds"
            << QStringList{"lblAnnualPeriods=360/ 120", "lblProduct3=4,167 Pounds", "lblBottom=4166.667"};
        QTest::newRow("300 days, trader a)")
            << QStringList{"days=300"} << 0 << "260,417 Pounds" << QStringList{"lblBottom=10416.67"};
        QTest::newRow("30 days, trader a)")
            << QStringList{"days=30"} << 0 << "251,042 Pounds" << QStringList{"lblBottom=1041.667"};
        QTest::newRow("360 days, trader a)") << QStringList{"days=360"} << 0 << "262,500 Pounds"
                                             << QStringList{"lblBottom=12500", "lblAnnualPeriods=360/ 360"};
        QTest::newRow("120 days, trader b)")
            << QStringList{"days=120"} << 1 << "250,750 Pounds" << QStringList{"lblBottom=4,250"};
        QTest::newRow("120 days, trader c)") << QStringList{"days=120"} << 2 << "241,750 Pounds"
                                             << QStringList{"lblProduct4=16,667", "lblBottom=8,250"};
        QTest::newRow("120 days, trader d)")
            << QStringList{"days=120"} << 3 << "243,375 Pounds" << QStringList{"lblBottom=4,125"};
        // A rate typed as a percentage makes the interest exceed the amount.
        QTest::newRow("importer's rate 5, trader b)")
            << QStringList{"txtDepositRate1=5"} << 1 << "-63,750 Pounds"
            << QStringList{"lblDeposit=5", "lblBottom=318,750"};
        // 5000 × 0.516 × 0.1 ÷ 4 lies just below 64.5 in single precision.
        QTest::newRow("price 5000, forward 0.516, trader c)")
            << QStringList{"txtPrice=5000", "txtForward=0.516"} << 2 << "2,436 Pounds"
            << QStringList{"lblPrice=5,000", "lblProduct4=125", "lblRate3=0.516 Pounds",
                           "lblTop=2,500",   "lblBottom=64",    "lblProduct5=64 Pounds"};
        QTest::newRow("exporter Japan, trader a)")
            << QStringList{"exporter=J"} << 0 << "253,125 Pounds"
            << QStringList{
                   "lblProblem_0~from a Japanese exporter on 4/24/97.  The price is 500,000 Yens due in 90 "
                   "days.",
                   "lblCurrency1=Yen"};
        QTest::newRow("exporter Japan, trader c)")
            << QStringList{"exporter=J"} << 2 << "243,812 Pounds"
            << QStringList{"lblQuestion_2~- buys Yens on 4/24/97\n- deposits it for 90 days in Japan\n",
                           "lblQuestion_2~to get his expected Yen interest gains back?",
                           "lblProduct3=12,500 Yens", "lblCaption~> Japanese Deposit Rate\n"};

        QTest::newRow("forward 0.51, treasurer b), a loss")
            << QStringList{"txtForward=0.51"} << 5 << "-3,676 US$s"
            << QStringList{"lblProduct3=496,324 US$s",
                           "lblTop=496,324",
                           "lblOperator6=-",
                           "lblBottom=500,000",
                           "lblProduct4=-3,676",
                           "lblProduct5=-2.94%",
                           "lblCaption~\n- Net Gain is -3,676 US$s.\n"};
        QTest::newRow("270 days, treasurer a)")
            << QStringList{"days=270"} << 4 << ""
            << QStringList{"lblCurrency1=360/ 270", "lblProduct1=37,500.00 US$s", "lblProduct2=37,500.00",
                           "lblProduct3=10.00%"};
        QTest::newRow("270 days, treasurer b)")
            << QStringList{"days=270"} << 5 << "23,990 US$s"
            << QStringList{"lblCurrency1=360/ 270", "lblProduct1=9,375.00 Pounds", "lblProduct2=259,375",
                           "lblProduct3=523,990 US$s", "lblProduct5=6.40%"};
        QTest::newRow("funds 2500.75, treasurer a)")
            << QStringList{"txtPrice=2500.75"} << 4 << ""
            << QStringList{"lblProblem_1=1) A US treasurer has 2,501 US$s to invest for 90 days.",
                           "lblPrice=2,501 US$s", "lblProduct1=62.52 US$s", "lblProduct3=10.00%"};
    }

    void solutions()
    {
        QFETCH(QStringList, parameters);
        QFETCH(int, question);
        QFETCH(QString, answer);
        QFETCH(QStringList, captions);
        WindowFixture f;
        QVERIFY(f.isActive());
        const auto boxes = f.messages().during([&] {
            if (question >= 4) f.click(ctl::optTreasurers);
            for (const QString& p : parameters) setParameter(f, p);
            showSolution(f, question);
        });
        QCOMPARE(boxes.size(), 0);
        for (int i = 0; i < ctl::lblQuestion.size; ++i)
            QCOMPARE(f.isShown(ctl::lblQuestion(i)), i == question);
        QVERIFY(f.find(ctl::lblQuestion(question))->isVisible());
        QVERIFY(f.find(ctl::fraSolution)->isVisible());
        if (answer.isEmpty()) {
            QVERIFY(!f.find(ctl::lblAnswer)->isVisible());
        } else {
            QVERIFY(f.find(ctl::lblAnswer)->isVisible());
            QCOMPARE(f.label(ctl::lblAnswer)->text(), answer);
        }
        compareCaptions(f, captions);
    }

    // An edit while a solution is on show rebuilds the panel where it is:
    // the same question, the same rows, the new values.
    void editWhileASolutionIsShown_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("trader c), forward rate")
            << 2 << "txtForward=0.516"
            << "243,550 Pounds" << QStringList{"lblRate3=0.516 Pounds", "lblBottom=6,450"};
        QTest::newRow("trader b), expected spot")
            << 1 << "txtExSpot=0.52"
            << "256,750 Pounds" << QStringList{"lblRate=0.52 Pounds", "lblBottom=3,250"};
        QTest::newRow("trader a), payment days")
            << 0 << "days=120"
            << "254,167 Pounds" << QStringList{"lblAnnualPeriods=360/ 120"};
        QTest::newRow("trader d), importer's rate") << 3 << "txtDepositRate1=0.07"
                                                    << "243,169 Pounds" << QStringList{"lblBottom=4,331"};
        QTest::newRow("trader a), importer")
            << 0 << "importer=J"
            << "253,125 Yens" << QStringList{"lblRate=0.5 Yens", "lblCaption~> Japanese Deposit Rate"};
        QTest::newRow("treasurer b), target country")
            << 5 << "importer=J"
            << "11,364 US$s"
            << QStringList{"lblPrice=250,000 Yens", "lblProduct1=3,125.00 Yens",
                           "lblAnnualPeriods=0.495 Yens", "lblQuestion_5~moves his money to Japan and"};
        QTest::newRow("treasurer a), investor's rate")
            << 4 << "txtDepositRate2=0.08"
            << "" << QStringList{"lblRate=0.08", "lblProduct1=10,000.00 US$s", "lblProduct3=8.00%"};
    }

    void editWhileASolutionIsShown()
    {
        QFETCH(int, question);
        QFETCH(QString, parameter);
        QFETCH(QString, answer);
        QFETCH(QStringList, captions);
        WindowFixture f;
        QVERIFY(f.isActive());
        const bool treasurers = question >= 4;
        if (treasurers) f.click(ctl::optTreasurers);
        showSolution(f, question);
        const ControlList watched{
            ctl::fraProblem,     ctl::fraQuestion,    ctl::fraSolution,    ctl::lblProblem(0),
            ctl::lblProblem(1),  ctl::lblQuestion(0), ctl::lblQuestion(1), ctl::lblQuestion(2),
            ctl::lblQuestion(3), ctl::lblQuestion(4), ctl::lblQuestion(5), ctl::lblProduct4,
            ctl::lblProduct5,    ctl::Line1,          ctl::Line2,          ctl::lblAnswer,
            ctl::lblAnswerBox,   ctl::LineArrow(0),   ctl::cmdQuestion1,   ctl::cmdQuestion2};
        QList<bool> before;
        for (Control c : watched) before << f.find(c)->isVisible();

        const auto boxes = f.messages().during([&] { setParameter(f, parameter); });
        QCOMPARE(boxes.size(), 0);
        for (qsizetype i = 0; i < before.size(); ++i) {
            const Control c = *(watched.begin() + i);
            QVERIFY2(f.find(c)->isVisible() == before[i], qPrintable(test::nameOf(c)));
        }
        if (!answer.isEmpty()) QCOMPARE(f.label(ctl::lblAnswer)->text(), answer);
        compareCaptions(f, captions);
    }
};

QTEST_MAIN(WorkedExamplesTest)
#include "test_worked_examples.moc"
