// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A single-line text box. The typing limit applies to typed characters
// only (the event driver keeps it): a text the program assigns is always
// shown whole, which QLineEdit::setMaxLength would cut.
//
// Text that arrives without typing obeys the same rules as typed text:
//
//   Shift+Insert (any paste key), the context menu's Paste, a middle-click
//   selection paste, drag and drop, what an input method commits
//       -> receive(text) -> the arrival filter (the key rules) -> one edit
//
// The arrival filter is given the box's text without the selection that
// the arriving text replaces, and returns the characters the key rules and
// the typing limit take (EventDriver::arrivingText). They go into the box
// in one edit that replaces the selection, so the box reports one change,
// made on the whole result; when no character is taken the box, its
// selection included, stays as it was. One undo takes the edit back.
//
// Whether the box takes a drop is the drop rule's to say (the event
// driver's: only the box being edited).
//
// Ctrl+V is not a paste key here: it types control character 22, which the
// key rules refuse. A locked (read-only) box takes nothing.

#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace cambrel {

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    // Given the text the box keeps and the arriving text, returns what of
    // it the box takes.
    using ArrivalFilter = std::function<QString(const QString& kept, const QString& arriving)>;

    explicit TextBox(QWidget* parent);

    // Without a filter no arriving character is taken.
    void setArrivalFilter(ArrivalFilter filter);
    // Without a rule the box takes no drop.
    void setDropRule(std::function<bool()> takesDrops);

    // Text that arrives without typing, at the cursor, replacing the
    // selection, through the filter.
    void receive(const QString& arriving);

protected:
    // A read-only QLineEdit draws no caret; a locked box still shows one
    // while it has the focus, so the student sees where a selection starts.
    void paintEvent(QPaintEvent* event) override;

    // The ways QLineEdit would insert text past the key rules, each led
    // through receive() instead.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    bool takesDrops() const;

    ArrivalFilter filter_;
    std::function<bool()> dropRule_;
};

}  // namespace cambrel
