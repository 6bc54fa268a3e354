// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "window_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "service/entry_rules.h"
#include "ui/a11y/screen_reader.h"
#include "ui/window/form1.h"

namespace cambrel {
namespace {

// Focus moves, and with them the focus-loss rules, reach a window only
// while it is the active one.
void bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!window.isActiveWindow() && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void typeKeys(QLineEdit& box, const std::string& text)
{
    box.selectAll();
    for (const QChar ch : QString::fromStdString(text)) {
        // Qt's key codes of the printable ASCII characters are their upper
        // case codes.
        const int key = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&box, &release);
    }
}

}  // namespace

QWidget* windowWidget(Form1& window, Control control)
{
    return window.findChild<QWidget*>(QString::fromStdString(objectName(control)));
}

void clickAsStudent(Form1& window, Control button)
{
    auto* target = qobject_cast<QPushButton*>(windowWidget(window, button));
    if (target == nullptr || !target->isVisible() || !target->isEnabled()) return;
    bringToFront(window);
    target->setFocus(Qt::MouseFocusReason);
    if (QApplication::focusWidget() == target) target->click();
}

void enterAsTyped(Form1& window, const Scenario& scenario)
{
    bringToFront(window);
    // A screen reader hears the exercise that results, not every key.
    const ScreenReaderPause quiet(window.clientArea());
    for (const EntryStep& step : entrySteps(scenario, scenarioOf(window.controls()))) {
        const FieldInfo& field = fieldInfo(step.field);
        if (scenarioOf(window.controls()).*field.member == step.text) continue;
        QWidget* widget = windowWidget(window, field.control);
        if (widget == nullptr) continue;
        widget->setFocus(Qt::TabFocusReason);
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            const int item = list->findText(QString::fromStdString(step.text), Qt::MatchExactly);
            if (item >= 0) list->setCurrentIndex(item);
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            typeKeys(*box, step.text);
        }
    }
    const Control problem = modeRow(scenario.mode).problemButton;
    if (auto* button = qobject_cast<QPushButton*>(windowWidget(window, problem))) {
        button->setFocus(Qt::TabFocusReason);  // the last box's focus-loss rule runs
        button->click();
    }
}

}  // namespace cambrel
