// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// Writing an exercise set: 100 exercises of both modes into all four files
// (student sheet, answer key with a painted panel per question, quiz,
// table), on Qt's offscreen platform, as the dialog and `cambrel sheets`
// write it: open, one exercise per slice, commit.
//
// longest_slice_ms is the longest single slice: the most a Cancel click
// waits before the dialog's event loop sees it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>

#include "sheets/sheet_job.h"
#include "ui/window/solution_panel_picture.h"
#include "ui/window/window_look.h"

namespace {

using namespace cambrel;

void writeSet(benchmark::State& state, int count)
{
    const PanelPicture panel = makeSolutionPanelPicture();
    double longestSlice = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        SheetJob job(
            SheetJobSetup{SheetSetup{count, 2026, std::nullopt},
                          folder.path(),
                          {SheetFile::Exercises, SheetFile::AnswerKey, SheetFile::Quiz, SheetFile::Table},
                          false,
                          QDate(2026, 12, 20),
                          panel,
                          practiceMistakes()});
        if (job.open()) {
            state.SkipWithError("the folder could not be written");
            return;
        }
        while (!job.allWritten()) {
            QElapsedTimer slice;
            slice.start();
            if (job.writeNext()) {
                state.SkipWithError("an exercise could not be written");
                return;
            }
            longestSlice = std::max(longestSlice, slice.nsecsElapsed() / 1e6);
        }
        if (job.commit()) state.SkipWithError("the set could not be committed");
    }
    state.counters["longest_slice_ms"] = longestSlice;
}

BENCHMARK_CAPTURE(writeSet, exercises_100_both_all_files, 100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cambrel::substituteMissingWindowFont();
    cambrel::useClassicStyle();
    QApplication::setFont(cambrel::windowFont());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
