// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Form1, the program's one window.
//
//   core/form_design   the layout table
//        |
//   FormWidgets        builds the widgets from it (place, look, stacking, tabs)
//        |
//   WidgetControls     the exercise code's control operations on those widgets
//        |
//   FormHandlers       every rule of the program (handlers/form_handlers.h)
//        ^
//   EventRouter        widget signals, keys and focus -> the event driver's
//                      rules (handlers/event_driver.h) -> handler events
//   QtPlatform         message boxes, beep, today's date
//   ScreenReaderSupport what a screen reader hears (screen_reader.h)
//
// The window itself only adds the menus, the placement and the icon.

#include <QMainWindow>
#include <memory>

#include "handlers/form_handlers.h"
#include "ui/a11y/screen_reader.h"
#include "ui/window/event_router.h"
#include "ui/window/form_widgets.h"
#include "ui/window/qt_platform.h"
#include "ui/window/widget_controls.h"

class QMenu;

namespace cambrel {

class SheetsDialog;
class ChartWindow;

class Form1 : public QMainWindow {
public:
    // Builds every control in its design-time state. today gives the date
    // that start-up and the date reset write; the program passes
    // systemToday, tests a fixed date.
    explicit Form1(DateSource today = systemToday, QWidget* parent = nullptr);
    ~Form1() override;

    // Runs the Load handler, shows the window and gives optTraders the
    // focus, which opens trader mode.
    void start();

    // The client area below the menu bar: what Print Screen prints.
    QWidget& clientArea() { return *client_; }
    Controls& controls() { return controls_; }
    FormHandlers& handlers() { return handlers_; }
    // The window's interaction rules, for input that comes from elsewhere.
    EventDriver& driver() { return router_.driver(); }
    CalendarDate today() { return platform_.today(); }

    // "Sensitivity Chart": the chart window, built on the first call.
    ChartWindow& openChart();
    // The chart window once it has been opened, else nullptr.
    ChartWindow* chartWindow() { return chart_; }

    // The "Exercise Sheets…" dialog, built on first open; nullptr before.
    SheetsDialog* sheetsDialog() const { return sheets_; }

    // The STUDY menu, right of PRINT, created on the first call.
    QMenu* studyMenu();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void openSheets();
    void placeNearTopLeft();

    QWidget* client_;
    SheetsDialog* sheets_ = nullptr;
    QMenu* study_ = nullptr;
    FormWidgets widgets_;
    WidgetControls controls_;
    QtPlatform platform_;
    FormHandlers handlers_;
    // Late, so it goes early: no widget event reaches the handlers while
    // the window is taken down.
    EventRouter router_;
    ScreenReaderSupport reader_;
    // A child window of this one, taken down with the other windows opened
    // from the menus.
    ChartWindow* chart_ = nullptr;
};

}  // namespace cambrel
