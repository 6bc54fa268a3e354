// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "cli/command_line.h"
#include "cli/sheets_command.h"
#include "ui/testing/screenshot_tour.h"
#include "ui/testing/state_report.h"
#include "ui/window/form1.h"
#include "ui/window/painting_application.h"
#include "ui/window/solution_panel_picture.h"
#include "ui/window/window_look.h"

int main(int argc, char* argv[])
{
    // A subcommand, --help or --version: the command line, without a display.
    if (cambrel::wantsCommandLine(argc, argv)) {
        const cambrel::ApplicationSubcommand sheets{cambrel::sheetsCommand(cambrel::makeSolutionPanelPicture),
                                                    cambrel::makePaintingApplication};
        return cambrel::runCommandLine(argc, argv, {&sheets, 1});
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cambrel"));
    cambrel::substituteMissingWindowFont();
    cambrel::useClassicStyle();
    // Menus and message boxes use the application font: one face for all.
    QApplication::setFont(cambrel::windowFont());

    cambrel::Form1 window;
    window.start();

    // CAMBREL_SCREENSHOT=<folder>: a switch for scripts/screenshot only. The
    // program clicks through a solution in each mode, saves the window as
    // screenshot-traders.png and screenshot-treasurers.png there, the window
    // beside the sensitivity chart as screenshot-chart-traders.png and
    // screenshot-chart-treasurers.png, then the practice window beside it as
    // screenshot-practice.png, and quits.
    const QString screenshotFolder = qEnvironmentVariable("CAMBREL_SCREENSHOT");
    if (!screenshotFolder.isEmpty()) cambrel::startScreenshotTour(window, screenshotFolder);

    // CAMBREL_STATE_FILE=<file>: a switch for the window-manager tests only.
    // On SIGUSR1 the program writes its window's state there as JSON.
    const QString stateFile = qEnvironmentVariable("CAMBREL_STATE_FILE");
    if (!stateFile.isEmpty()) cambrel::startStateReport(window, stateFile);

    // CAMBREL_QUIT_AFTER_START=1: a switch for scripts/bench only. The program
    // quits as soon as the started window is exposed, after its first paint.
    if (qEnvironmentVariableIntValue("CAMBREL_QUIT_AFTER_START") == 1) {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, &window, [&window] {
            if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) QApplication::quit();
        });
        poll->start(0);
    }

    return QApplication::exec();
}
