// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "cloze.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/real_chars.h"
#include "service/answer_reading.h"
#include "service/data_block.h"
#include "service/decimal_text.h"
#include "service/panel_sentences.h"

namespace cambrel {
namespace {

// Lines of text as one HTML paragraph.
std::string paragraph(const std::vector<std::string>& lines)
{
    std::string html = "<p>";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) html += "<br>";
        // Each line is escaped on its own and the "<br>" is added after that, so the tag between
        // two lines is not escaped itself.
        html += htmlText(lines[i]);
    }
    return html + "</p>";
}

// The value of a number text of ours: digits, an optional "-" and ".".
double numberOf(std::string_view text)
{
    double value = 0;
    realFromChars(text.data(), text.data() + text.size(), value);
    return value;
}

// The exact figure as the quiz writes it: digits, up to four decimals, a
// yield in per cent.
std::string quizNumber(const RightFigures& right)
{
    // The yield is multiplied by 100 as an exact fraction, before any rounding, so the four
    // decimals are those of the per cent figure: 1/11 becomes "9.0909".
    std::string text = groupedText(right.percent ? Exact(right.worked * 100) : right.worked, 4);
    // groupedText sets commas between thousands, which a numerical part does not take.
    std::erase(text, ',');
    while (text.ends_with('0')) text.pop_back();
    // With four places asked for, groupedText writes a point every time, so the loop above stops
    // there and never eats zeros of the whole part: "500000.0000" becomes "500000." and then
    // "500000".
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

// Text around the parts: no brace of its own may look like a part.
std::string outsideParts(std::string_view text)
{
    std::string html;
    // htmlText has to run first. Were the braces replaced before it, the "&" of "&#123;" would be
    // escaped again and the student would read the entity instead of a brace.
    for (char ch : htmlText(text)) {
        if (ch == '{') {
            html += "&#123;";
        } else if (ch == '}') {
            html += "&#125;";
        } else {
            html += ch;
        }
    }
    return html;
}

}  // namespace

// A carriage return is dropped, so "\r\n" gives one "<br>" and not two. Quotation marks pass
// unchanged: the result suits the text between tags, not the value of an attribute.
std::string htmlText(std::string_view text)
{
    std::string html;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '&') {
            html += "&amp;";
        } else if (ch == '<') {
            html += "&lt;";
        } else if (ch == '>') {
            html += "&gt;";
        } else if (ch == '\n') {
            html += "<br>";
        } else if (ch != '\r') {
            html += ch;
        }
    }
    return html;
}

std::string clozeFeedback(std::string_view text)
{
    std::string raw;
    // The text goes through two layers: htmlText makes the HTML to be kept, and the switch then
    // protects that HTML from the import's decoding. A "<" becomes "&lt;" and then "&amp;lt;",
    // which the import turns back into "&lt;". The "<br>" tags of line breaks pass as they are.
    for (char ch : htmlText(text)) {
        switch (ch) {
            // Decoded once at import, so the HTML's own entities survive.
            case '&':
                raw += "&amp;";
                break;
            // The marks that end a feedback, as entities the import decodes.
            case '~':
                // A single "&" is enough here: the import finds the end of the feedback before it
                // decodes, so the mark may come back as a plain "~" afterwards.
                raw += "&#126;";
                break;
            case '}':
                raw += "&#125;";
                break;
            // A backslash decoded at import would take the "\}" or "\#" it
            // forms with the next mark away; it stays an entity of the HTML.
            case '\\':
                raw += "&amp;#92;";
                break;
            default:
                raw += ch;
        }
    }
    return raw;
}

std::vector<ClozeMistake> noKnownMistakes(const SheetExercise&, int)
{
    return {};
}

std::string answerTolerance(std::string_view shownNumber)
{
    const int decimals = decimalPlaces(shownNumber);
    // Whole numbers must leave here: below, decimals - 1 would be -1 and turn into a huge count of
    // zeros. Two decimals give "0." + "0" + "1", so "0.01".
    if (decimals == 0) return "1";
    return "0." + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1";
}

std::string figureLike(double figure, const Answer& answer, bool exact)
{
    // Whether the figure is a yield is read from the answer's text, since the figure itself is a
    // bare fraction or amount.
    const int decimals = exact ? (isPercent(answer.text) ? 4 : 2) : decimalPlaces(shownNumber(answer.text));
    std::string text = decimalText(isPercent(answer.text) ? figure * 100 : figure, decimals);
    if (text == "-0") text = "0";
    if (exact) return text;
    // decimalText drops trailing zeros; the answer's places are kept.
    if (decimals > 0) {
        if (text.find('.') == std::string::npos) text += '.';
        // Fills up to the answer's places: 12500 at two decimals comes as "12500", gets its point
        // and then two zeros. decimalText writes no more than `decimals` places, so the
        // subtraction cannot go below zero.
        text += std::string(static_cast<std::size_t>(decimals) - (text.size() - text.find('.') - 1), '0');
    }
    return text;
}

