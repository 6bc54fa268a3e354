// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// Checking an answer, every known mistake evaluated: the question prepared
// on a live exercise (its steps worked exactly, and each mistake's worked
// exactly, to the cent and in the window's single precision) and the typed
// answer judged, as the
// practice window does when a question comes on view and is checked; and
// the judging alone, as a Check click does on a prepared question.

#include <benchmark/benchmark.h>

#include "service/answer_check.h"

namespace {

using namespace cambrel;

constexpr CalendarDate today{1997, 4, 24};

Exercise entered(Mode mode)
{
    Scenario s = startScenario(today);
    s.mode = mode;
    return std::get<Exercise>(Exercise::enter(s, today));
}

void prepareAndCheck(benchmark::State& state, Mode mode, int question, std::vector<std::string> typed)
{
    Exercise exercise = entered(mode);
    std::size_t mistakes = 0;
    for (auto _ : state) {
        const PracticeQuestion q = preparePractice(exercise, question);
        const CheckResult r = checkAnswers(q, typed);
        mistakes = q.mistakes.size();
        benchmark::DoNotOptimize(r.verdict);
    }
    state.counters["mistakes"] = static_cast<double>(mistakes);
}

void checkPrepared(benchmark::State& state, Mode mode, int question, std::vector<std::string> typed)
{
    Exercise exercise = entered(mode);
    const PracticeQuestion q = preparePractice(exercise, question);
    for (auto _ : state) benchmark::DoNotOptimize(checkAnswers(q, typed).verdict);
}

// Far answers: every mistake is compared before the verdict is reached.
BENCHMARK_CAPTURE(prepareAndCheck, trader_a, Mode::Traders, 0, {"300,000"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(prepareAndCheck, trader_c, Mode::Traders, 2, {"100,000"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(prepareAndCheck, treasurer_b, Mode::Treasurers, 1, {"20,000", "1%"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(checkPrepared, trader_a, Mode::Traders, 0, {"300,000"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(checkPrepared, treasurer_b, Mode::Treasurers, 1, {"20,000", "1%"})
    ->Unit(benchmark::kMicrosecond);

// The command line's path: the scenario entered afresh, then prepared and checked.
void enterPrepareAndCheck(benchmark::State& state)
{
    const Scenario s = startScenario(today);
    for (auto _ : state) {
        auto q = preparePractice(s, 0, today);
        benchmark::DoNotOptimize(checkAnswers(std::get<PracticeQuestion>(q), {"300,000"}).verdict);
    }
}
BENCHMARK(enterPrepareAndCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
