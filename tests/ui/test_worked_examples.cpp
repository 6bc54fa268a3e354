// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Worked examples reached as a student reaches them: the parameters typed
// into the boxes and chosen in the lists by keyboard, then Problem, New
// Question and See Solution; and a parameter edited while a solution is on
// show, which rebuilds the panel in place. The table is
// tests/data/worked_examples.json, the one table of worked examples
// (tests/data/worked_examples.h lists its readers).
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

// The shared table; a missing or broken file stops the test.
QJsonObject workedExamples()
{
    QFile file(QStringLiteral(CAMBREL_TEST_DATA_DIR "/worked_examples.json"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(error.errorString()));
    }
    return document.object();
}

QStringList strings(const QJsonValue& array)
{
    QStringList list;
    for (const QJsonValue& v : array.toArray()) list << v.toString();
    return list;
}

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
// named must be on screen, or off it where `onScreen` is false.
void compareCaptions(WindowFixture& f, const QStringList& captions, bool onScreen = true)
{
    for (const QString& entry : captions) {
        const qsizetype at = entry.indexOf(QRegularExpression(QStringLiteral("[=~]")));
        const QString name = entry.left(at);
        const QString expected = entry.mid(at + 1);
        auto* label = f.window().findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QVERIFY2(label->isVisible() == onScreen,
                 qPrintable(name + (onScreen ? " is not on screen" : " is on screen")));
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
        QTest::addColumn<QStringList>("offScreen");
        for (const QJsonValue& v : workedExamples().value(QStringLiteral("solutions")).toArray()) {
            const QJsonObject row = v.toObject();
            QTest::newRow(qPrintable(row.value(QStringLiteral("name")).toString()))
                << strings(row.value(QStringLiteral("parameters")))
                << row.value(QStringLiteral("question")).toInt()
                << row.value(QStringLiteral("answer")).toString()
                << strings(row.value(QStringLiteral("captions")))
                << strings(row.value(QStringLiteral("offScreen")));
        }
    }

    void solutions()
    {
        QFETCH(QStringList, parameters);
        QFETCH(int, question);
        QFETCH(QString, answer);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, offScreen);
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
        compareCaptions(f, offScreen, false);
    }

    // An edit while a solution is on show rebuilds the panel where it is:
    // the same question, the same rows, the new values.
    void editWhileASolutionIsShown_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("captions");
        for (const QJsonValue& v :
             workedExamples().value(QStringLiteral("editsWhileASolutionIsShown")).toArray()) {
            const QJsonObject row = v.toObject();
            QTest::newRow(qPrintable(row.value(QStringLiteral("name")).toString()))
                << row.value(QStringLiteral("question")).toInt()
                << row.value(QStringLiteral("parameter")).toString()
                << row.value(QStringLiteral("answer")).toString()
                << strings(row.value(QStringLiteral("captions")));
        }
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
