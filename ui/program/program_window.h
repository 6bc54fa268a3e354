// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The program's main window: Form1 with the program's other faces put on
// it, once, as it is built.
//
//   ui/a11y      what a screen reader finds and hears, set up before the
//                first widget exists (reader_setup.h)
//   ui/sheets    FILE > "Exercise Sheets…": the exercise sheets dialog
//   ui/chart     STUDY > "Sensitivity Chart": the chart window
//   ui/practice  STUDY > "Practice": the practice window
//
// Form1 knows none of them; each is built the first time it is chosen and
// taken down with the main window.

#include "ui/window/form1.h"

namespace cambrel {

class ChartWindow;
class SheetsDialog;

class ProgramWindow : public Form1 {
public:
    explicit ProgramWindow(DateSource today = systemToday, QWidget* parent = nullptr);

    // "Sensitivity Chart": the chart window, built on the first call.
    ChartWindow& openChart();
    // The chart window once it has been opened, else nullptr.
    ChartWindow* chartWindow() { return chart_; }

    // The "Exercise Sheets…" dialog, built on first open; nullptr before.
    SheetsDialog* sheetsDialog() const { return sheets_; }

private:
    void openSheets();

    // Child windows of this one, taken down by Form1 with the others.
    ChartWindow* chart_ = nullptr;
    SheetsDialog* sheets_ = nullptr;
};

}  // namespace cambrel