std::string numericalPart(const Answer& answer, const RightFigures& right, std::size_t index,
                          const std::vector<ClozeMistake>& mistakes)
{
    // Yields arrive as fractions but are typed in per cent. Values and tolerances are both
    // multiplied by this before they are compared or written.
    const double scale = right.percent ? 100 : 1;
    struct Accepted {
        double value;      // in the quiz's terms: a yield in per cent
        double tolerance;  // likewise
    };
    std::vector<Accepted> accepted;
    std::string part = "{1:NUMERICAL:";
    // Appends one answer to the part. A full-mark answer is recorded before the size is tested, so
    // the first one finds a size of 1 and opens with "=", while later ones open with "~%100%" or
    // "~%0%". The first call must therefore be the full-mark one.
    const auto add = [&](int percent, double value, double tolerance, std::string number,
                         std::string_view sentence) {
        if (percent == 100) accepted.push_back({value, tolerance});
        if (accepted.size() > 1 || percent == 0)
            part += percent == 100 ? "~%100%" : "~%0%";
        else
            part += "=";
        part += number + ":" + decimalText(tolerance, 4) + "#" + clozeFeedback(sentence);
    };
    const auto within = [](const std::vector<Accepted>& answers, double value) {
        return std::any_of(answers.begin(), answers.end(), [value](const Accepted& a) {
            // The tiny factor keeps a value exactly on the edge inside in spite of floating-point
            // rounding, as with 9.10 against 9.09 and a tolerance of 0.01.
            return std::abs(value - a.value) <= a.tolerance * (1 + 1e-9);
        });
    };
    // Reads `accepted` by reference, so after the window's figure is added below, mistakes are
    // checked against both right answers.
    const auto acceptedAlready = [&](double value) { return within(accepted, value); };

    // The exact figure first, then the window's where it lies outside that.
    const double exactTolerance = figureTolerance(right.exact, right.percent) * scale;
    add(100, right.exact * scale, exactTolerance, quizNumber(right),
        "Right: " + exactCaption(right, answer) + ".");
    const std::string shown = shownNumber(answer.text);
    if (!acceptedAlready(numberOf(shown))) {
        // A yield keeps the tolerance of the exact figure; an amount gets one unit of the last
        // digit shown, so "12500.00" allows 0.01.
        const double tolerance = right.percent ? exactTolerance : numberOf(answerTolerance(shown));
        add(100, numberOf(shown), tolerance, shown, "Right: " + answer.text + ".");
    }

    // A figure an earlier answer takes in would be matched there first.
    std::vector<Accepted> given;
    for (const ClozeMistake& m : mistakes) {
        // Exact figures come before the window's, so a window figure that the exact one already
        // covers is skipped. Between two mistakes with the same figure, the earlier in the list
        // gives the feedback.
        for (const auto* figures : {&m.exactFigures, &m.figures}) {
            // A mistake may list fewer figures than the question has answers, or leave one empty;
            // both mean it has nothing to add here.
            if (index >= figures->size() || !(*figures)[index]) continue;
            const bool exact = figures == &m.exactFigures;
            const std::string wrong = figureLike(*(*figures)[index], answer, exact);
            // Read back from the written text, so the comparisons use the rounded number the quiz
            // will hold and not the unrounded figure.
            const double value = numberOf(wrong);
            if (acceptedAlready(value) || within(given, value)) continue;
            // figureTolerance is given a yield as a fraction, as for the right figure above:
            // dividing by the scale undoes the per cent, and multiplying puts the tolerance back
            // into it.
            const double tolerance = exact ? figureTolerance(value / scale, right.percent) * scale
                                           : numberOf(answerTolerance(shown));
            given.push_back({value, tolerance});
            add(0, value, tolerance, wrong, m.sentence);
        }
    }
    return part + "}";
}

std::string clozeQuestionName(const SheetExercise& exercise)
{
    return "Exercise " + std::to_string(exercise.number) + " (" +
           std::string(modeLabel(exercise.solution.mode)) + ")";
}

std::string clozeQuestionHtml(const SheetExercise& exercise, const MistakeSource& mistakes)
{
    const Solution& s = exercise.solution;
    std::string html = "<p>" + outsideParts(s.problem) + "</p><p>";
    const std::vector<std::string> data = dataBlock(s);
    for (std::size_t i = 0; i < data.size(); ++i) html += (i > 0 ? "<br>" : "") + outsideParts(data[i]);
    html += "</p><p>" + outsideParts(clozeTypingAdvice) + "</p>";
    for (std::size_t i = 0; i < s.questions.size(); ++i) {
        const QuestionSolution& q = s.questions[i];
        const std::vector<ClozeMistake> known = mistakes(exercise, static_cast<int>(i));
        // Must hold an entry for each answer of the question, in the same order: the loop below
        // indexes it without a check.
        const std::vector<RightFigures> rights =
            rightFigures(s.mode, static_cast<int>(i), s.entered, q.answers);
        html += "<p>" + outsideParts(q.text) + "</p><p>";
        for (std::size_t k = 0; k < q.answers.size(); ++k) {
            const Answer& a = q.answers[k];
            if (k > 0) html += "<br>";
            const std::string unit = shownUnit(a.text);
            // The part is added as it is, because its braces have to stay braces. The texts around
            // it go through outsideParts, and the unit stands after the part, so the student types
            // the number alone.
            html += outsideParts(answerTitle(a.what)) + ": " + numericalPart(a, rights[k], k, known);
            if (!unit.empty()) html += " " + outsideParts(unit);
        }
        html += "</p>";
    }
    return html;
}

std::string clozeGeneralFeedbackHtml(const SheetExercise& exercise)
{
    std::string html;
    for (const QuestionSolution& q : exercise.solution.questions) {
        std::vector<std::string> lines{std::string("Solution of ") + q.letter + ")"};
        for (std::string& line : workedSolutionLines(q)) lines.push_back(std::move(line));
        // These lines stand outside any answer part, so plain HTML escaping is enough and braces
        // may stay.
        html += paragraph(lines);
        const std::string notes = notesOffScreen(q.notes);
        if (!notes.empty()) html += "<p>" + htmlText(notes) + "</p>";
    }
    return html;
}

}  // namespace cambrel
