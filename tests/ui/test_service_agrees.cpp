// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The exercise service and the real window agree: generated scenarios are
// typed into the window with real key and mouse events, each question's
// solution is put on show with the window's buttons, and every caption and
// shown setting of the panel matches what the service reports.
#include <QtTest>

#include "core/form_design.h"
#include "core/modes.h"
#include "qt_bridge/qt_text.h"
#include "service/entry_rules.h"
#include "service/exercise.h"
#include "service/generator.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::fixtureToday;
using cambrel::test::WindowFixture;

namespace {

constexpr int scenarioCount = 30;
constexpr std::uint64_t seed = 20261220;

QString plainBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// One text as a student enters it: typed over the box's text and left with
// Tab, or picked in a list by the item's first letter (every country has
// its own) or with the arrow keys (the payment days).
void enter(WindowFixture& f, const EntryStep& step)
{
    const FieldInfo& field = fieldInfo(step.field);
    const QString value = qs(step.text);
    if (step.field == Field::days) {
        QComboBox* days = f.list(ctl::cboPaymentDays);
        f.click(ctl::txtTodaysDate);
        WindowFixture::tab();
        QTest::keyClick(days, Qt::Key_Home);
        for (int i = 0; i < days->count() && days->currentText() != value; ++i)
            QTest::keyClick(days, Qt::Key_Down);
    } else if (step.field == Field::exporter || step.field == Field::importer) {
        f.click(ctl::txtPrice);
        f.key(ctl::txtPrice, Qt::Key_Return);
        if (step.field == Field::importer) f.key(ctl::cboExporter, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), value.at(0).toLatin1());
    } else {
        QLineEdit* box = f.box(TextBoxRef{field.control.id, field.control.index});
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, value);
        WindowFixture::tab();
    }
}

void compareQuestion(WindowFixture& f, const QuestionSolution& expected, LabelRef question)
{
    QCOMPARE(plainBreaks(f.caption(question)), qs(expected.text));
    for (const ControlDesign& d : formDesign()) {
        if (d.container != ControlId::fraSolution) continue;
        const std::string name = objectName(d.control);
        if (d.kind == ControlKind::Label) {
            const QByteArray what = QByteArray(1, expected.letter) + ") " + QByteArray::fromStdString(name);
            QVERIFY2(expected.captions.count(name) == 1, what.constData());
            QVERIFY2(plainBreaks(f.caption(d.control)) == qs(expected.captions.at(name)), what.constData());
        }
        const bool shown =
            std::find(expected.shown.begin(), expected.shown.end(), name) != expected.shown.end();
        QCOMPARE(f.isShown(d.control), shown);
    }
}

}  // namespace

class ServiceAgrees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void generatedScenariosGiveTheWindowsCaptions_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < scenarioCount; ++i) QTest::newRow(QByteArray::number(i).constData()) << i;
    }

    void generatedScenariosGiveTheWindowsCaptions()
    {
        QFETCH(int, index);
        const Scenario scenario =
            generateScenarios(seed, scenarioCount, std::nullopt)[static_cast<std::size_t>(index)];
        auto solved = solve(scenario, fixtureToday);
        QVERIFY(std::holds_alternative<Solution>(solved));
        const Solution& expected = std::get<Solution>(solved);

        WindowFixture f;
        QVERIFY(f.isActive());
        const auto messages = f.messages().during([&] {
            for (const EntryStep& step : entrySteps(scenario, scenarioOf(f.controls()))) enter(f, step);
        });
        QCOMPARE(messages.size(), static_cast<qsizetype>(expected.entered.messages.size()));
        const Scenario typed = scenarioOf(f.controls());
        for (const FieldInfo& field : scenarioFields())
            QCOMPARE(qs(typed.*field.member),
                     qs(expected.entered.boxes.at(cambrel::objectName(field.control))));
        QCOMPARE(f.text(ctl::txtDueDate), qs(expected.entered.dueDate));

        const ModeRow& mode = modeTable[static_cast<std::size_t>(scenario.mode)];
        f.click(mode.option);
        f.click(mode.problemButton);
        QCOMPARE(plainBreaks(f.caption(mode.problem)), qs(expected.problem));
        for (std::size_t q = 0; q < expected.questions.size(); ++q) {
            if (q > 0) f.click(mode.questionButton);
            f.click(ctl::cmdSolution);
            compareQuestion(f, expected.questions[q], questionLabel(mode, static_cast<int>(q)));
        }
        QCOMPARE(f.messages().unexpectedCount(), 0);
    }
};

QTEST_MAIN(ServiceAgrees)
#include "test_service_agrees.moc"
