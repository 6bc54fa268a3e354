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
//   the reader's part  what a screen reader hears, from the accessibility
//                      layer the program set (window_accessibility.h)
//
// The window itself only adds the menus FILE and PRINT, the placement and
// the icon. It knows no other window: the program's other faces add their
// menu items to it (studyMenu, addFileItem) and open beside it.

#include <QMainWindow>
#include <memory>

#include "handlers/form_handlers.h"
#include "ui/window/event_router.h"
#include "ui/window/form_widgets.h"
#include "ui/window/qt_platform.h"
#include "ui/window/widget_controls.h"

class QAction;
class QMenu;

namespace cambrel {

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

    // An item of the FILE menu, above Exit, which stays last.
    QAction* addFileItem(const QString& caption);
    // The STUDY menu, right of PRINT, created on the first call.
    QMenu* studyMenu();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void placeNearTopLeft();

    QWidget* client_;
    QMenu* file_ = nullptr;
    QAction* exit_ = nullptr;
    QMenu* study_ = nullptr;
    FormWidgets widgets_;
    WidgetControls controls_;
    QtPlatform platform_;
    FormHandlers handlers_;
    // Late, so it goes early: no widget event reaches the handlers while
    // the window is taken down.
    EventRouter router_;
    // Goes first of all: it follows the widgets and the platform.
    std::unique_ptr<QObject> reader_;
};

}  // namespace cambrel
