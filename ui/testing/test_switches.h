// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Switches of the environment for the project's own tools and tests, built
// into the program only when it is configured with CAMBREL_TEST_SWITCHES=ON
// (the dev and asan builds do; an installed or packaged build does not, and
// ignores them as it ignores any other variable):
//
//   CAMBREL_SCREENSHOT=<folder>  the screenshot tour (screenshot_tour.h)
//   CAMBREL_STATE_FILE=<file>    the state report on SIGUSR1 (state_report.h)

namespace cambrel {

class Form1;

// Starts what the environment asks for, on the started window.
void startTestSwitches(Form1& window);

}  // namespace cambrel
