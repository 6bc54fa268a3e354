// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The widgets of the form, built from the design table (core/form_design.h)
// in one loop, and the two-way map between controls and widgets.

#include <QHash>
#include <map>
#include <optional>

#include "core/control_id.h"

class QWidget;
class QObject;

namespace cambrel {

class FormWidgets {
public:
    // Creates every control of the design table inside the client area:
    // kind, place, size, font, colours, stacking and tab order. Captions and
    // shown settings are left to WidgetControls.
    explicit FormWidgets(QWidget& client);

    // nullptr for a control without a widget (the menus).
    QWidget* widget(Control c) const;
    std::optional<Control> controlOf(const QObject* widget) const;

    const std::map<Control, QWidget*>& all() const { return widgets_; }

private:
    void add(Control c, QWidget* w);
    void stackControls();
    void orderTabs();

    std::map<Control, QWidget*> widgets_;
    QHash<const QObject*, Control> controls_;
};

}  // namespace cambrel
