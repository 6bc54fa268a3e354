// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// The toolkit's floor for start-up time and memory: an empty main window
// with a menu bar, shown, and the program quits as soon as the window is
// exposed (after its first paint), the way Cambrel quits under
// CAMBREL_QUIT_AFTER_START=1.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

namespace {

// Quits the application once its window has been exposed.
class QuitWhenExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Queued, so the window's own expose handling (its first paint)
            // still runs.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("FILE"))->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("PRINT"))->addAction(QStringLiteral("Print Screen"));
    window.resize(640, 480);
    window.winId();  // creates the native window, so its expose events can be watched
    QuitWhenExposed quitter;
    window.windowHandle()->installEventFilter(&quitter);
    window.show();
    return app.exec();
}
