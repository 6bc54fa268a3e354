// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "cli/command_line.h"
#include "cli/sheets_command.h"
#include "ui/program/program_window.h"
#include "ui/window/painting_application.h"
#include "ui/window/solution_panel_picture.h"
#include "ui/window/window_look.h"

#ifdef CAMBREL_TEST_SWITCHES
#include "ui/testing/test_switches.h"
#endif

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

    cambrel::ProgramWindow window;
    window.start();

#ifdef CAMBREL_TEST_SWITCHES
    // The screenshot tour and the state report, for our own tools and tests.
    cambrel::startTestSwitches(window);
#endif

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
