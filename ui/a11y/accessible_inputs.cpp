// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "accessible_inputs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace cambrel {
namespace {

// Where the character at `offset` of `line` is drawn across `field` (widget
// coordinates), laid out with the widget's font and the given alignment; in
// screen coordinates, as a screen reader asks. Its box starts at the top of
// the field as Qt's own boxes do, so that a reader that groups the window
// into lines keeps a box on the line of the label beside it.
QRect characterBox(const QWidget& w, const QRect& field, Qt::Alignment alignment, const QString& line,
                   int offset)
{
    if (offset < 0 || offset >= line.size()) return {};
    const QFontMetrics metrics(w.font());
    const int width = metrics.horizontalAdvance(line);
    int left = field.left();
    if (alignment & Qt::AlignRight) left = field.right() - width;
    if (alignment & Qt::AlignHCenter) left = field.left() + (field.width() - width) / 2;
    const int x = left + metrics.horizontalAdvance(line.left(offset));
    const QRect box(x, field.top(), metrics.horizontalAdvance(line.at(offset)), metrics.height());
    return QRect(w.mapToGlobal(box.topLeft()), box.size());
}

int offsetAt(const QWidget& w, const QRect& field, Qt::Alignment alignment, const QString& line,
             const QPoint& screenPoint)
{
    const QPoint point = w.mapFromGlobal(screenPoint);
    for (int i = 0; i < line.size(); ++i) {
        const QRect box = characterBox(w, field, alignment, line, i);
        if (QRect(w.mapFromGlobal(box.topLeft()), box.size()).contains(point)) return i;
    }
    return -1;
}

QRect textField(const QLineEdit& box)
{
    const QMargins margins = box.textMargins();
    // Beside the frame and the small inner margin Qt's line edit keeps.
    return box.rect().adjusted(3 + margins.left(), margins.top(), -3 - margins.right(), -margins.bottom());
}

QRect textField(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
}

}  // namespace

AccessibleLine::AccessibleLine(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

void* AccessibleLine::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLine::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) return lineText();
    return QAccessibleWidget::text(t);
}

AccessibleTextBox::AccessibleTextBox(QLineEdit* box) : AccessibleLine(box, QAccessible::EditableText) {}

QLineEdit* AccessibleTextBox::box() const
{
    return static_cast<QLineEdit*>(widget());
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (box()->isReadOnly()) {
        s.readOnly = true;
    } else {
        s.editable = true;
    }
    s.selectableText = true;
    return s;
}

QString AccessibleTextBox::lineText() const
{
    // A box that hides what is typed is read as it is drawn.
    return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText()) return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int AccessibleTextBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) return;
    box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QRect AccessibleTextBox::characterRect(int offset) const
{
    return characterBox(*box(), textField(*box()), box()->alignment(), lineText(), offset);
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const
{
    return offsetAt(*box(), textField(*box()), box()->alignment(), lineText(), point);
}

AccessibleList::AccessibleList(QComboBox* list) : AccessibleFixedLine(list, QAccessible::ComboBox) {}

QComboBox* AccessibleList::list() const
{
    return static_cast<QComboBox*>(widget());
}

QString AccessibleList::text(QAccessible::Text t) const
{
    // As Qt names a combo box: by its current item, unless named otherwise.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return list()->currentText();
    return AccessibleFixedLine::text(t);
}

QAccessible::State AccessibleList::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    const bool open = list()->view() && list()->view()->isVisible();
    s.expanded = open;
    s.collapsed = !open;
    return s;
}

int AccessibleList::childCount() const
{
    return list()->view() ? 1 : 0;
}

QAccessibleInterface* AccessibleList::child(int index) const
{
    if (index != 0 || !list()->view()) return nullptr;
    return QAccessible::queryAccessibleInterface(list()->view());
}

int AccessibleList::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
}

QString AccessibleList::lineText() const
{
    return list()->currentText();
}

void AccessibleList::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    // The chosen item is the list's one selection.
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

int AccessibleList::selectionCount() const
{
    return characterCount() > 0 ? 1 : 0;
}

QRect AccessibleList::characterRect(int offset) const
{
    return characterBox(*list(), textField(*list()), Qt::AlignLeft, list()->currentText(), offset);
}

int AccessibleList::offsetAtPoint(const QPoint& point) const
{
    return offsetAt(*list(), textField(*list()), Qt::AlignLeft, list()->currentText(), point);
}

AccessibleReadOnlyLines::AccessibleReadOnlyLines(QLabel* label)
    : AccessibleFixedLine(label, QAccessible::EditableText)
{
}

QLabel* AccessibleReadOnlyLines::label() const
{
    return static_cast<QLabel*>(widget());
}

QAccessible::State AccessibleReadOnlyLines::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = false;
    s.selectableText = true;
    return s;
}

QString AccessibleReadOnlyLines::lineText() const
{
    return label()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

QRect AccessibleReadOnlyLines::characterRect(int offset) const
{
    // Read as one line, the whole panel is where each of its characters is.
    if (offset < 0 || offset >= characterCount()) return {};
    return QRect(label()->mapToGlobal(QPoint(0, 0)), label()->size());
}

}  // namespace cambrel
