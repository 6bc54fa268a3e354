// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A set of exercises for an instructor: a count, a seed and a mode give the
// same scenarios, solved by the service, on every machine. The faces that
// write the set (student sheet, answer key, quiz, table) read it from here.
//
//   readSheetCount / readSeed / readSheetMode   what the instructor typed
//        |
//   sheetScenarios   the seeded generator
//        |
//   sheetExercise    one scenario solved, numbered from 1

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "service/exercise.h"

namespace cambrel {

inline constexpr int minSheetCount = 1;
inline constexpr int maxSheetCount = 500;

struct SheetSetup {
    int count = 10;
    std::uint64_t seed = 1;
    std::optional<Mode> mode;  // empty: traders and treasurers alternating
    friend bool operator==(const SheetSetup&, const SheetSetup&) = default;
};

// A count of exercises, 1..500, as decimal digits.
std::optional<int> readSheetCount(std::string_view text);
// A seed: a whole number 0..18446744073709551615, as decimal digits
// (blanks around it allowed, no sign, no point).
std::optional<std::uint64_t> readSeed(std::string_view text);
// The mode of a set: one mode, or both alternating.
struct SheetMode {
    std::optional<Mode> mode;  // empty: both
    friend bool operator==(const SheetMode&, const SheetMode&) = default;
};
// "traders", "treasurers" or "both"; nothing for any other text.
std::optional<SheetMode> readSheetMode(std::string_view text);
// "traders", "treasurers", "both".
std::string_view sheetModeName(std::optional<Mode> mode);

// A fresh seed from the system's random source, short enough to read out
// and type: 1..999,999,999.
std::uint64_t freshSeed();

struct SheetExercise {
    int number = 1;  // from 1
    Scenario scenario;
    Solution solution;
};

std::vector<Scenario> sheetScenarios(const SheetSetup& setup);

// The day a scenario of a set is solved on: its own date.
CalendarDate solvingDate(const Scenario& scenario);

// Solves one scenario of the set on its own date, so the answers do not
// depend on the day the set is written. Generated scenarios are well-posed;
// an error here is a fault of the generator, reported, never hidden.
std::variant<SheetExercise, EntryError> sheetExercise(const Scenario& scenario, int number);

// The label of a mode on the sheets: the caption of its option button,
// "for TRADERS", "for TREASURERS".
std::string_view modeLabel(Mode mode);

// An answer's number as the panel shows it, without grouping and unit:
// "253,125 Pounds" -> "253125", "-3,676 US$s" -> "-3676", "12,500.00 US$s"
// -> "12500.00", "9.09%" -> "9.09". A caption without a number gives "0".
std::string shownNumber(std::string_view caption);
// Whether the caption shows a percentage.
bool isPercent(std::string_view caption);
// The unit after the number: "Pounds", "US$s", "%"; "" for none.
std::string shownUnit(std::string_view caption);

// An answer's name for people: "netCost" -> "Net cost", "annualizedYield"
// -> "Annualized yield".
std::string answerTitle(std::string_view what);

}  // namespace cambrel
