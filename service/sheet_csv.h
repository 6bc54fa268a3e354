// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// answers.csv of an exercise set: one row per question with the seed, the
// exercise's number, its mode, the question's letter, every input as typed
// and the answers, for spreadsheets and grade books. RFC 4180: fields
// separated by ",", lines ended by CRLF, a field holding ",", '"', CR or LF
// quoted with its '"' doubled. UTF-8, no byte-order mark.

#include <cstdint>
#include <string>
#include <string_view>

#include "service/exercise_sheet.h"

namespace cambrel {

// The field as RFC 4180 writes it.
std::string csvField(std::string_view text);

// The header line, CRLF included.
std::string csvHeader();

// The rows of one exercise's questions, each ended by CRLF. Every answer
// kind has two columns: its number as shown ("253125", "9.09" for 9.09 %)
// and its caption ("253,125 Pounds"); both are empty for a question
// without that answer.
std::string csvRows(const SheetExercise& exercise, std::uint64_t seed);

}  // namespace cambrel
