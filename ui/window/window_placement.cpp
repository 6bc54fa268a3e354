// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace cambrel {
namespace {

// An empty rectangle has to count as 0 before the product is taken, since a negative width times a
// negative height would come out positive. The product is made in 64 bits.
qint64 area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Adds up the overlap with each taken frame separately, so a spot under two of them counts twice.
// 0 means that the frame touches none; larger sums only rank the candidates.
qint64 covered(const QRect& frame, const std::vector<QRect>& taken)
{
    qint64 sum = 0;
    for (const QRect& other : taken) sum += area(frame.intersected(other));
    return sum;
}

// The frame on one side of `next`, as large as wanted but no larger than
// the room on that side allows, moved inside the screen.
QRect onSide(WindowSide side, const QRect& next, QSize wanted, QSize smallest, const QRect& screen,
             bool shrink)
{
    // With both bounds equal, the clamps below can return only the wanted size, whatever the room.
    if (!shrink) smallest = wanted;
    QRect frame;
    switch (side) {
        case WindowSide::right: {
            // QRect::right() is the last pixel inside, hence the + 1. With a screen 1920 wide from
            // 0 and next.right() at 999, the room is 1920 - 1008 = 912: a window wanting 1000 and
            // allowing 600 becomes 912 wide, at 1008.
            const int room = screen.right() + 1 - (next.right() + 1 + windowGap);
            frame = QRect(next.right() + 1 + windowGap, next.top(),
                          std::clamp(room, smallest.width(), wanted.width()), wanted.height());
            break;
        }
        case WindowSide::left: {
            // The width comes first because the left edge is counted back from it, which keeps the
            // gap to next. With next.left() at 700 and the screen at 0, the room is 692.
            const int room = next.left() - windowGap - screen.left();
            const int width = std::clamp(room, smallest.width(), wanted.width());
            frame = QRect(next.left() - windowGap - width, next.top(), width, wanted.height());
            break;
        }
        case WindowSide::below: {
            const int room = screen.bottom() + 1 - (next.bottom() + 1 + windowGap);
            frame = QRect(next.left(), next.bottom() + 1 + windowGap, wanted.width(),
                          std::clamp(room, smallest.height(), wanted.height()));
            break;
        }
        case WindowSide::above: {
            const int room = next.top() - windowGap - screen.top();
            const int height = std::clamp(room, smallest.height(), wanted.height());
            frame = QRect(next.left(), next.top() - windowGap - height, wanted.width(), height);
            break;
        }
    }
    // Shorter or narrower to fit the screen, never below the smallest size.
    frame.setWidth(std::max(smallest.width(), std::min(frame.width(), screen.width())));
    frame.setHeight(std::max(smallest.height(), std::min(frame.height(), screen.height())));
    // The outer max wins: a frame larger than the screen starts at the screen's left edge and
    // overhangs on the right, as it does at the bottom in the next line. Moving it inside can push
    // it over next again, which the caller finds through covered().
    frame.moveLeft(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())));
    frame.moveTop(std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
    return frame;
}

}  // namespace

QRect placeWindow(QSize wanted, QSize smallest, const WindowRoom& room, const SideOrder& order)
{
    // std::clamp in onSide() needs its lower bound to be no greater than its upper one.
    wanted = wanted.expandedTo(smallest);
    for (const QRect& next : room.taken) {
        for (WindowSide side : order) {
            const QRect frame = onSide(side, next, wanted, smallest, room.screen, true);
            // The first frame that covers nothing wins, even a shrunken one, so a later side with
            // room for the full size is not looked at.
            if (covered(frame, room.taken) == 0) return frame;
        }
    }
    // No room anywhere: the size wanted (as far as the screen allows), where
    // it covers the least.
    std::optional<QRect> best;
    qint64 leastCovered = 0;
    const QSize fitting = wanted.boundedTo(room.screen.size()).expandedTo(smallest);
    for (const QRect& next : room.taken) {
        for (WindowSide side : order) {
            const QRect frame = onSide(side, next, fitting, fitting, room.screen, false);
            const qint64 cover = covered(frame, room.taken);
            // The strict comparison keeps the earlier candidate on a tie, so the order of the
            // taken frames and of the sides still decides.
            if (!best || cover < leastCovered) {
                best = frame;
                leastCovered = cover;
            }
        }
    }
    // Without taken frames neither loop finds a candidate, and the window is centred on the
    // screen.
    if (best) return *best;
    QRect frame(room.screen.topLeft(), wanted.boundedTo(room.screen.size()).expandedTo(smallest));
    frame.moveCenter(room.screen.center());
    return frame;
}

void placeBeside(QWidget& window, QSize wanted, const std::vector<const QWidget*>& others,
                 const SideOrder& order)
{
    WindowRoom room;
    const QScreen* screen = others.empty() ? window.screen() : others.front()->screen();
    room.screen = screen ? screen->availableGeometry() : QRect(0, 0, 4096, 4096);
    for (const QWidget* other : others) {
        if (other && other->isVisible()) room.taken.push_back(other->frameGeometry());
    }
    // The frame the window manager adds, as far as it is known yet.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    // placeWindow() reckons in frame sizes, so the frame is added here and taken off again before
    // the resize. A widget without a layout may hint at an invalid size of -1 by -1, which
    // expandedTo() raises to the minimum size.
    const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize()) + frame;
    const QRect placed = placeWindow(wanted + frame, smallest, room, order);
    // resize() takes the size without the window manager's frame, while move() places the corner
    // with it.
    window.resize(placed.size() - frame);
    window.move(placed.topLeft());
}

}  // namespace cambrel
