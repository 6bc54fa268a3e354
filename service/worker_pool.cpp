// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define CAMBREL_NO_THREADS 1
#endif

namespace cambrel {
#ifndef CAMBREL_NO_THREADS
namespace {

// One call's tasks: how many are still running, and the first exception.
struct Batch {
    std::size_t unfinished = 0;
    std::exception_ptr failure;
    std::condition_variable done;
};

struct Job {
    const std::function<void()>* task;
    Batch* batch;
};

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads)
    {
        for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    }

    ~WorkerPool()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void run(const std::vector<std::function<void()>>& tasks)
    {
        if (tasks.empty()) return;
        Batch batch;
        batch.unfinished = tasks.size();
        {
            std::lock_guard lock(mutex_);
            for (std::size_t t = 1; t < tasks.size(); ++t) jobs_.push_back({&tasks[t], &batch});
        }
        wake_.notify_all();
        carryOut({&tasks.front(), &batch});
        // Take this call's tasks that no thread has taken yet, then wait for
        // the rest.
        std::unique_lock lock(mutex_);
        for (;;) {
            const auto mine =
                std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.batch == &batch; });
            if (mine == jobs_.end()) break;
            const Job job = *mine;
            jobs_.erase(mine);
            lock.unlock();
            carryOut(job);
            lock.lock();
        }
        batch.done.wait(lock, [&] { return batch.unfinished == 0; });
        if (batch.failure) std::rethrow_exception(batch.failure);
    }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left
            const Job job = jobs_.front();
            jobs_.pop_front();
            lock.unlock();
            carryOut(job);
            lock.lock();
        }
    }

    void carryOut(const Job& job)
    {
        std::exception_ptr failure;
        try {
            (*job.task)();
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        if (failure && !job.batch->failure) job.batch->failure = failure;
        if (--job.batch->unfinished == 0) job.batch->done.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace
#endif

void runSideBySide(const std::vector<std::function<void()>>& tasks)
{
#ifdef CAMBREL_NO_THREADS
    // A browser page has no threads: the tasks run in turn on the caller's.
    for (const std::function<void()>& task : tasks) task();
#else
    // Started on first use; as many threads as the machine has cores
    // besides the caller's, at least one.
    static WorkerPool pool(std::max(std::thread::hardware_concurrency(), 2u) - 1);
    pool.run(tasks);
#endif
}

}  // namespace cambrel
