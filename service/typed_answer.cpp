// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "typed_answer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "core/numbers.h"
#include "core/scenario.h"

namespace cambrel {
namespace {

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The currency of a word of the table, one or many ("Pound", "pounds",
// "US$s"), as its plural: "Pounds"; nothing for any other word.
std::optional<std::string> currencyOfWord(std::string_view word)
{
    for (const CountryRow& row : countryTable) {
        const std::string plural = pluralOf(row.currency).substr(1);
        if (sameLetters(word, row.currency) || sameLetters(word, plural)) return plural;
    }
    return std::nullopt;
}

// The digits of the whole part: plain ("253125") or grouped by threes from
// the right ("253,125", "1,000,000"); commas elsewhere are refused.
bool isWholePart(std::string_view whole)
{
    if (whole.find(',') == std::string_view::npos) return std::all_of(whole.begin(), whole.end(), isDigit);
    const std::size_t lead = whole.find(',');
    if (lead == 0 || lead > 3) return false;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        const bool commaPlace = at >= lead && (at - lead) % 4 == 0;
        if (commaPlace ? whole[at] != ',' : !isDigit(whole[at])) return false;
    }
    return (whole.size() - lead) % 4 == 0;
}

}  // namespace

std::variant<TypedAnswer, std::string_view> readTypedAnswer(std::string_view typed)
{
    const std::string_view text = trimmed(typed);
    if (text.empty()) return typeAnswerFirstText;

    // The number runs to the first character that cannot belong to it.
    std::size_t end = 0;
    if (text[end] == '-') ++end;
    while (end < text.size() && (isDigit(text[end]) || text[end] == ',' || text[end] == '.')) ++end;
    const std::string_view number = text.substr(0, end);
    const std::string_view unit = trimmed(text.substr(end));
    TypedAnswer answer;
    answer.percent = unit == "%";
    if (!unit.empty() && !answer.percent) {
        auto currency = currencyOfWord(unit);
        if (!currency) return writeAsDigitsText;
        answer.currency = std::move(*currency);
    }

    const std::string_view unsignedPart = number.substr(number.starts_with('-') ? 1 : 0);
    const std::size_t point = unsignedPart.find('.');
    const std::string_view whole = unsignedPart.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : unsignedPart.substr(point + 1);
    const bool hasDigit = std::any_of(unsignedPart.begin(), unsignedPart.end(), isDigit);
    if (!hasDigit || !isWholePart(whole) || !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return writeAsDigitsText;

    std::string plain(number);
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    const std::optional<double> value = readDouble(plain);
    if (!value) return writeAsDigitsText;
    answer.value = *value == 0 ? 0.0 : *value;  // never a negative zero
    return answer;
}

}  // namespace cambrel
