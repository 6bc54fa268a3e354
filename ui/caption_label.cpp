// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "caption_label.h"

namespace cambrel {

CaptionLabel::CaptionLabel(const QRect& designRect, bool autoSize, bool rightAligned, QWidget* parent)
    : QLabel(parent),
      autoSize_(autoSize),
      rightAligned_(rightAligned),
      rightEdge_(designRect.x() + designRect.width())
{
    // Captions are shown as typed: no rich text, no access keys.
    setTextFormat(Qt::PlainText);
    setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    setWordWrap(!autoSize);
    setGeometry(designRect);
}

void CaptionLabel::showCaption(const QString& text)
{
    setText(text);
    if (autoSize_) fitToText();
}

void CaptionLabel::fitToText()
{
    const QSize fit = sizeHint();
    const int left = rightAligned_ ? rightEdge_ - fit.width() : x();
    setGeometry(left, y(), fit.width(), fit.height());
}

}  // namespace cambrel
