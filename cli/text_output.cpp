// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "text_output.h"

#include <QStringList>

#include "qt_bridge/qt_text.h"
#include "service/exercise_sheet.h"
#include "service/panel_sentences.h"

namespace cambrel {
namespace {

// Prints a solution as plain lines in a fixed order: messages, due date, problem, then for each
// question its text, panel sentences, answers and notes. Stored strings pass through qs() to
// become Qt text, and notes are split so that each of their lines is indented.
void writeIndented(QTextStream& out, const std::string& text)
{
    for (const QString& line : qs(text).split(QLatin1Char('\n'))) out << "    " << line << '\n';
}

}  // namespace

void writeSolutionText(const Solution& solution, QTextStream& out)
{
    for (const WindowMessage& m : solution.entered.messages) out << "Message: " << qs(m.text) << '\n';
    out << "Due date: " << qs(solution.entered.dueDate) << "\n\n";
    out << qs(solution.problem) << '\n';
    for (const QuestionSolution& q : solution.questions) {
        out << '\n' << qs(q.text) << '\n';
        for (const std::string& sentence : panelSentences(q)) out << "  " << qs(sentence) << '\n';
        for (const Answer& a : q.answers)
            out << "  " << qs(answerTitle(a.what)) << ": " << qs(a.text) << '\n';
        out << "  Notes:\n";
        // Empty notes still print one line of four spaces, since splitting an empty text gives one
        // empty part.
        writeIndented(out, q.notes);
    }
}

}  // namespace cambrel
