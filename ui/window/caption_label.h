// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A label of the form: plain text, top-aligned, either wrapping inside its
// fixed box or sizing itself to its caption.

#include <QLabel>
#include <QRect>

namespace cambrel {

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QRect& designRect, bool autoSize, bool rightAligned, QWidget* parent);

    // Shows a caption whose line breaks are already "\n". An auto-size label
    // then fits its box to the text: a left-aligned one keeps its left edge,
    // a right-aligned one its right edge, so that the operands of the
    // solution panel stay lined up on the right whatever their width.
    void showCaption(const QString& text);

    bool isAutoSize() const { return autoSize_; }

    // An auto-size label drawn in its face at scale times its own size
    // (1 for its own size): where its box would lie, and drawing it so.
    // The box keeps the label's alignment (its left edge, or its right edge
    // when right-aligned) and its baseline, so that a smaller figure still
    // stands on its row.
    QRect boxAtScale(qreal scale) const;
    void drawAtScale(qreal scale);
    qreal scale() const { return scale_; }

private:
    void fitToText();
    QFont fontAtScale(qreal scale) const;

    bool autoSize_;
    bool rightAligned_;
    int rightEdge_;  // x + width of the design-time box
    int designTop_;
    qreal scale_ = 1;
    QFont ownFont_;  // the label's own face and size, kept while it is drawn smaller
};

}  // namespace cambrel
