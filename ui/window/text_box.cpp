// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "text_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <utility>

namespace cambrel {
TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setArrivalFilter(ArrivalFilter filter)
{
    filter_ = std::move(filter);
}

void TextBox::receive(const QString& arriving)
{
    if (isReadOnly() || arriving.isEmpty() || !filter_) return;
    QString kept = text();
    if (hasSelectedText()) kept.remove(selectionStart(), selectedText().size());
    // One edit: the selection replaced by everything taken, one change.
    const QString taken = filter_(kept, arriving);
    if (!taken.isEmpty()) insert(taken);
}

void TextBox::pasteFrom(QClipboard::Mode mode)
{
    receive(QGuiApplication::clipboard()->text(mode));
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

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // Shift+Insert and the like; Ctrl+V has been refused as a typed
    // character before it gets here.
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// QLineEdit's own menu, with its Paste entry led through the key rules and
// without the entry that inserts Unicode control characters.
void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            menu->removeAction(action);
        } else if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

// Where the desktop has a selection clipboard, QLineEdit pastes it on a
// middle-button release; here it arrives like any other paste.
void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            pasteFrom(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::setDropRule(std::function<bool()> takesDrops)
{
    dropRule_ = std::move(takesDrops);
}

bool TextBox::takesDrops() const
{
    return dropRule_ && dropRule_();
}

void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takesDrops()) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takesDrops()) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

// A dropped text is always copied, never moved: its source keeps it. It
// goes in at the drop point, as with QLineEdit.
void TextBox::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    if (!takesDrops() || dropped.isNull()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    // Hides the drop caret that dragging showed, as QLineEdit's drop does.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    receive(dropped);
}

// Nothing is composed inside a box: what an input method commits arrives
// as a paste does.
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    receive(event->commitString());
    event->accept();
}

}  // namespace cambrel
