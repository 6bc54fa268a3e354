// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>

#include "core/form_design.h"
#include "qt_bridge/qt_text.h"
#include "service/practice_texts.h"
#include "ui/a11y/accessible_factory.h"
#include "ui/chart/chart_window.h"
#include "ui/practice/practice_window.h"
#include "ui/sheets/sheets_dialog.h"
#include "ui/window/print_screen.h"
#include "ui/window/solution_panel_picture.h"
#include "ui/window/window_look.h"

// The icons live in a static library; their resource has to be pulled in.
static void initResources()
{
    Q_INIT_RESOURCE(cambrel);
}

namespace cambrel {
namespace {

QString menuCaption(ControlId id)
{
    for (const MenuDesign& m : menuDesign) {
        if (m.control.id == id) return qs(m.caption);
    }
    return {};
}

// Made first: Cambrel's accessible interfaces have to be in place before
// a screen reader can ask for the first widget's.
QWidget* makeClientArea(QWidget* window)
{
    installAccessibleInterfaces();
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("clientArea"));
    QPalette palette = client->palette();
    const Rgb c = windowDesign.background;
    palette.setColor(QPalette::Window, QColor(c.red, c.green, c.blue));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    return client;
}

}  // namespace

Form1::Form1(DateSource today, QWidget* parent)
    : QMainWindow(parent),
      client_(makeClientArea(this)),
      widgets_(*client_),
      controls_(widgets_),
      platform_(*this, std::move(today)),
      handlers_(controls_, platform_),
      router_(widgets_, controls_, handlers_, platform_),
      reader_(*this, widgets_, platform_)
{
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qs(windowDesign.caption));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/cambrel-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/cambrel-32.png"), QSize(32, 32));
    setWindowIcon(icon);
    setFont(windowFont());
    // No layout: the controls keep their places whatever the window's size.
    setCentralWidget(client_);
    buildMenus();
    placeNearTopLeft();
}

// The windows opened from the menus read this window's controls: they go
// first, while the controls are still there.
Form1::~Form1()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow()) delete child;
}

void Form1::start()
{
    handlers_.load();
    show();
    handlers_.firstShown();
}

void Form1::buildMenus()
{
    // The menu bar stays in the window, so the client area starts below it
    // on every desktop.
    menuBar()->setNativeMenuBar(false);
    QMenu* file = menuBar()->addMenu(menuCaption(ControlId::mnuFile));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* sheets = file->addAction(QStringLiteral("Exercise Sheets…"));
    sheets->setObjectName(QStringLiteral("mnuSheets"));
    connect(sheets, &QAction::triggered, this, [this] { openSheets(); });
    QAction* exit = file->addAction(menuCaption(ControlId::mnuExit));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, [] { QApplication::quit(); });

    QMenu* print = menuBar()->addMenu(menuCaption(ControlId::mnuPrint));
    print->setObjectName(QStringLiteral("mnuPrint"));
    QAction* screen = print->addAction(menuCaption(ControlId::mnuScreen));
    screen->setObjectName(QStringLiteral("mnuScreen"));
    // Prints on the default printer, or says where the page went instead.
    connect(screen, &QAction::triggered, this, [this] { printScreenAndReport(*client_, *this); });

    QAction* chart = studyMenu()->addAction(QStringLiteral("Sensitivity Chart"));
    chart->setObjectName(QStringLiteral("mnuChart"));
    connect(chart, &QAction::triggered, this, [this] { openChart(); });
    addPracticeItem(*this);
}

QMenu* Form1::studyMenu()
{
    if (study_ == nullptr) {
        study_ = menuBar()->addMenu(qs(studyMenuCaption));
        study_->setObjectName(QStringLiteral("mnuStudy"));
    }
    return study_;
}

ChartWindow& Form1::openChart()
{
    if (!chart_) chart_ = new ChartWindow(*this);
    chart_->open();
    return *chart_;
}

// Built on first use, so start-up does not grow; kept afterwards with what
// the instructor typed.
void Form1::openSheets()
{
    if (!sheets_) sheets_ = new SheetsDialog(makeSolutionPanelPicture, this);
    sheets_->show();
    sheets_->raise();
    sheets_->activateWindow();
}

// The client area below the menu bar opens at the designed place on the
// screen; a window manager may still move the frame.
void Form1::placeNearTopLeft()
{
    const QSize client(pixelsOf(windowDesign.clientWidth), pixelsOf(windowDesign.clientHeight));
    // The menu bar's height is known once the window's layout has run.
    resize(client);
    layout()->activate();
    const int menuHeight = height() - client_->height();
    setGeometry(pixelsOf(windowDesign.left), pixelsOf(windowDesign.top) - menuHeight, client.width(),
                client.height() + menuHeight);
}

// Closing the window ends the program at once; nothing is asked.
void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    QApplication::quit();
}

}  // namespace cambrel
