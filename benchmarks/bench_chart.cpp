// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// The sensitivity chart's data on 201 points, without a window: what one
// keystroke costs the chart before anything is drawn. The window's own
// figure (keystroke, rebuild, chart recomputed and repainted) is in
// bench_window.

#include <benchmark/benchmark.h>

#include "service/chart_data.h"

namespace {

using namespace cambrel;

constexpr CalendarDate today{1997, 4, 24};

void chartOnPoints(benchmark::State& state, Mode mode, Field field)
{
    Scenario s = startScenario(today);
    s.mode = mode;
    auto model = std::get<ChartModel>(ChartModel::open(s, today));
    // Alternate the importer's rate as a keystroke would, so every
    // iteration follows a changed scenario.
    bool longer = false;
    for (auto _ : state) {
        s.importerRate = longer ? "0.051" : "0.05";
        longer = !longer;
        model.follow(s);
        auto data = model.chart({field, std::nullopt, 201});
        benchmark::DoNotOptimize(data);
    }
}

BENCHMARK_CAPTURE(chartOnPoints, trader_spot, Mode::Traders, Field::spot)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartOnPoints, treasurer_forward, Mode::Treasurers, Field::forward)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
