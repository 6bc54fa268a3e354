// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "test_switches.h"

#include <QString>
#include <QtGlobal>

#include "ui/testing/screenshot_tour.h"
#include "ui/testing/state_report.h"

namespace cambrel {

void startTestSwitches(Form1& window)
{
    // CAMBREL_SCREENSHOT=<folder>: a switch for scripts/screenshot only. The
    // program clicks through a solution in each mode, saves the window as
    // screenshot-traders.png and screenshot-treasurers.png there, the window
    // beside the sensitivity chart as screenshot-chart-traders.png and
    // screenshot-chart-treasurers.png, then the practice window beside it as
    // screenshot-practice.png, and quits.
    const QString screenshotFolder = qEnvironmentVariable("CAMBREL_SCREENSHOT");
    if (!screenshotFolder.isEmpty()) startScreenshotTour(window, screenshotFolder);

    // CAMBREL_STATE_FILE=<file>: a switch for the window-manager tests only.
    // On SIGUSR1 the program writes its window's state there as JSON.
    const QString stateFile = qEnvironmentVariable("CAMBREL_STATE_FILE");
    if (!stateFile.isEmpty()) startStateReport(window, stateFile);
}

}  // namespace cambrel
