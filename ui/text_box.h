// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A single-line text box with a typing limit that applies to typed
// characters only: a text the program assigns is always shown whole, which
// QLineEdit::setMaxLength would cut.

#include <QLineEdit>

namespace cambrel {

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    // typingLimit 0 means no limit.
    TextBox(int typingLimit, QWidget* parent);

    // Whether typing these characters keeps the text within the limit; a
    // selection that the typing replaces does not count.
    bool hasRoomFor(const QString& typed) const;

protected:
    // A read-only QLineEdit draws no caret; a locked box still shows one
    // while it has the focus, so the student sees where a selection starts.
    void paintEvent(QPaintEvent* event) override;

private:
    int typingLimit_;
};

}  // namespace cambrel
