// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Screenshots for the documentation, taken by the program itself.

class QString;

namespace cambrel {

class Form1;

// Once the event loop runs: shows the first trader solution and saves the
// window as screenshot-traders.png in folder, then the same in treasurer
// mode as screenshot-treasurers.png, and ends the program (exit code 1 when
// a file could not be written).
void startScreenshotTour(Form1& window, const QString& folder);

}  // namespace cambrel
