// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The accessible interfaces Cambrel gives its own widgets, installed as a
// factory in front of Qt's: the text boxes and lists of the form
// (accessible_inputs.h), its drawings, and the announcer (announcer.h).
// Every other widget keeps Qt's interface.

class QWidget;

namespace cambrel {

// Once per program; later calls do nothing.
void installAccessibleInterfaces();

// Marks a widget of the form for the factory, before a screen reader first
// asks for it: a list of the form, or a drawing (a line, the outline
// rectangle, an empty bordered box) that says nothing and is left out of
// what a screen reader reads.
void markAsFormList(QWidget& list);
void markAsDrawing(QWidget& drawing);

}  // namespace cambrel
