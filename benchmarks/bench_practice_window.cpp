// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// Opening the practice window from STUDY > Practice on Qt's offscreen
// platform: the window built (first open), following the main window's
// question on view, shown and exposed. Each iteration uses a fresh main
// window, started untimed, so every open is a first one.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QWindow>
#include <memory>

#include "ui/form1.h"
#include "ui/window_look.h"

namespace {

void waitUntilExposed(QWidget& w)
{
    while (w.windowHandle() == nullptr || !w.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void openPractice(benchmark::State& state, bool questionOnView)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto main = std::make_unique<cambrel::Form1>([] { return cambrel::CalendarDate{1997, 4, 24}; });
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
