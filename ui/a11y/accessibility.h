// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader finds in the window, beyond what Qt gives by itself
// (buttons and option buttons are named by their captions, labels by their
// text).
//
// Inputs are named the Qt way: each input is the buddy of the label that
// captions it, so Qt names the input after the label's text and renames it
// whenever the label's caption changes (a mode or a country choice). A
// label's own text stays what is read for it: no label gets an accessible
// name of its own.
//
// The solution panel draws arithmetic on paper; read in the order of its
// widgets it makes no sense. Each equation row and the answer block
// therefore carries a sentence as the accessible description of its result
// label: «500,000 times 0.5 Pounds per US$ equals 250,000 Pounds».

#include <QString>
#include <QStringList>

#include "core/control_id.h"

namespace cambrel {

class FormWidgets;

// Makes every input the buddy of its caption label, and gives the two
// deposit-rate boxes the heading above them as their description and the
// payment-days list the due date that follows from it («due 7/24/97»).
// Has the lists report a new item, and marks the drawings for the
// interfaces of accessible_factory.h. Call once, after the widgets exist.
void labelInputs(const FormWidgets& widgets);

// After the caption of `changed` was set: tells a running screen reader
// that the input it captions has a new name (Qt reports only the label's
// own change); when it is the unit beside a box, describes the box by that
// unit («Pounds per US$»); when it belongs to an equation row or the answer
// block of the solution panel, rewrites that sentence. Cheap for other
// controls.
void afterCaptionChange(const FormWidgets& widgets, Control changed);

// The sentences of the solution panel's rows and answer block that are on
// view, top to bottom.
QStringList shownSolutionSentences(const FormWidgets& widgets);

// A unit as it is said: «Pounds/ US$» -> «Pounds per US$».
QString spokenUnit(const QString& unit);

// The words of the panel's operator signs, "X" -> "times", "=" -> "equals",
// "+" -> "plus", "-" -> "minus"; any other sign as it stands.
QString spokenOperator(const QString& sign);

// One equation row as a sentence: operand, operator, the fraction read as
// "numerator per denominator" (a unit such as «US$») or "numerator divided
// by denominator" (a number such as «360/ 90»), operator, result.
QString rowSentence(const QString& operand, const QString& times, const QString& numerator,
                    const QString& denominator, const QString& equals, const QString& result);

// The answer block as a sentence: «250,000 Pounds plus 3125 Pounds equals
// 253,125 Pounds».
QString answerSentence(const QString& top, const QString& topUnit, const QString& sign, const QString& bottom,
                       const QString& bottomUnit, const QString& answer);

}  // namespace cambrel
