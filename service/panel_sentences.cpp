// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "panel_sentences.h"

#include <algorithm>
#include <initializer_list>

#include "core/trader_run.h"

namespace cambrel {
namespace {

// The result is a view into the given text, so it must not outlive it. Text of blanks only returns
// early, because substr would throw when given npos as its start.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Pieces joined by single blanks; an empty caption leaves no gap.
std::string sentence(std::initializer_list<std::string_view> pieces)
{
    std::string words;
    for (std::string_view piece : pieces) {
        const std::string_view word = trimmed(piece);
        if (word.empty()) continue;
        if (!words.empty()) words += ' ';
        words += word;
    }
    return words;
}

// Letters of any script count: bytes beyond ASCII belong to one.
bool hasLetter(std::string_view text)
{
    // In UTF-8 a letter such as é is made of bytes from 0x80 up. Where char is signed these are
    // negative, so without the cast the last comparison would miss them.
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
    });
}

bool isShown(const QuestionSolution& q, LabelRef label)
{
    return std::find(q.shown.begin(), q.shown.end(), objectName(label)) != q.shown.end();
}

// A label without a caption gives an empty string, which sentence() then passes over.
std::string captionOf(const QuestionSolution& q, LabelRef label)
{
    const auto it = q.captions.find(objectName(label));
    return it == q.captions.end() ? std::string() : it->second;
}

}  // namespace

// Any other sign comes back trimmed but otherwise unchanged, and an empty one stays empty and
// drops out of the sentence.
std::string spokenOperator(std::string_view sign)
{
    const std::string_view s = trimmed(sign);
    if (s == "X" || s == "x") return "times";
    if (s == "=") return "equals";
    if (s == "+") return "plus";
    if (s == "-") return "minus";
    return std::string(s);
}

std::string spokenUnit(std::string_view unit)
{
    // Each slash, with the blanks round it, becomes " per "; runs of blanks
    // become one.
    std::string said;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        // For "Dollars / Pound" the blank before the slash is removed, " per " is added, and the
        // blank after the slash is skipped because the text already ends in one: "Dollars per
        // Pound".
        if (unit[i] == '/') {
            while (!said.empty() && said.back() == ' ') said.pop_back();
            said += " per ";
            continue;
        }
        const bool blank = unit[i] == ' ' || unit[i] == '\t' || unit[i] == '\r' || unit[i] == '\n';
        if (blank && (said.empty() || said.back() == ' ')) continue;
        said += blank ? ' ' : unit[i];
    }
    return std::string(trimmed(said));
}

std::string rowSentence(std::string_view operand, std::string_view times, std::string_view numerator,
                        std::string_view denominator, std::string_view equals, std::string_view result)
{
    const std::string timesWord = spokenOperator(times);
    const std::string equalsWord = spokenOperator(equals);
    // A denominator with letters is taken for a unit, one without for a number: "1.5 Dollars" over
    // "Pound" reads "1.5 Dollars per Pound", while 90 over 360 reads "90 divided by 360".
    return sentence({operand, timesWord, numerator, hasLetter(denominator) ? "per" : "divided by",
                     denominator, equalsWord, result});
}

// Each unit follows its own amount, and the word "equals" is fixed here, as no caption for that
// sign is passed in.
std::string answerSentence(std::string_view top, std::string_view topUnit, std::string_view sign,
                           std::string_view bottom, std::string_view bottomUnit, std::string_view answer)
{
    const std::string signWord = spokenOperator(sign);
    return sentence({top, topUnit, signWord, bottom, bottomUnit, "equals", answer});
}

namespace {

// The sentences of the panel with the names of their places: "Row 2" or
// "Answer".
std::vector<std::pair<std::string, std::string>> placedSentences(const QuestionSolution& q)
{
    std::vector<std::pair<std::string, std::string>> sentences;
    auto cap = [&q](LabelRef label) { return captionOf(q, label); };
    for (std::size_t i = 0; i < equationRows.size(); ++i) {
        const EquationRow& row = equationRows[i];
        // The result label decides for the whole row. The number comes from the row's place in the
        // table, so with row 2 hidden the third row is still "Row 3".
        if (!isShown(q, row.result)) continue;
        sentences.emplace_back("Row " + std::to_string(i + 1),
                               rowSentence(cap(row.operand), cap(row.times), cap(row.numerator),
                                           cap(row.denominator), cap(row.equals), cap(row.result)));
    }
    const AnswerBlock& a = answerBlock;
    if (isShown(q, a.answer)) {
        sentences.emplace_back("Answer", answerSentence(cap(a.top), cap(a.topUnit), cap(a.sign),
                                                        cap(a.bottom), cap(a.bottomUnit), cap(a.answer)));
    }
    return sentences;
}

}  // namespace

std::vector<std::string> panelSentences(const QuestionSolution& q)
{
    std::vector<std::string> sentences;
    // The pairs belong to a temporary list that lives until the loop ends, so the sentences can be
    // moved out of it.
    for (auto& [place, sentence] : placedSentences(q)) sentences.push_back(std::move(sentence));
    return sentences;
}

std::vector<std::string> workedSolutionLines(const QuestionSolution& q)
{
    std::vector<std::string> lines;
    for (const auto& [place, sentence] : placedSentences(q)) lines.push_back(place + ": " + sentence);
    return lines;
}

std::string notesOffScreen(std::string_view notes)
{
    std::string kept;
    bool first = true;
    std::size_t start = 0;
    // The test is <= so that the empty piece after a final line break counts as a line: "a\n"
    // comes back as "a\n". Without a further break, end is the size and the next start lies past
    // it, which ends the loop.
    while (start <= notes.size()) {
        const std::size_t end = std::min(notes.find('\n', start), notes.size());
        const std::string_view line = notes.substr(start, end - start);
        // Blanks round the advice do not matter for the match, while lines that are kept keep
        // theirs.
        if (trimmed(line) != traderNotesAdvice) {
            // A flag is used because kept may still be empty after a first, empty line: "\nb" must
            // keep its leading break.
            if (!first) kept += '\n';
            kept += line;
            first = false;
        }
        start = end + 1;
    }
    return kept;
}

}  // namespace cambrel
