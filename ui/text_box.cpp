// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "text_box.h"

#include <QPainter>
#include <QStyle>

namespace cambrel {

// Answers whether typed text still fits, leaving the refusal to the caller, and paints a caret on
// top of the base drawing of a locked box.
TextBox::TextBox(int typingLimit, QWidget* parent) : QLineEdit(parent), typingLimit_(typingLimit) {}

bool TextBox::hasRoomFor(const QString& typed) const
{
    if (typingLimit_ <= 0) return true;
    // With limit 5, text "1234" and "23" selected, typing "789" gives 4 - 2 + 3 = 5 and still
    // fits.
    return text().size() - selectedText().size() + typed.size() <= typingLimit_;
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!isReadOnly() || !hasFocus() || hasSelectedText()) return;
    QPainter painter(this);
    const QRect caret = cursorRect();
    const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    painter.fillRect(QRect(caret.center().x(), caret.top(), width, caret.height()),
                     palette().color(QPalette::Text));
}

}  // namespace cambrel
