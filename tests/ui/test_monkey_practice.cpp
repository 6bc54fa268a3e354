// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The monkey test's practice block: a seeded random student who works in
// both windows. In the main window: Problem, New Question, See Solution, the
// mode buttons, finished edits of the number boxes and list choices. In the
// practice window: answers typed (the shown answer a few units off, a
// scaled one, junk, nothing), Check or Enter, Show Solution, New Exercise
// with a seed. After every event:
//   - the practice window shows the question on view in the main window,
//     or asks for Problem when there is none;
//   - "Right" is never said of an answer outside one unit of the last digit
//     of the answer on show: after a Check that says "Right", the student
//     clicks See Solution in the main window (which also finishes an edit
//     left open there) and the typed amounts are held against its panel.
//
//   CAMBREL_MONKEY_SEED=n             run (or replay) seed n
//   CAMBREL_PRACTICE_MONKEY_EVENTS=n  number of events, 2000 unless set
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <random>

#include "monkey_support.h"
#include "practice_fixture.h"
#include "qt_bridge/qt_text.h"
#include "service/scenario_text.h"

using namespace cambrel;
using cambrel::test::nameOf;
using cambrel::test::PracticeFixture;

namespace {

constexpr int defaultEvents = 2000;
constexpr std::size_t eventsShown = 40;

const QString noQuestion = QStringLiteral("Click Problem, then answer the question here.");

// An answer caption of the main window's panel: its signed number, in the
// terms typed (per cent for a yield), and one unit of its last digit.
struct ShownAnswer {
    double value = 0;
    double unit = 1;
};

ShownAnswer readShown(const QString& caption)
{
    QString number;
    for (const QChar ch : caption) {
        if (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-')) number += ch;
        if (ch == QLatin1Char('%')) break;
    }
    const int point = static_cast<int>(number.indexOf(QLatin1Char('.')));
    const int decimals = point < 0 ? 0 : static_cast<int>(number.size()) - point - 1;
    return {number.toDouble(), std::pow(10.0, -decimals)};
}

// Where the main window's panel shows each answer of the question on view.
std::vector<LabelRef> answerLabels(bool treasurers, int question)
{
    if (!treasurers) return {ctl::lblAnswer};
    if (question == 0) return {ctl::lblProduct1, ctl::lblProduct3};
    return {ctl::lblAnswer, ctl::lblProduct5};
}

}  // namespace

class PracticeMonkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void monkey();

private:
    void act();
    void actInMain();
    void actInPractice();
    void typeAnswers(bool enter);
    void finishedEdit();
    std::optional<QString> check();

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    void log(const QString& what)
    {
        recent_.push_back(QStringLiteral("#%1 %2").arg(event_).arg(what));
        if (recent_.size() > eventsShown) recent_.pop_front();
    }
    // The question on view in the main window: its label's index, or -1.
    int mainQuestion();
    void toMain();
    void toPractice();
    // A real click on See Solution; whether the solution is then on show.
    bool showSolutionInMain();

    PracticeFixture* p_ = nullptr;
    std::mt19937_64 rng_;
    std::deque<QString> recent_;
    int event_ = 0;
    // The amounts of the last Check, when it was one of typed numbers.
    std::optional<std::vector<double>> checked_;
    int rightsChecked_ = 0;  // "Right" verdicts held against the main window
};

void PracticeMonkeyTest::monkey()
{
    const cambrel::test::QuietOffscreen quiet;
    const std::uint64_t seed = cambrel::test::monkeySeedFromEnvironment();
    const int events =
        cambrel::test::eventCountFromEnvironment("CAMBREL_PRACTICE_MONKEY_EVENTS", defaultEvents);
    rng_.seed(seed);
    PracticeFixture p;
    QVERIFY(p.isReady());
    p_ = &p;
    int boxes = 0;
    for (event_ = 1; event_ <= events; ++event_) {
        checked_.reset();
        boxes += static_cast<int>(p.main.messages()
                                      .during([&] {
                                          act();
                                          QCoreApplication::processEvents();
                                      })
                                      .size());
        if (const auto broken = check()) {
            QString report =
                QStringLiteral("seed %1, event %2: %3\nlast events:\n").arg(seed).arg(event_).arg(*broken);
            for (const QString& e : recent_) report += QStringLiteral("  ") + e + QLatin1Char('\n');
            report += QStringLiteral("the main window's boxes:");
            const Scenario now = scenarioOf(p.main.controls());
            for (const FieldInfo& f : scenarioFields())
                report += QStringLiteral(" %1=%2").arg(qs(f.name), QString::fromStdString(now.*f.member));
            QFAIL(qPrintable(report));
        }
    }
    p_ = nullptr;
    std::printf(
        "seed %llu: %d events in both windows, %d message boxes answered, %d right answers held "
        "against the main window, score \"%s\"\n",
        static_cast<unsigned long long>(seed), events, boxes, rightsChecked_, qPrintable(p.text("lblScore")));
}

