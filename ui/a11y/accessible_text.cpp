// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace cambrel {
namespace {

// The answer when there is no piece: -1 for both ends, which sets it apart from an empty piece at
// a real position.
QString none(int* start, int* end)
{
    *start = -1;
    *end = -1;
    return {};
}

}  // namespace

QString pieceAt(const QString& line, int offset, QAccessible::TextBoundaryType type, int* start, int* end)
{
    const int length = static_cast<int>(line.size());
    // The offset just behind the last character is accepted, since a cursor can stand there.
    if (offset < 0 || offset > length) return none(start, end);
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
        type == QAccessible::NoBoundary) {
        *start = 0;
        *end = length;
        return line;
    }
    // Nothing follows the last character, so the piece is empty but keeps its place;
    // textBeforeOffset relies on that start to step back to the last piece.
    if (offset == length) {
        *start = length;
        *end = length;
        return {};
    }
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    if (type == QAccessible::WordBoundary) kind = QTextBoundaryFinder::Word;
    if (type == QAccessible::SentenceBoundary) kind = QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, line);
    finder.setPosition(offset);
    // An offset already on a boundary starts its own piece; stepping back from it would take in
    // the piece before. By words in «ab cd», offset 1 gives 0 to 2, «ab», and offset 2 gives 2 to
    // 3, the space.
    const int from = finder.isAtBoundary() ? offset : static_cast<int>(finder.toPreviousBoundary());
    // The step back may have moved the finder, so it is set again before looking forward.
    finder.setPosition(offset);
    const int to = static_cast<int>(finder.toNextBoundary());
    *start = std::max(from, 0);
    *end = to < 0 ? length : to;
    return line.mid(*start, *end - *start);
}

QString LineTextInterface::text(int startOffset, int endOffset) const
{
    const QString line = lineText();
    if (endOffset < 0 || endOffset > line.size()) endOffset = static_cast<int>(line.size());
    // Comes after the end is settled, as clamp needs a lower bound no greater than the upper. In
    // «500000», 4 to -1 gives «00», and 5 to 2 gives nothing.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return line.mid(startOffset, endOffset - startOffset);
}

int LineTextInterface::characterCount() const
{
    return static_cast<int>(lineText().size());
}

QString LineTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                        int* endOffset) const
{
    return pieceAt(lineText(), offset, type, startOffset, endOffset);
}

QString LineTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                            int* endOffset) const
{
    const QString line = lineText();
    int start = 0;
    int end = 0;
    pieceAt(line, offset, type, &start, &end);
    // Covers both the first piece (0) and an offset outside the line (-1).
    if (start <= 0) return none(startOffset, endOffset);
    return pieceAt(line, start - 1, type, startOffset, endOffset);
}

QString LineTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                           int* endOffset) const
{
    const QString line = lineText();
    int start = 0;
    int end = 0;
    pieceAt(line, offset, type, &start, &end);
    // The end is exclusive, so it is also the offset of the next piece's first character, unless
    // the line stops there.
    if (end < 0 || end >= line.size() || end == start) return none(startOffset, endOffset);
    return pieceAt(line, end, type, startOffset, endOffset);
}

QString LineTextInterface::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run over the whole line, whatever the offset asked for.
    const int length = characterCount();
    if (offset < 0 || offset > length) return none(startOffset, endOffset);
    *startOffset = 0;
    *endOffset = length;
    // Empty means default attributes; the run is told by the offsets, 0 to 6 for «500000».
    return {};
}

}  // namespace cambrel
