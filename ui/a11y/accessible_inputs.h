// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader reads from the form's inputs, in place of Qt's own
// interfaces for line edits and combo boxes:
//
//   text box   its whole text as one run of attributes (see accessible_text.h);
//              named by its caption label, described by its unit
//   list       its current item as its text, the item counted as selected,
//              so that a reader that asks a combo box for the text it shows
//              (Orca 43 does, having no selection interface from Qt 6.4)
//              hears it; the open list is its one child, as with Qt
//   read-only lines  a label of several lines as one read-only text, the
//              lines one after the other, so that a reader says them all
//              when the label takes the focus
//
// All three keep Qt's widget behaviour for names, descriptions, relations,
// states and actions.

#include <QAccessibleWidget>

#include "ui/a11y/accessible_text.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace cambrel {

// A widget read as one line: Qt's widget interface with the text interface
// of accessible_text.h over lineText(), which is also its value.
class AccessibleLine : public QAccessibleWidget, public LineTextInterface {
public:
    AccessibleLine(QWidget* widget, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    using LineTextInterface::text;
};

// A line a reader cannot edit: no cursor, and a selection it cannot change.
class AccessibleFixedLine : public AccessibleLine {
public:
    using AccessibleLine::AccessibleLine;

    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
};

class AccessibleTextBox : public AccessibleLine {
public:
    explicit AccessibleTextBox(QLineEdit* box);

    QAccessible::State state() const override;

    QString lineText() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

private:
    QLineEdit* box() const;
};

class AccessibleList : public AccessibleFixedLine {
public:
    explicit AccessibleList(QComboBox* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QString lineText() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    using LineTextInterface::text;

private:
    QComboBox* list() const;
};

class AccessibleReadOnlyLines : public AccessibleFixedLine {
public:
    explicit AccessibleReadOnlyLines(QLabel* label);

    QAccessible::State state() const override;

    QString lineText() const override;
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }

private:
    QLabel* label() const;
};

}  // namespace cambrel
