// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "service/worker_pool.h"

namespace cambrel {
namespace {

std::vector<std::function<void()>> tasksMarking(std::vector<std::atomic<int>>& runs)
{
    std::vector<std::function<void()>> tasks;
    for (std::size_t t = 0; t < runs.size(); ++t) tasks.push_back([&runs, t] { ++runs[t]; });
    return tasks;
}

// Every task runs exactly once and has finished when the call returns, the
// first on the caller's thread; calls one after another reuse the threads.
TEST(WorkerPool, RunsEveryTaskOnceAndReturnsWhenAllHaveFinished)
{
    for (int call = 0; call < 50; ++call) {
        std::vector<std::atomic<int>> runs(20);
        auto tasks = tasksMarking(runs);
        std::thread::id firstRanOn;
        tasks.front() = [&] {
            firstRanOn = std::this_thread::get_id();
            ++runs[0];
        };
        // A slow task: the call must still wait for it.
        tasks.back() = [&runs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++runs.back();
        };
        runSideBySide(tasks);
        for (std::size_t t = 0; t < runs.size(); ++t)
            ASSERT_EQ(runs[t].load(), 1) << "call " << call << " task " << t;
        EXPECT_EQ(firstRanOn, std::this_thread::get_id());
    }
    runSideBySide({});  // nothing to run
}

// A task that throws: the others still run, and the call rethrows once they
// have finished.
TEST(WorkerPool, AThrowingTaskIsRethrownAfterTheOthersHaveFinished)
{
    std::vector<std::atomic<int>> runs(8);
    auto tasks = tasksMarking(runs);
    tasks[3] = [] { throw std::runtime_error("task 3 failed"); };
    EXPECT_THROW(runSideBySide(tasks), std::runtime_error);
    for (std::size_t t = 0; t < runs.size(); ++t) {
        if (t != 3) {
            EXPECT_EQ(runs[t].load(), 1) << "task " << t;
        }
    }
}

// Calls from several threads at once each get their own tasks done.
TEST(WorkerPool, CallsFromSeveralThreadsAtOnce)
{
    std::vector<std::thread> callers;
    std::atomic<int> wrong{0};
    for (int c = 0; c < 4; ++c) {
        callers.emplace_back([&wrong] {
            for (int call = 0; call < 20; ++call) {
                std::vector<std::atomic<int>> runs(6);
                runSideBySide(tasksMarking(runs));
                for (auto& r : runs)
                    if (r.load() != 1) ++wrong;
            }
        });
    }
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace cambrel
