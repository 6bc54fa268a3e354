// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's state as JSON, written on request: a switch for the tests
// that drive the real program under a window manager, so that they read
// what the program knows instead of guessing from pixels.
//
//   CAMBREL_STATE_FILE=/some/dir/state.json cambrel &
//   kill -USR1 $!          -> state.json is (re)written, whole, by rename
//
// The report holds a request counter ("sequence"), the focused control, the
// active window, every message box shown so far (its text), the one open
// now (text, title, X window id, the screen rectangle of its OK button), and
// for every control of the form its text or caption, list index, checked and
// enabled states, whether it is on view, whether its list is open, and its
// rectangle on the screen.

class QString;

namespace cambrel {

class Form1;

// Installs the SIGUSR1 handler and starts answering requests. The report
// goes to path; the folder must exist and be the caller's.
void startStateReport(Form1& window, const QString& path);

}  // namespace cambrel