void PracticeMonkeyTest::act()
{
    if (chance(45)) return actInMain();
    actInPractice();
}

int PracticeMonkeyTest::mainQuestion()
{
    Controls& c = p_->main.controls();
    if (!c.isShown(ctl::fraProblem)) return -1;
    if (!c.isSelected(ctl::optTraders) && !c.isSelected(ctl::optTreasurers)) return -1;
    const bool treasurers = c.isSelected(ctl::optTreasurers);
    for (int q = 0; q < (treasurers ? 2 : 4); ++q)
        if (c.isShown(ctl::lblQuestion((treasurers ? 4 : 0) + q))) return (treasurers ? 4 : 0) + q;
    return -1;
}

// Activations arrive with the events: let pending ones land first, so input
// never goes to a window that is about to lose the front.
void PracticeMonkeyTest::toMain()
{
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == &p_->main.window()) return;
    p_->main.window().activateWindow();
    (void)QTest::qWaitForWindowActive(&p_->main.window());
    QCoreApplication::processEvents();
}

bool PracticeMonkeyTest::showSolutionInMain()
{
    QWidget* see = p_->main.find(ctl::cmdSolution);
    if (!see->isVisible() || !see->isEnabled()) return false;
    bool shown = false;
    p_->main.messages().during([&] {
        toMain();
        log(QStringLiteral("main: click cmdSolution"));
        QTest::mouseClick(see, Qt::LeftButton);
        QCoreApplication::processEvents();
        shown = p_->main.isShown(ctl::fraSolution);
    });
    return shown;
}

void PracticeMonkeyTest::toPractice()
{
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != p_->window) p_->bringToFront();
}

void PracticeMonkeyTest::actInMain()
{
    toMain();
    const int roll = below(100);
    const Control buttons[] = {ctl::cmdProblem,  ctl::cmdProblem2, ctl::cmdQuestion1, ctl::cmdQuestion2,
                               ctl::cmdSolution, ctl::optTraders,  ctl::optTreasurers};
    if (roll < 55) {
        const Control c = buttons[below(static_cast<int>(std::size(buttons)))];
        QWidget* w = p_->main.find(c);
        if (w->isVisible() && w->isEnabled()) {
            log(QStringLiteral("main: click %1").arg(w->objectName()));
            QTest::mouseClick(w, Qt::LeftButton);
        }
        return;
    }
    if (roll < 85) return finishedEdit();
    const ListRef lists[] = {ctl::cboPaymentDays, ctl::cboExporter, ctl::cboImporter};
    QComboBox* list = p_->main.list(lists[below(3)]);
    const int item = below(list->count());
    log(QStringLiteral("main: %1 item %2").arg(list->objectName()).arg(item));
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentIndex(item);
    QTest::keyClick(list, Qt::Key_Tab);
}

// A number typed into a box of the main window, and the box left, so the
// panel is current again.
void PracticeMonkeyTest::finishedEdit()
{
    const struct {
        TextBoxRef box;
        const char* texts[4];
    } edits[] = {
        {ctl::txtSpot, {"0.5", "1.25", "0.0042", "2"}},
        {ctl::txtForward, {"0.495", "0.51", "1.3", "0.0041"}},
        {ctl::txtExSpot, {"0.51", "0.47", "1.2", "0.004"}},
        {ctl::txtPrice, {"500000", "20000", "1", "987654321"}},
        {ctl::txtDepositRate1, {"0.05", "0.0001", "0.15", "0"}},
        {ctl::txtDepositRate2, {"0.1", "0.0001", "0.07", "0.2"}},
    };
    const auto& edit = edits[below(static_cast<int>(std::size(edits)))];
    const QString text = QString::fromLatin1(edit.texts[below(4)]);
    QLineEdit* box = p_->main.box(edit.box);
    QTest::mouseClick(box, Qt::LeftButton);
    // A click the window's rules turned away (a date left unfinished) types nothing.
    if (QApplication::focusWidget() != box) return;
    log(QStringLiteral("main: type %1 into %2").arg(text, nameOf(edit.box)));
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void PracticeMonkeyTest::actInPractice()
{
    toPractice();
    const int roll = below(100);
    if (roll < 55) return typeAnswers(chance(50));
    if (roll < 70) {
        log(QStringLiteral("practice: Check"));
        p_->click("cmdCheck");
        return;
    }
    if (roll < 80) {
        if (p_->button("cmdShowSolution")->isVisible()) {
            log(QStringLiteral("practice: Show Solution"));
            p_->click("cmdShowSolution");
        }
        return;
    }
    if (roll < 88) {
        // Always a seed: a drawn one would not replay.
        const QString seed = QString::number(below(100000));
        log(QStringLiteral("practice: New Exercise %1").arg(seed));
        QTest::keyClicks(p_->find<QLineEdit>("txtSeed"), seed);
        p_->click("cmdNewExercise");
        return;
    }
    log(QStringLiteral("practice: Tab"));
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Tab);
}

