// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "ui/a11y/accessibility.h"
#include "ui/a11y/accessible_factory.h"
#include "ui/window/form_widgets.h"
#include "ui/window/qt_platform.h"

namespace cambrel {
namespace {

int pauses = 0;
QAccessible::UpdateHandler handlerBeforePause = nullptr;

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

ScreenReaderSupport::ScreenReaderSupport(QWidget& window, const FormWidgets& widgets, QtPlatform& platform)
    : widgets_(widgets), announcer_(new Announcer(window))
{
    for (const auto& [control, w] : widgets.all()) w->installEventFilter(this);
    followBoxes();
    platform.setMessageClosedListener([this] { messageClosed(); });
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

// After the events of the moment, so that the reader has said the focus
// and the list's item first.
void ScreenReaderSupport::announceLater(const QStringList& pieces)
{
    QTimer::singleShot(0, announcer_, [announcer = announcer_, pieces] { announcer->announce(pieces); });
}

void ScreenReaderSupport::followBoxes()
{
    auto* due = qobject_cast<QLineEdit*>(widgets_.widget(ctl::txtDueDate));
    auto* days = qobject_cast<QComboBox*>(widgets_.widget(ctl::cboPaymentDays));
    // Qt 6.4 tells no change of the list's description: the due date a new
    // item gives is said after the item, once the list's rule has set it.
    if (due && days) {
        connect(days, &QComboBox::currentIndexChanged, this, [this, due, days] {
            if (!days->hasFocus() || ScreenReaderPause::isOn()) return;
            QTimer::singleShot(0, announcer_, [announcer = announcer_, due] {
                if (!due->text().isEmpty()) announcer->announce({QStringLiteral("due ") + due->text()});
            });
        });
    }
    for (const auto& [control, w] : widgets_.all()) {
        auto* box = qobject_cast<QLineEdit*>(w);
        if (!box || box->isReadOnly()) continue;
        // A text set, not typed, leaves the box unmodified.
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (!box->isModified()) setByRule_ = box;
        });
    }
}

// A box whose rule gave it a fallback and showed a message keeps or gets
// the focus while the message is up: the reader read the box before its new
// value, and is told it now.
void ScreenReaderSupport::messageClosed()
{
    QLineEdit* box = setByRule_;
    setByRule_ = nullptr;
    if (!box) return;
    const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    const QString name = read ? read->text(QAccessible::Name) : QString();
    announceLater(
        {name + QLatin1Char(' ') + box->text(), read ? read->text(QAccessible::Description) : QString()});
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
    // Each thing the student does starts afresh: what a rule sets after it is
    // that rule's doing.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::FocusIn) {
        setByRule_ = nullptr;
    }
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

ScreenReaderPause::ScreenReaderPause(QWidget& changed) : changed_(changed)
{
    // An update handler takes every event in place of the platform's bridge.
    if (pauses++ == 0) handlerBeforePause = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
}

bool ScreenReaderPause::isOn()
{
    return pauses > 0;
}

ScreenReaderPause::~ScreenReaderPause()
{
    if (--pauses == 0) QAccessible::installUpdateHandler(handlerBeforePause);
    renewAccessibleObjects(changed_);
}

}  // namespace cambrel
