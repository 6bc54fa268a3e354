// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The reading half of a screen reader's text interface, over one line of
// text: characters, words, sentences and the whole line at an offset, and
// the text attributes.
//
// The attributes are why it exists. Qt 6.4's own line-edit interface
// answers every attribute query with an empty run, and Orca 43 builds the
// line it speaks from those runs: it then drops the last character
// ("Sale Price: 50000" for 500000). Here the whole line is one run of
// default attributes.

#include <QAccessibleTextInterface>
#include <QString>

namespace cambrel {

class LineTextInterface : public QAccessibleTextInterface {
public:
    // The whole line as the student sees it.
    virtual QString lineText() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    void scrollToSubstring(int, int) override {}
};

// The piece of `line` of the given boundary type that holds `offset`, with
// its start and end; a line boundary (or none) is the whole line. An offset
// outside the line gives an empty piece at -1.
QString pieceAt(const QString& line, int offset, QAccessible::TextBoundaryType type, int* start, int* end);

}  // namespace cambrel
