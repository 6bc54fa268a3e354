// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A few long-lived threads for work that is split into tasks of a
// millisecond or less, such as a chart's walks along its points: starting a
// thread for each task would cost nearly as much as the task.
//
//   runSideBySide(tasks)   runs every task, the first on the calling thread,
//                          the others on the pool's threads (the caller
//                          takes waiting ones too), and returns once all have
//                          finished; an exception of a task is rethrown then
//                          (in a browser page, without threads, the tasks
//                          run in turn and the first exception stops them)

#include <functional>
#include <vector>

namespace cambrel {

void runSideBySide(const std::vector<std::function<void()>>& tasks);

}  // namespace cambrel
