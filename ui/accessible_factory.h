// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The accessible interfaces Cambrel gives its widgets, installed as a
// factory in front of Qt's: every line edit of every window and the lists
// marked below (accessible_inputs.h), a panel of read-only lines, the
// drawings, the announcer (announcer.h), and the widgets of a panel that is
// only ever drawn on paper. Every other widget keeps Qt's interface.

class QComboBox;
class QLabel;
class QWidget;

namespace cambrel {

// Once per program; later calls do nothing.
void installAccessibleInterfaces();

// Marks a widget for the factory, before a screen reader first asks for it:
//   a list          reads its item as its text and selection, and reports a
//                   new item as text that came in, selected
//   a drawing       (a line, the outline rectangle, an empty bordered box)
//                   says nothing and is left out of what a reader reads
//   read-only lines a label of several lines read as one read-only text,
//                   its lines one after the other
//   paper           a widget that is only painted (an answer key's panel):
//                   it and everything in it send a screen reader nothing;
//                   mark it before its children are made
void markAsFormList(QComboBox& list);
void markAsDrawing(QWidget& drawing);
void markAsReadOnlyLines(QLabel& lines);
void markAsPaper(QWidget& paper);

// Marks every list of a window as a list, as the main window's are: for a
// window built in code, once its widgets exist.
void makeListsReadable(QWidget& window);

}  // namespace cambrel
