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
#include "ui/window/print_screen.h"
#include "ui/window/window_accessibility.h"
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

QWidget* makeClientArea(QWidget* window)
{
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("clientArea"));
    QPalette palette = client->palette();
    const Rgb c = windowDesign.background;
    palette.setColor(QPalette::Window, QColor(c.red, c.green, c.blue));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    return client;
}

// What a screen reader hears of the window, from the accessibility layer
// the program set; nothing without one.
std::unique_ptr<QObject> readerSupport(QWidget& window, const FormWidgets& widgets, QtPlatform& platform)
{
    WindowAccessibility* a11y = windowAccessibility();
    return a11y ? a11y->supportWindow(window, widgets, platform) : nullptr;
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
      reader_(readerSupport(*this, widgets_, platform_))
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
    file_ = menuBar()->addMenu(menuCaption(ControlId::mnuFile));
    file_->setObjectName(QStringLiteral("mnuFile"));
    exit_ = file_->addAction(menuCaption(ControlId::mnuExit));
    exit_->setObjectName(QStringLiteral("mnuExit"));
    connect(exit_, &QAction::triggered, this, [] { QApplication::quit(); });

    QMenu* print = menuBar()->addMenu(menuCaption(ControlId::mnuPrint));
    print->setObjectName(QStringLiteral("mnuPrint"));
    QAction* screen = print->addAction(menuCaption(ControlId::mnuScreen));
    screen->setObjectName(QStringLiteral("mnuScreen"));
    // Prints on the default printer, or says where the page went instead.
    connect(screen, &QAction::triggered, this, [this] { printScreenAndReport(*client_, *this); });
}

QAction* Form1::addFileItem(const QString& caption)
{
    auto* item = new QAction(caption, file_);
    file_->insertAction(exit_, item);
    return item;
}

QMenu* Form1::studyMenu()
{
    if (study_ == nullptr) {
        study_ = menuBar()->addMenu(qs(studyMenuCaption));
        study_->setObjectName(QStringLiteral("mnuStudy"));
    }
    return study_;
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