// Answers near the shown one (a few units off), far from it, or not numbers.
void PracticeMonkeyTest::typeAnswers(bool enter)
{
    // Half the time the student looks at the solution first and types near it.
    if (chance(50)) {
        showSolutionInMain();
        toPractice();
    }
    const int index = mainQuestion();
    const bool treasurers = p_->main.controls().isSelected(ctl::optTreasurers);
    std::vector<double> typed;
    bool allNumbers = true;
    for (int box = 0; box < 2; ++box) {
        QLineEdit* edit = p_->answerBox(box);
        if (!edit->isVisible()) break;
        QString text;
        const int kind = below(10);
        if (index >= 0 && kind < 7) {
            const LabelRef label = answerLabels(treasurers, index - (treasurers ? 4 : 0))[box];
            const ShownAnswer shown = readShown(p_->main.caption(label));
            const double value = kind < 5 ? shown.value + (below(7) - 3) * shown.unit : shown.value * 1.003;
            text = QString::number(value, 'f', shown.unit < 1 ? 2 : 0);
            if (chance(30) && value >= 1000)
                text = QLocale(QLocale::English).toString(value, 'f', shown.unit < 1 ? 2 : 0);
            typed.push_back(text.remove(QLatin1Char(',')).toDouble());
        } else {
            const char* junk[] = {"", "12,34", "1.2.3", "abc", "-", "7"};
            text = QString::fromLatin1(junk[below(static_cast<int>(std::size(junk)))]);
            allNumbers = false;
        }
        log(QStringLiteral("practice: type %1 into %2").arg(text, edit->objectName()));
        p_->type(box, text);
    }
    if (!enter) return;
    log(QStringLiteral("practice: Enter"));
    QTest::keyClick(p_->answerBox(0), Qt::Key_Return);
    if (allNumbers && !typed.empty()) checked_ = typed;
}

std::optional<QString> PracticeMonkeyTest::check()
{
    const int index = mainQuestion();
    const QString expected =
        index < 0
            ? noQuestion
            : p_->main.caption(ctl::lblQuestion(index)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (p_->text("lblQuestion") != expected) {
        return QStringLiteral("the practice window shows \"%1\", the main window \"%2\"")
            .arg(p_->text("lblQuestion"), expected);
    }
    if (!checked_ || index < 0) return std::nullopt;
    const bool treasurers = p_->main.controls().isSelected(ctl::optTreasurers);
    const auto labels = answerLabels(treasurers, index - (treasurers ? 4 : 0));
    const QStringList lines = p_->feedback().split(QLatin1Char('\n'));
    const auto isRight = [](const QString& line) {
        return line.startsWith(QStringLiteral("Right")) || line.contains(QStringLiteral(": Right: "));
    };
    if (std::none_of(lines.begin(), lines.end(), isRight)) return std::nullopt;
    if (!showSolutionInMain()) return std::nullopt;
    for (std::size_t box = 0; box < checked_->size() && box < labels.size(); ++box) {
        const QString line = lines.value(static_cast<qsizetype>(box));
        if (!isRight(line)) continue;
        const ShownAnswer shown = readShown(p_->main.caption(labels[box]));
        ++rightsChecked_;
        // Right is within a unit of the window's figure, or of the exact one,
        // which its single-precision steps may miss by a few units of their
        // seventh digit.
        const double exactMargin = (std::abs(shown.value) >= 1000 ? 1 : 0.01) + 1e-6 * std::abs(shown.value);
        if (std::abs((*checked_)[box] - shown.value) > (shown.unit + exactMargin) * (1 + 1e-6)) {
            return QStringLiteral("\"%1\" said of %2, the main window shows %3")
                .arg(line)
                .arg((*checked_)[box], 0, 'f', 4)
                .arg(p_->main.caption(labels[box]));
        }
    }
    return std::nullopt;
}

QTEST_MAIN(PracticeMonkeyTest)
#include "test_monkey_practice.moc"
