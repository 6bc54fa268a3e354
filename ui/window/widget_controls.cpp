// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "widget_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/form_design.h"
#include "qt_bridge/qt_text.h"
#include "ui/window/caption_label.h"
#include "ui/window/form_widgets.h"
#include "ui/window/window_accessibility.h"

namespace cambrel {
namespace {

// Captions keep the program's carriage-return and line-feed pairs; the
// widgets break lines at "\n".
QString displayed(std::string_view caption)
{
    return qs(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Buttons and frames would take "&" as an access key; the form has none.
QString withoutAccessKeys(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

WidgetControls::WidgetControls(const FormWidgets& widgets) : widgets_(widgets), panelFit_(widgets)
{
    for (const ControlDesign& d : formDesign()) {
        sorted_[d.control] = d.sorted;
        setCaption(d.control, d.caption);
        setShown(d.control, d.shown);
    }
}

template <class W>
W* WidgetControls::as(Control c) const
{
    return qobject_cast<W*>(widgets_.widget(c));
}

std::string WidgetControls::caption(Control c) const
{
    auto it = captions_.find(c);
    return it == captions_.end() ? std::string() : it->second;
}

void WidgetControls::setCaption(Control c, std::string_view caption)
{
    QWidget* w = widgets_.widget(c);
    if (!w) return;
    captions_[c] = std::string(caption);
    if (auto* label = qobject_cast<CaptionLabel*>(w)) {
        label->showCaption(displayed(caption));
        refitPanel(c);
        if (WindowAccessibility* a11y = windowAccessibility()) a11y->captionChanged(widgets_, c);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(withoutAccessKeys(displayed(caption)));
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        frame->setTitle(withoutAccessKeys(displayed(caption)));
    }
}

bool WidgetControls::isShown(Control c) const
{
    auto it = shown_.find(c);
    return it != shown_.end() && it->second;
}

void WidgetControls::setShown(Control c, bool shown)
{
    QWidget* w = widgets_.widget(c);
    if (!w) return;
    shown_[c] = shown;
    w->setVisible(shown);
    refitPanel(c);
}

// Only the panel's own captions and shown settings move its figures.
void WidgetControls::refitPanel(Control changed)
{
    if (changed == ctl::fraSolution || designOf(changed).container == ControlId::fraSolution)
        panelFit_.refit();
}

std::string WidgetControls::text(TextBoxRef box) const
{
    auto* edit = as<QLineEdit>(box);
    return edit ? edit->text().toStdString() : std::string();
}

std::string WidgetControls::selectedText(TextBoxRef box) const
{
    auto* edit = as<QLineEdit>(box);
    return edit ? edit->selectedText().toStdString() : std::string();
}

void WidgetControls::setText(TextBoxRef box, std::string_view text)
{
    // QLineEdit emits textChanged inside setText, and only on a real change.
    if (auto* edit = as<QLineEdit>(box)) edit->setText(qs(text));
}

void WidgetControls::addListItem(ListRef list, std::string_view item)
{
    auto* combo = as<QComboBox>(list);
    if (!combo) return;
    // QComboBox makes the first item of an empty list current and reports
    // it; a list of the form stays unselected until the program selects.
    const QSignalBlocker quiet(combo);
    const int current = combo->currentIndex();
    int at = combo->count();
    if (sorted_[list]) {
        const std::string name(item);
        at = 0;
        while (at < combo->count() && !(name < combo->itemText(at).toStdString())) ++at;
    }
    combo->insertItem(at, qs(item));
    if (current == -1) combo->setCurrentIndex(-1);
}

int WidgetControls::listIndex(ListRef list) const
{
    auto* combo = as<QComboBox>(list);
    return combo ? combo->currentIndex() : -1;
}

void WidgetControls::setListIndex(ListRef list, int index)
{
    auto* combo = as<QComboBox>(list);
    if (!combo || index < -1 || index >= combo->count()) return;
    // Emits currentIndexChanged, and so the Click handler, on a real change.
    combo->setCurrentIndex(index);
}

std::string WidgetControls::listText(ListRef list) const
{
    auto* combo = as<QComboBox>(list);
    return combo ? combo->currentText().toStdString() : std::string();
}

void WidgetControls::setEnabled(ButtonRef button, bool enabled)
{
    if (QWidget* w = widgets_.widget(button)) w->setEnabled(enabled);
}

bool WidgetControls::isSelected(OptionRef option) const
{
    auto* button = as<QAbstractButton>(option);
    return button && button->isChecked();
}

void WidgetControls::selectOption(OptionRef option)
{
    // The group is exclusive; toggled(true) reports the Click.
    if (auto* button = as<QAbstractButton>(option)) button->setChecked(true);
}

void WidgetControls::setFocus(Control c)
{
    if (QWidget* w = widgets_.widget(c)) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace cambrel
