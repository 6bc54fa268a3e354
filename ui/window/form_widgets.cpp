// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "form_widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <ranges>
#include <vector>

#include "core/form_design.h"
#include "ui/window/caption_label.h"
#include "ui/window/list_box.h"
#include "ui/window/shape_widgets.h"
#include "ui/window/text_box.h"
#include "ui/window/window_accessibility.h"
#include "ui/window/window_look.h"

namespace cambrel {
namespace {

QRect pixelRect(const ControlDesign& d)
{
    return {pixelsOf(d.x), pixelsOf(d.y), pixelsOf(d.width), pixelsOf(d.height)};
}

QColor toColor(Rgb c)
{
    return {c.red, c.green, c.blue};
}

// Labels, lines and the rectangle are drawn on their container; everything
// else is a control of its own that always lies in front of them.
bool isDrawing(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Rectangle;
}

bool canTakeFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::List || kind == ControlKind::Option ||
           kind == ControlKind::Button;
}

QWidget* makeWidget(const ControlDesign& d, QWidget* parent)
{
    switch (d.kind) {
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(parent);
            frame->setGeometry(pixelRect(d));
            return frame;
        }
        case ControlKind::Label:
            return new CaptionLabel(pixelRect(d), d.autoSize, d.rightAligned, parent);
        case ControlKind::TextBox: {
            auto* box = new TextBox(parent);
            box->setGeometry(pixelRect(d));
            box->setAlignment((d.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (d.locked) box->setReadOnly(true);
            // Not a tab stop, yet a click still gives it the focus.
            if (!d.tabStop) box->setFocusPolicy(Qt::ClickFocus);
            return box;
        }
        case ControlKind::List: {
            auto* list = new ListBox(parent);
            list->setGeometry(pixelRect(d));
            return list;
        }
        case ControlKind::Option: {
            auto* option = new QRadioButton(parent);
            option->setGeometry(pixelRect(d));
            return option;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            button->setGeometry(pixelRect(d));
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::Line:
            return new LineWidget({pixelsOf(d.x), pixelsOf(d.y)}, {pixelsOf(d.x2), pixelsOf(d.y2)}, parent);
        case ControlKind::Rectangle:
            return new RectangleWidget(pixelRect(d), parent);
        case ControlKind::Menu:
            break;
    }
    return nullptr;
}

void applyLook(const ControlDesign& d, QWidget& w)
{
    w.setFont(windowFont(d.bold));
    if (d.kind == ControlKind::Label && d.border) {
        auto& frame = static_cast<QFrame&>(w);
        frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        frame.setLineWidth(1);
    }
    QPalette palette = w.palette();
    if (d.background) {
        // A text box's own colour is its base; everything else fills its
        // background opaque.
        if (d.kind == ControlKind::TextBox) {
            palette.setColor(QPalette::Base, toColor(*d.background));
        } else {
            // Option buttons fill with the button colour, the rest with
            // the window colour.
            palette.setColor(QPalette::Window, toColor(*d.background));
            palette.setColor(w.backgroundRole(), toColor(*d.background));
            w.setAutoFillBackground(true);
        }
    }
    if (d.foreground) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, toColor(*d.foreground));
        }
    }
    w.setPalette(palette);
}

}  // namespace

FormWidgets::FormWidgets(QWidget& client)
{
    // Containers come before their members in the table.
    for (const ControlDesign& d : formDesign()) {
        QWidget* parent = d.container == windowContainer ? &client : widget(Control{d.container});
        QWidget* w = makeWidget(d, parent);
        if (!w) continue;
        applyLook(d, *w);
        add(d.control, w);
    }
    stackControls();
    orderTabs();
    if (WindowAccessibility* a11y = windowAccessibility()) a11y->widgetsMade(*this);
    // The lists read as inputs, not as disabled boxes.
    for (ListRef list : {ctl::cboPaymentDays, ctl::cboExporter, ctl::cboImporter}) {
        if (auto* combo = qobject_cast<QComboBox*>(widget(list))) showAsField(*combo);
    }
}

void FormWidgets::add(Control c, QWidget* w)
{
    w->setObjectName(QString::fromStdString(objectName(c)));
    widgets_[c] = w;
    controls_.insert(w, c);
}

QWidget* FormWidgets::widget(Control c) const
{
    auto it = widgets_.find(c);
    return it == widgets_.end() ? nullptr : it->second;
}

std::optional<Control> FormWidgets::controlOf(const QObject* widget) const
{
    auto it = controls_.find(widget);
    if (it == controls_.end()) return std::nullopt;
    return *it;
}

// The table lists each container's controls from front to back, so raising
// them from the back leaves the first row in front: first the drawings,
// then the controls over them. The rectangle goes behind every label it
// surrounds, whatever its row.
void FormWidgets::stackControls()
{
    const auto rows = formDesign();
    for (const ControlDesign& d : rows) {
        if (d.kind == ControlKind::Rectangle) widget(d.control)->lower();
    }
    for (bool drawings : {true, false}) {
        for (const ControlDesign& d : rows | std::views::reverse) {
            if (d.kind == ControlKind::Rectangle || isDrawing(d.kind) != drawings) continue;
            widget(d.control)->raise();
        }
    }
}

// Qt skips hidden, disabled and click-only widgets on Tab and wraps at the
// ends by itself; it only needs the order.
void FormWidgets::orderTabs()
{
    std::vector<const ControlDesign*> focusable;
    for (const ControlDesign& d : formDesign()) {
        if (canTakeFocus(d.kind)) focusable.push_back(&d);
    }
    std::ranges::sort(focusable, {}, &ControlDesign::tabIndex);
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(widget(focusable[i - 1]->control), widget(focusable[i]->control));
    }
}

}  // namespace cambrel
