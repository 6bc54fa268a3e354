// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "exercise_sheet.h"

#include <charconv>
#include <random>

#include "core/due_date.h"
#include "service/generator.h"

namespace cambrel {
namespace {

// Strips spaces only, not tabs or line ends. The result is a view into the caller's text and lives
// no longer than that.
std::string_view trimmedBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

template <class Number>
std::optional<Number> readDigits(std::string_view text)
{
    text = trimmedBlanks(text);
    // from_chars would accept a leading minus for a signed type, so the first character must be a
    // digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12a" and "1.5" are refused. A value too large for
    // Number comes back as an error as well, not wrapped: 18446744073709551616 is no seed.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Where the number of a caption starts and ends: an optional "-", then
// digits, "," and ".".
std::pair<std::size_t, std::size_t> numberSpan(std::string_view caption)
{
    std::size_t at = caption.find_first_not_of(' ');
    // A blank caption gives an empty span at its end, which leaves both the number and the unit
    // empty.
    if (at == std::string_view::npos) return {caption.size(), caption.size()};
    const std::size_t start = at;
    if (caption[at] == '-') ++at;
    // For "-3,676 US$s" the span is 0 to 6. A caption without a number stops at once and gives an
    // empty span, or one holding just the minus.
    while (at < caption.size() &&
           ((caption[at] >= '0' && caption[at] <= '9') || caption[at] == ',' || caption[at] == '.')) {
        ++at;
    }
    return {start, at};
}

}  // namespace

std::optional<int> readSheetCount(std::string_view text)
{
    const auto count = readDigits<int>(text);
    // A count out of range is refused, not clamped: 0 and 501 both give nothing.
    if (!count || *count < minSheetCount || *count > maxSheetCount) return std::nullopt;
    return count;
}

std::optional<std::uint64_t> readSeed(std::string_view text)
{
    return readDigits<std::uint64_t>(text);
}

std::optional<SheetMode> readSheetMode(std::string_view text)
{
    // Two levels of empty: an empty result means the text was not understood, while a SheetMode
    // with no mode inside means both. The match is exact, without trimming blanks.
    if (text == "both") return SheetMode{};
    if (const auto mode = modeFromName(text)) return SheetMode{*mode};
    return std::nullopt;
}

std::string_view sheetModeName(std::optional<Mode> mode)
{
    return mode ? modeName(*mode) : "both";
}

std::uint64_t freshSeed()
{
    std::random_device source;
    std::uniform_int_distribution<std::uint64_t> pick(1, 999'999'999);
    return pick(source);
}

std::vector<Scenario> sheetScenarios(const SheetSetup& setup)
{
    return generateScenarios(setup.seed, setup.count, setup.mode);
}

CalendarDate solvingDate(const Scenario& scenario)
{
    // Generated dates are always dates; the fixed day only guards the rule.
    return readDate(scenario.date).value_or(CalendarDate{1997, 4, 24});
}

std::variant<SheetExercise, EntryError> sheetExercise(const Scenario& scenario, int number)
{
    auto solved = solve(scenario, solvingDate(scenario));
    if (auto* error = std::get_if<EntryError>(&solved)) return *error;
    // The solution is moved out of solved, while the scenario is copied. The number is taken as
    // the caller gives it.
    return SheetExercise{number, scenario, std::move(std::get<Solution>(solved))};
}

std::string_view modeLabel(Mode mode)
{
    return modeRow(mode).heading;
}

std::string shownNumber(std::string_view caption)
{
    const auto [start, end] = numberSpan(caption);
    std::string number;
    for (std::size_t i = start; i < end; ++i) {
        if (caption[i] != ',') number += caption[i];
    }
    // A number that rounded to nothing shows no digits at all.
    if (number.find_first_of("0123456789") == std::string::npos) return "0";
    // At least one digit is present by now, so front() has a character to read. ".50" becomes
    // "0.50", and the next line turns "-.50" into "-0.50".
    if (number.front() == '.') number.insert(0, "0");
    if (number.starts_with("-.")) number.insert(1, "0");
    return number;
}

bool isPercent(std::string_view caption)
{
    // The unit must be exactly the sign: "9.09%" counts, a caption with further words after it
    // does not.
    return shownUnit(caption) == "%";
}

std::string shownUnit(std::string_view caption)
{
    // The span's end is at most the caption's size, so substr cannot throw; with nothing after the
    // number the unit is "".
    return std::string(trimmedBlanks(caption.substr(numberSpan(caption).second)));
}

std::string answerTitle(std::string_view what)
{
    // "netCost" -> "Net cost".
    std::string title;
    for (char ch : what) {
        if (ch >= 'A' && ch <= 'Z') {
            title += ' ';
            title += static_cast<char>(ch - 'A' + 'a');
        } else {
            // title is empty only for the first character, so that one alone is raised.
            title += title.empty() && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        }
    }
    return title;
}

}  // namespace cambrel
