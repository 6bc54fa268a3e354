// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Views of the window that a printout must tell apart, reached by real
// clicks, and the window's own picture of each.

#include <QImage>
#include <QMap>

#include "window_fixture.h"

namespace cambrel::test {

enum class View { Start, Problem, TraderSolution, TreasurerSolution };

inline const QList<View> allViews{View::Start, View::Problem, View::TraderSolution, View::TreasurerSolution};

inline const char* viewName(View view)
{
    switch (view) {
        case View::Start:
            return "start";
        case View::Problem:
            return "trader problem";
        case View::TraderSolution:
            return "trader solution";
        case View::TreasurerSolution:
            return "treasurer solution";
    }
    return "?";
}

// From a freshly started window (trader mode, nothing asked yet).
inline void show(WindowFixture& f, View view)
{
    switch (view) {
        case View::Start:
            break;
        case View::Problem:
            f.click(ctl::cmdProblem);
            break;
        case View::TraderSolution:
            f.click(ctl::cmdProblem);
            f.click(ctl::cmdSolution);
            break;
        case View::TreasurerSolution:
            f.click(ctl::optTreasurers);
            f.click(ctl::cmdProblem2);
            f.click(ctl::cmdSolution);
            break;
    }
}

inline QImage clientPicture(WindowFixture& f)
{
    return f.window().clientArea().grab().toImage();
}

// The client area's picture of every view, each in a window of its own.
inline QMap<View, QImage> pictureOfEveryView()
{
    QMap<View, QImage> pictures;
    for (View view : allViews) {
        WindowFixture f;
        show(f, view);
        pictures.insert(view, clientPicture(f));
    }
    return pictures;
}

}  // namespace cambrel::test

Q_DECLARE_METATYPE(cambrel::test::View)
