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

private:
    void fitToText();

    bool autoSize_;
    bool rightAligned_;
    int rightEdge_;  // x + width of the design-time box
};

}  // namespace cambrel
