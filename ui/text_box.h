// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A single-line text box with a typing limit that applies to typed
// characters only: a text the program assigns is always shown whole, which
// QLineEdit::setMaxLength would cut.
//
// Text that arrives without typing obeys the same rules as typed text:
//
//   Shift+Insert (any paste key), the context menu's Paste, a middle-click
//   selection paste, drag and drop, what an input method commits
//       -> receive(text) -> each character put to the key rules -> one edit
//
// receive() puts each character to the character filter in turn, with the
// box's text and selection as they stand at that point (the characters taken
// so far in place, the selection already removed), so a rule that looks at
// the text (one "." at most) sees what typing would have left. The filter
// sounds the beep for each character it refuses, as it does for a typed one.
// The typing limit is kept: once the box is full, the rest of the text is
// dropped unread, and so is anything past its first 256 characters. Control
// characters (line breaks, tabs) are layout of the pasted text, not typing:
// they are dropped without reaching the filter. The characters taken then go
// into the box in one edit that replaces the selection, so the box reports
// one change, made on the whole result; when no character is taken the box,
// its selection included, stays as it was. The undo history from before such
// an edit is not kept.
//
// Only the box being edited (its window's focus widget) takes a drop: a
// drop onto another box would change it without the student entering and
// leaving it, so its focus-loss rule would never run. The student clicks
// into a box first, then drops.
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
    // Given a character's code, returns the code the box receives, 0 when
    // the character is refused.
    using CharacterFilter = std::function<int(int code)>;

    // typingLimit 0 means no limit.
    TextBox(int typingLimit, QWidget* parent);

    // Whether typing these characters keeps the text within the limit; a
    // selection that the typing replaces does not count.
    bool hasRoomFor(const QString& typed) const;

    // Without a filter no arriving character is taken.
    void setCharacterFilter(CharacterFilter filter);

    // Text that arrives without typing, at the cursor, replacing the
    // selection, through the filter and the typing limit.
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

    int typingLimit_;
    CharacterFilter filter_;
};

}  // namespace cambrel
