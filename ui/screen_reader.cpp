// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

#include "accessibility.h"
#include "accessible_factory.h"
#include "form_widgets.h"

namespace cambrel {
namespace {

// The captions of the members of a label array that are on view, in order.
template <class Array>
QStringList shownCaptions(const FormWidgets& widgets, Array array)
{
    QStringList texts;
    for (int i = 0; i < array.size; ++i) {
        const auto* label = qobject_cast<const QLabel*>(widgets.widget(array(i)));
        if (label && label->isVisible()) texts.append(label->text());
    }
    return texts;
}

}  // namespace

ScreenReaderSupport::ScreenReaderSupport(QWidget& window, const FormWidgets& widgets)
    : widgets_(widgets), announcer_(new Announcer(window))
{
    for (const auto& [control, w] : widgets.all()) w->installEventFilter(this);
    // A list tells its new item as text that came in; a reader says text
    // that comes in selected, and the item is the list's selection.
    for (ListRef list : {ctl::cboPaymentDays, ctl::cboExporter, ctl::cboImporter}) {
        auto* combo = qobject_cast<QComboBox*>(widgets.widget(list));
        if (!combo) continue;
        connect(combo, &QComboBox::currentTextChanged, combo, [combo](const QString& item) {
            if (item.isEmpty()) return;
            QAccessibleTextInsertEvent inserted(combo, 0, item);
            QAccessible::updateAccessibility(&inserted);
        });
    }
    announceAfter(ctl::cmdProblem, &ScreenReaderSupport::problemAndQuestion);
    announceAfter(ctl::cmdProblem2, &ScreenReaderSupport::problemAndQuestion);
    announceAfter(ctl::cmdQuestion1, &ScreenReaderSupport::question);
    announceAfter(ctl::cmdQuestion2, &ScreenReaderSupport::question);
    announceAfter(ctl::cmdSolution, &ScreenReaderSupport::solution);
}

void ScreenReaderSupport::announceAfter(Control button, QStringList (ScreenReaderSupport::*texts)() const)
{
    auto* b = qobject_cast<QAbstractButton*>(widgets_.widget(button));
    if (!b) return;
    // Queued: the button's own handler has run and the focus it moved has
    // been reported, so the reader says the new content last.
    connect(
        b, &QAbstractButton::clicked, this, [this, texts] { announcer_->announce((this->*texts)()); },
        Qt::QueuedConnection);
}

QStringList ScreenReaderSupport::problemAndQuestion() const
{
    return shownCaptions(widgets_, ctl::lblProblem) + question();
}

QStringList ScreenReaderSupport::question() const
{
    return shownCaptions(widgets_, ctl::lblQuestion);
}

QStringList ScreenReaderSupport::solution() const
{
    return shownSolutionSentences(widgets_);
}

bool ScreenReaderSupport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
        renewAccessibleObjects(*static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

void renewAccessibleObjects(QWidget& shown)
{
    QAccessibleEvent left(&shown, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&left);
    QList<QWidget*> all = shown.findChildren<QWidget*>();
    all.prepend(&shown);
    for (QWidget* w : all) {
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
    }
    QAccessibleEvent came(&shown, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&came);
}

}  // namespace cambrel
