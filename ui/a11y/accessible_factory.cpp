// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "ui/a11y/accessible_inputs.h"
#include "ui/a11y/announcer.h"

namespace cambrel {
namespace {

constexpr char readAs[] = "cambrelReadAs";
constexpr char paperOnly[] = "cambrelPaperOnly";

// A drawing: no name, no description, the role of a layout filler, which a
// screen reader skips when it reads the window.
class AccessibleDrawing : public QAccessibleWidget {
public:
    explicit AccessibleDrawing(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

// A widget that is only painted onto paper. Qt drops every event whose
// object has no valid interface, so nothing of it reaches a screen reader
// however many captions it is given.
class AccessiblePaper : public QAccessibleWidget {
public:
    explicit AccessiblePaper(QWidget* w) : QAccessibleWidget(w) {}
    bool isValid() const override { return false; }
};

bool marked(QObject* object, const char* kind)
{
    return object->property(readAs).toByteArray() == kind;
}

bool onPaper(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->property(paperOnly).toBool()) return true;
    }
    return false;
}

QAccessibleInterface* formInterface(const QString&, QObject* object)
{
    if (!object) return nullptr;
    if (QAccessibleInterface* announcer = announcerInterface(object)) return announcer;
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (onPaper(object)) return new AccessiblePaper(widget);
    if (auto* box = qobject_cast<QLineEdit*>(object)) return new AccessibleTextBox(box);
    if (auto* list = qobject_cast<QComboBox*>(object); list && !list->isEditable()) {
        return new AccessibleList(list);
    }
    if (auto* label = qobject_cast<QLabel*>(object); label && marked(object, "lines")) {
        return new AccessibleReadOnlyLines(label);
    }
    if (marked(object, "drawing")) return new AccessibleDrawing(widget);
    // The surface a graphics view (the chart's plot) draws on: the view
    // itself is named and takes the focus, its surface says nothing.
    if (auto* view = qobject_cast<QGraphicsView*>(object->parent()); view && view->viewport() == object) {
        return new AccessibleDrawing(widget);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
    (void)installed;
}

void reportNewItems(QComboBox& list)
{
    QObject::connect(&list, &QComboBox::currentTextChanged, &list, [&list](const QString& item) {
        if (item.isEmpty()) return;
        QAccessibleTextInsertEvent inserted(&list, 0, item);
        QAccessible::updateAccessibility(&inserted);
    });
}

void markAsDrawing(QWidget& drawing)
{
    drawing.setProperty(readAs, QByteArray("drawing"));
}

void markAsReadOnlyLines(QLabel& lines)
{
    lines.setProperty(readAs, QByteArray("lines"));
}

void markAsPaper(QWidget& paper)
{
    paper.setProperty(paperOnly, true);
}

}  // namespace cambrel
