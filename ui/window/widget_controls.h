// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The control operations of the exercise code, carried out on the widgets.
//
// It behaves like MemoryControls: every control keeps its own shown setting
// (a control inside a hidden frame still reads back as shown), captions read
// back exactly as set ("\r\n" included), setText and setListIndex set off the
// widget's signals (and so the Change and Click handlers) only on a real
// change, adding list items selects nothing and runs nothing.

#include <map>
#include <string>

#include "core/controls.h"
#include "ui/window/panel_fit.h"

namespace cambrel {

class FormWidgets;

class WidgetControls : public Controls {
public:
    // Gives every widget its design-time caption and shown setting.
    explicit WidgetControls(const FormWidgets& widgets);

    std::string caption(Control c) const override;
    void setCaption(Control c, std::string_view caption) override;
    bool isShown(Control c) const override;
    void setShown(Control c, bool shown) override;
    std::string text(TextBoxRef box) const override;
    void setText(TextBoxRef box, std::string_view text) override;
    std::string selectedText(TextBoxRef box) const override;
    void addListItem(ListRef list, std::string_view item) override;
    int listIndex(ListRef list) const override;
    void setListIndex(ListRef list, int index) override;
    std::string listText(ListRef list) const override;
    void setEnabled(ButtonRef button, bool enabled) override;
    bool isSelected(OptionRef option) const override;
    void selectOption(OptionRef option) override;
    void setFocus(Control c) override;

    using Controls::caption;
    using Controls::setCaption;

private:
    template <class W>
    W* as(Control c) const;

    void refitPanel(Control changed);

    const FormWidgets& widgets_;
    PanelFit panelFit_;
    std::map<Control, std::string> captions_;
    std::map<Control, bool> shown_;
    std::map<Control, bool> sorted_;
};

}  // namespace cambrel
