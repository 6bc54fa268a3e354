// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The accessible interfaces Cambrel gives its widgets, installed as a
// factory in front of Qt's: every line edit and every list (a combo box
// that takes no typing) of every window (accessible_inputs.h), a panel of
// read-only lines, the drawings (also a graphics view's surface), the
// announcer (announcer.h), and the widgets of a panel that is only ever
// drawn on paper. Every other widget keeps Qt's interface.
//
// Qt keeps the first interface it made for a widget: a mark is set before a
// screen reader can ask, best in the widget's own constructor.

class QComboBox;
class QLabel;
class QWidget;

namespace cambrel {

// Once per program; later calls do nothing.
void installAccessibleInterfaces();

// A list tells a new item as text that came in, selected: a reader says
// such text, and the item is the list's selection. Once per list.
void reportNewItems(QComboBox& list);

// Marks a widget for the factory:
//   a drawing       (a line, the outline rectangle, an empty bordered box)
//                   says nothing and is left out of what a reader reads
//   read-only lines a label of several lines read as one read-only text,
//                   its lines one after the other
//   paper           a widget that is only painted (an answer key's panel):
//                   it and everything in it send a screen reader nothing;
//                   mark it before its children are made
void markAsDrawing(QWidget& drawing);
void markAsReadOnlyLines(QLabel& lines);
void markAsPaper(QWidget& paper);

}  // namespace cambrel
