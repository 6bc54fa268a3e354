// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The set code names an exercise set on everything a student sees, in
// place of its seed: the seed makes the answer key, the code only matches a
// sheet handed in to its key. It is the start of a SHA-256 digest of the
// seed, the count and the mode, so nothing on the student's side leads back
// to the seed; the same set always has the same code.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "service/exercise_sheet.h"

namespace cambrel {

// "3F9A-C21B": eight hexadecimal digits in two groups.
QString setCode(const SheetSetup& setup);

// "Cambrel exercises, set 3F9A-C21B": the set's title and its quiz category.
QString setTitle(const SheetSetup& setup);

// The time a set's files are stamped with, so that the same set gives the
// same bytes: SOURCE_DATE_EPOCH (seconds since 1970, UTC) when it holds
// one, else the start of `day` in UTC.
QDateTime sheetTimestamp(QDate day);

// The day printed on a set written now: SOURCE_DATE_EPOCH's day in UTC when
// it holds one, else today.
QDate sheetDay();

}  // namespace cambrel
