// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

#include "accessible_inputs.h"
#include "announcer.h"
#include "text_box.h"

namespace cambrel {
namespace {

// Chooses the accessible interface for a widget when Qt first asks for one. The markAs functions
// store a kind in a dynamic property under this name, and formInterface reads it back, so a mark
// set after that first request comes too late.
constexpr char readAs[] = "cambrelReadAs";

// A drawing: no name, no description, the role of a layout filler, which a
// screen reader skips when it reads the window.
class AccessibleDrawing : public QAccessibleWidget {
public:
    explicit AccessibleDrawing(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        // Starts from Qt's state, so that flags such as invisible still hold, and clears only the
        // focus flag.
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

// An unmarked object has no such property and yields an empty array, which matches neither kind.
bool marked(QObject* object, const char* kind)
{
    return object->property(readAs).toByteArray() == kind;
}

// Null hands the object on to Qt's other factories. Qt owns whatever is returned here.
QAccessibleInterface* formInterface(const QString&, QObject* object)
{
    if (!object) return nullptr;
    if (QAccessibleInterface* announcer = announcerInterface(object)) return announcer;
    if (auto* box = qobject_cast<TextBox*>(object)) return new AccessibleTextBox(box);
    // Must stay ahead of the static_cast to QWidget below.
    if (!object->isWidgetType()) return nullptr;
    if (auto* list = qobject_cast<QComboBox*>(object); list && marked(object, "list")) {
        return new AccessibleList(list);
    }
    if (marked(object, "drawing")) return new AccessibleDrawing(static_cast<QWidget*>(object));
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

void markAsFormList(QWidget& list)
{
    list.setProperty(readAs, QByteArray("list"));
}

void markAsDrawing(QWidget& drawing)
{
    drawing.setProperty(readAs, QByteArray("drawing"));
}

}  // namespace cambrel
