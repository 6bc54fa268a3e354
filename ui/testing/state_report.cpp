// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "state_report.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <csignal>

#include "core/form_design.h"
#include "ui/window/form1.h"

namespace cambrel {
namespace {

// The write end of the pipe that turns the signal into an event.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls and memory allocation are not allowed. It only passes a
// byte to the socket; the notifier in StateReport does the work in the event loop.
void onRequest(int)
{
    // The value carries no meaning: the reader discards it and reacts to its arrival.
    const char byte = 1;
    // Nothing to do when the pipe is full: a report is on its way anyway.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

QJsonObject screenRect(const QWidget& w)
{
    // The widget's own top left corner in global coordinates, so a window's rectangle leaves out
    // the frame drawn by the window manager.
    const QPoint topLeft = w.mapToGlobal(QPoint(0, 0));
    return {{"x", topLeft.x()}, {"y", topLeft.y()}, {"width", w.width()}, {"height", w.height()}};
}

QString kindName(ControlKind kind)
{
    switch (kind) {
        case ControlKind::Label:
            return QStringLiteral("label");
        case ControlKind::TextBox:
            return QStringLiteral("textBox");
        case ControlKind::List:
            return QStringLiteral("list");
        case ControlKind::Option:
            return QStringLiteral("option");
        case ControlKind::Button:
            return QStringLiteral("button");
        case ControlKind::Frame:
            return QStringLiteral("frame");
        case ControlKind::Line:
            return QStringLiteral("line");
        case ControlKind::Rectangle:
            return QStringLiteral("rectangle");
        case ControlKind::Menu:
            // Shares the return below the switch, which also answers for a value outside the
            // listed kinds.
            break;
    }
    return QStringLiteral("menu");
}

// The first four keys are there for every control. The others depend on the widget's class, so a
// reader must expect "checked", "index" or "open" to be absent.
QJsonObject describe(const ControlDesign& d, QWidget& w)
{
    QJsonObject o{{"kind", kindName(d.kind)},
                  {"onView", w.isVisible()},
                  {"enabled", w.isEnabled()},
                  {"rect", screenRect(w)}};
    if (auto* box = qobject_cast<QLineEdit*>(&w)) o.insert("text", box->text());
    if (auto* label = qobject_cast<QLabel*>(&w)) o.insert("text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        o.insert("text", button->text());
        o.insert("checked", button->isChecked());
    }
    if (auto* list = qobject_cast<QComboBox*>(&w)) {
        o.insert("text", list->currentText());
        o.insert("index", list->currentIndex());
        // The view is the drop-down part of the list, so this tells whether it is unfolded at the
        // moment.
        o.insert("open", list->view()->isVisible());
    }
    return o;
}

class StateReport : public QObject {
public:
    // The window is the parent and deletes the report with itself, so nobody else has to keep or
    // free the pointer. signalPipe must be open before this runs, since the notifier takes its
    // descriptor here.
    StateReport(Form1& window, QString path) : QObject(&window), window_(window), path_(std::move(path))
    {
        auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            // One read takes up to 64 waiting requests and answers them with one report, so five
            // quick signals may raise the sequence by one. With 70 waiting, 6 stay behind and the
            // notifier fires again.
            char drained[64];
            [[maybe_unused]] const auto read = ::read(signalPipe[1], drained, sizeof drained);
            writeReport();
        });
        // Installed on the application, the filter sees events of all widgets, including message
        // boxes created later by other code.
        qApp->installEventFilter(this);
    }

    // The first report says that requests are answered from now on.
    void write() { writeReport(); }

protected:
    // Every message box is recorded as it is shown, so that a test can tell
    // one box from two.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box shown twice is recorded twice, since each showing sends its own event.
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) shown_.append(box->text());
        }
        // The filter only watches; returning true would keep the event from its receiver.
        return false;
    }

private:
    void writeReport()
    {
        QJsonObject controls;
        // Follows the form's design rather than the widget tree, so helper widgets made by Qt stay
        // out; a design entry without a widget of its name is left out.
        for (const ControlDesign& d : formDesign()) {
            const QString name = QString::fromStdString(cambrel::objectName(d.control));
            if (auto* w = window_.findChild<QWidget*>(name)) controls.insert(name, describe(d, *w));
        }
        QWidget* focus = QApplication::focusWidget();
        QWidget* active = QApplication::activeWindow();
        // The number is raised after use, so the first report holds 0. A test can wait for a
        // higher number to know that its request was answered.
        QJsonObject report{
            {"sequence", sequence_++},
            {"focus", focus ? focus->objectName() : QString()},
            {"windowActive", active == &window_},
            {"activeWindow", active ? QString::fromLatin1(active->metaObject()->className()) : QString()},
            {"window",
             QJsonObject{{"winId", QString::number(window_.winId())}, {"rect", screenRect(window_)}}},
            {"messagesShown", QJsonArray::fromStringList(shown_)},
            {"controls", controls},
        };
        // The cast gives null both when no modal widget is open and when it is some other dialog;
        // "messageBox" is then absent.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            QJsonObject open{{"title", box->windowTitle()},
                             {"text", box->text()},
                             {"winId", QString::number(box->winId())},
                             {"width", box->width()}};
            // A box without an OK button, such as a Yes/No question, has no "ok" key.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) open.insert("ok", screenRect(*ok));
            report.insert("messageBox", open);
        }
        // QSaveFile writes to a temporary file and replaces the target in commit(), so a reader
        // finds the old report or the new one, never half of one.
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QJsonDocument(report).toJson(QJsonDocument::Indented));
        file.commit();
    }

    Form1& window_;
    QString path_;
    QStringList shown_;
    int sequence_ = 0;
};

}  // namespace

void startStateReport(Form1& window, const QString& path)
{
    // The handler writes to end 0 and the notifier listens on end 1. If the pair cannot be made,
    // nothing is installed and SIGUSR1 keeps its previous effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    // Made before the handler is installed, so a byte sent by the handler already has a listener.
    auto* report = new StateReport(window, path);
    struct sigaction action {};
    action.sa_handler = onRequest;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted where the system supports it, so the
    // rest of the program sees fewer EINTR failures.
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
    // Report 0, once the window is up: the handler is in place from now on.
    QTimer::singleShot(0, report, [report] { report->write(); });
}

}  // namespace cambrel
