// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "screenshot_tour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "form1.h"

namespace cambrel {
namespace {

// The tour clicks as a student would, through the buttons' own click().
void click(Form1& window, const char* name)
{
    // A name that matches no button is passed over; the exit code counts only whether the pictures
    // were saved.
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
}

bool save(Form1& window, const QString& folder, const QString& file)
{
    // Runs what the clicks left queued, such as layout requests, before the window is rendered.
    QApplication::processEvents();
    return window.grab().save(QDir(folder).filePath(file));
}

}  // namespace

void startScreenshotTour(Form1& window, const QString& folder)
{
    // With the window as context, the call is dropped if the window is destroyed first; folder is
    // captured by value because the caller's string may be gone by then.
    QTimer::singleShot(0, &window, [&window, folder] {
        QDir().mkpath(folder);
        click(window, "cmdProblem");
        click(window, "cmdSolution");
        bool ok = save(window, folder, QStringLiteral("screenshot-traders.png"));
        click(window, "optTreasurers");
        click(window, "cmdProblem2");
        click(window, "cmdSolution");
        // save() stands left of && so that the second picture is taken even when the first one
        // failed.
        ok = save(window, folder, QStringLiteral("screenshot-treasurers.png")) && ok;
        QApplication::exit(ok ? 0 : 1);
    });
}

}  // namespace cambrel
