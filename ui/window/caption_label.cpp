// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "caption_label.h"

namespace cambrel {

// Lays out a caption in one of two ways: a wrapping label stays in the rectangle given here, while
// an auto-size one is refitted whenever its caption or scale changes. Right-aligned refits start
// from the saved right edge, so repeated changes do not drift.
CaptionLabel::CaptionLabel(const QRect& designRect, bool autoSize, bool rightAligned, QWidget* parent)
    : QLabel(parent),
      autoSize_(autoSize),
      rightAligned_(rightAligned),
      rightEdge_(designRect.x() + designRect.width()),
      designTop_(designRect.y())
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

QFont CaptionLabel::fontAtScale(qreal scale) const
{
    // Once scaled, font() is the scaled face; starting from the saved one keeps successive scales
    // from multiplying.
    const QFont own = scale_ == 1 ? font() : ownFont_;
    if (scale == 1) return own;
    QFont scaled = own;
    scaled.setPointSizeF(QFontInfo(own).pointSizeF() * scale);
    return scaled;
}

QRect CaptionLabel::boxAtScale(qreal scale) const
{
    if (scale == scale_) return geometry();
    const QFontMetrics metrics(fontAtScale(scale));
    const QSize size =
        metrics.boundingRect(QRect(0, 0, 4000, 4000), int(alignment()) | Qt::TextExpandTabs, text()).size();
    const int left = rightAligned_ ? rightEdge_ - size.width() : x();
    // With design top 100, own ascent 12 and scaled ascent 9, the baseline is 112 and the top 103.
    const int baseline = designTop_ + QFontMetrics(fontAtScale(1)).ascent();
    return {left, baseline - metrics.ascent(), size.width(), size.height()};
}

void CaptionLabel::drawAtScale(qreal scale)
{
    if (!autoSize_ || scale == scale_) return;
    if (scale_ == 1) ownFont_ = font();
    // Must come before scale_ changes: for the current scale boxAtScale() just returns the present
    // geometry.
    const QRect box = boxAtScale(scale);
    setFont(fontAtScale(scale));
    scale_ = scale;
    const QSize fit = sizeHint();
    const int left = rightAligned_ ? rightEdge_ - fit.width() : x();
    setGeometry(left, box.y(), fit.width(), fit.height());
}

}  // namespace cambrel
