// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// The exercise service: one scenario entered and solved, and sweeps of 201
// points (the chart's and the practice window's load), with the four trader
// answers and with the six answers of both modes.

#include <benchmark/benchmark.h>

#include "service/exercise.h"
#include "service/sweep.h"

namespace {

using namespace cambrel;

constexpr CalendarDate today{1997, 4, 24};

void solveOne(benchmark::State& state)
{
    const Scenario scenario = startScenario(today);
    for (auto _ : state) benchmark::DoNotOptimize(solve(scenario, today));
}
BENCHMARK(solveOne)->Unit(benchmark::kMicrosecond);

void sweepSpot(benchmark::State& state, std::vector<Mode> modes)
{
    const SweepRequest request{Field::spot, 0.4, 0.6, 201, std::move(modes)};
    const Scenario scenario = startScenario(today);
    for (auto _ : state) benchmark::DoNotOptimize(sweep(scenario, today, request));
}
BENCHMARK_CAPTURE(sweepSpot, traders_201_points, std::vector<Mode>{Mode::Traders})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sweepSpot, both_modes_201_points, std::vector<Mode>{Mode::Traders, Mode::Treasurers})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
