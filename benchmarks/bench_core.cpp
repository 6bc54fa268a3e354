// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// One formatting run of each mode on in-memory controls, in the start-up
// scenario: with the problem frame hidden (texts only), and with each
// question's worked solution on show. Every run recomputes everything from
// the input boxes, so repeating it on the same controls is a fair sample.

#include <benchmark/benchmark.h>

#include "core/trader_run.h"
#include "core/treasurer_run.h"
#include "tests/core/scenario_fixture.h"

namespace {

using cambrel::testing::ScenarioFixture;

constexpr int textsOnly = -1;

void prepare(ScenarioFixture& f, int question)
{
    if (question != textsOnly) f.showQuestion(question);
}

void traderRun(benchmark::State& state, int question)
{
    ScenarioFixture f;
    prepare(f, question);
    for (auto _ : state) {
        cambrel::runTraderFormat(f.controls, f.state);
        benchmark::ClobberMemory();
    }
}

void treasurerRun(benchmark::State& state, int question)
{
    ScenarioFixture f;
    prepare(f, question);
    for (auto _ : state) {
        cambrel::runTreasurerFormat(f.controls, f.state);
        benchmark::ClobberMemory();
    }
}

// Question numbers as the window counts its question labels: 0..3 are the
// trader's a) to d), 4 and 5 the treasurer's a) and b).
BENCHMARK_CAPTURE(traderRun, texts, textsOnly);
BENCHMARK_CAPTURE(traderRun, a, 0);
BENCHMARK_CAPTURE(traderRun, b, 1);
BENCHMARK_CAPTURE(traderRun, c, 2);
BENCHMARK_CAPTURE(traderRun, d, 3);
BENCHMARK_CAPTURE(treasurerRun, texts, textsOnly);
BENCHMARK_CAPTURE(treasurerRun, a, 4);
BENCHMARK_CAPTURE(treasurerRun, b, 5);

}  // namespace

BENCHMARK_MAIN();
