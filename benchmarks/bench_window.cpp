// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// One keystroke in an input box of the real window, and opening the practice
// window, on Qt's offscreen platform. A keystroke is measured with a solution
// on show: the key event goes through the event router and the key handler
// into the line edit, whose change runs the formatting run and writes every
// caption of the view.
//
// Each iteration types "1" at the end of the box or takes it back with
// Backspace, so every keystroke changes the text and rebuilds the exercise
// (0.05 <-> 0.051 in the deposit rate, 500000 <-> 5000001 in the price).
// The "_repaint" variants also let the event loop repaint the window, as it
// would before the student sees the new answer.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>
#include <memory>
#include <stdexcept>

#include "core/control_id.h"
#include "ui/chart/chart_window.h"
#include "ui/program/program_window.h"
#include "ui/window/window_look.h"

namespace {

using cambrel::Control;
namespace ctl = cambrel::ctl;

QString nameOf(Control c)
{
    return QString::fromStdString(cambrel::objectName(c));
}

enum class View { TraderA, TreasurerB };

// The window started on a fixed date, shown, exposed and put into a view.
class Window {
public:
    explicit Window(View view) : form_([] { return cambrel::CalendarDate{1997, 4, 24}; })
    {
        form_.start();
        while (form_.windowHandle() == nullptr || !form_.windowHandle()->isExposed()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (view == View::TraderA) {
            click(ctl::cmdProblem);  // question a) on show
        } else {
            click(ctl::optTreasurers);
            click(ctl::cmdProblem2);   // question a)
            click(ctl::cmdQuestion2);  // question b)
        }
        click(ctl::cmdSolution);
        QApplication::processEvents();
    }

    // The sensitivity chart open beside it, on its 201 points.
    void openChart()
    {
        form_.openChart();
        QApplication::processEvents();
        form_.activateWindow();
        QApplication::processEvents();
    }

    QLineEdit& box(cambrel::TextBoxRef c)
    {
        auto* edit = form_.findChild<QLineEdit*>(nameOf(c));
        if (edit == nullptr) throw std::runtime_error("no line edit " + cambrel::objectName(c));
        return *edit;
    }

private:
    void click(Control c)
    {
        auto* button = form_.findChild<QAbstractButton*>(nameOf(c));
        if (button == nullptr) throw std::runtime_error("no button " + cambrel::objectName(c));
        button->click();
    }

    cambrel::ProgramWindow form_;
};

void press(QLineEdit& edit, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&edit, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&edit, &up);
}

void keystroke(benchmark::State& state, View view, cambrel::TextBoxRef target, bool repaint,
               bool chart = false)
{
    Window window(view);
    if (chart) window.openChart();
    QLineEdit& edit = window.box(target);
    edit.setFocus();
    edit.end(false);
    const QString before = edit.text();
    const QString after = before + QStringLiteral("1");
    bool typed = false;
    for (auto _ : state) {
        if (typed) {
            press(edit, Qt::Key_Backspace, QStringLiteral("\b"));
        } else {
            press(edit, Qt::Key_1, QStringLiteral("1"));
        }
        typed = !typed;
        if (repaint) QApplication::processEvents();
    }
    // A keystroke that did not change the text measured nothing.
    if (edit.text() != (typed ? after : before)) state.SkipWithError("the keystrokes did not reach the box");
}

BENCHMARK_CAPTURE(keystroke, deposit_rate_trader_a, View::TraderA, ctl::txtDepositRate1, false);
BENCHMARK_CAPTURE(keystroke, price_trader_a, View::TraderA, ctl::txtPrice, false);
BENCHMARK_CAPTURE(keystroke, deposit_rate_treasurer_b, View::TreasurerB, ctl::txtDepositRate1, false);
BENCHMARK_CAPTURE(keystroke, deposit_rate_trader_a_repaint, View::TraderA, ctl::txtDepositRate1, true);
BENCHMARK_CAPTURE(keystroke, deposit_rate_treasurer_b_repaint, View::TreasurerB, ctl::txtDepositRate1, true);
// With the chart open the keystroke also recomputes the chart (201 points,
// its crossings) and repaints it: the event loop runs the coalesced redraw.
BENCHMARK_CAPTURE(keystroke, deposit_rate_trader_a_chart_repaint, View::TraderA, ctl::txtDepositRate1, true,
                  true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, deposit_rate_treasurer_b_chart_repaint, View::TreasurerB, ctl::txtDepositRate1,
                  true, true)
    ->Unit(benchmark::kMillisecond);

// Opening the practice window from STUDY > Practice: built (first open),
// following the main window's question on view, shown and exposed. Each
// iteration uses a fresh main window, started untimed, so every open is a
// first one.
void waitUntilExposed(QWidget& w)
{
    while (w.windowHandle() == nullptr || !w.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void openPractice(benchmark::State& state, bool questionOnView)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto main = std::make_unique<cambrel::ProgramWindow>([] {
            return cambrel::CalendarDate{1997, 4, 24};
        });
        main->start();
        waitUntilExposed(*main);
        if (questionOnView) main->findChild<QAbstractButton*>(QStringLiteral("cmdProblem"))->click();
        QApplication::processEvents();
        QAction* item = main->findChild<QAction*>(QStringLiteral("mnuPractice"));
        state.ResumeTiming();

        item->trigger();
        auto* practice = main->findChild<QWidget*>(QStringLiteral("frmPractice"));
        waitUntilExposed(*practice);

        state.PauseTiming();
        main.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(openPractice, no_question, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openPractice, trader_a_on_view, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cambrel"));
    cambrel::substituteMissingWindowFont();
    cambrel::useClassicStyle();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
