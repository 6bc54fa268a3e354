// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "text_output.h"

#include <QStringList>

#include "cli/qt_text.h"
#include "service/exercise_sheet.h"
#include "service/panel_sentences.h"

namespace cambrel {
namespace {

void writeIndented(QTextStream& out, const std::string& text)
{
    for (const QString& line : qt(text).split(QLatin1Char('\n'))) out << "    " << line << '\n';
}

}  // namespace

void writeSolutionText(const Solution& solution, QTextStream& out)
{
    for (const WindowMessage& m : solution.entered.messages) out << "Message: " << qt(m.text) << '\n';
    out << "Due date: " << qt(solution.entered.dueDate) << "\n\n";
    out << qt(solution.problem) << '\n';
    for (const QuestionSolution& q : solution.questions) {
        out << '\n' << qt(q.text) << '\n';
        for (const std::string& sentence : panelSentences(q)) out << "  " << qt(sentence) << '\n';
        for (const Answer& a : q.answers)
            out << "  " << qt(answerTitle(a.what)) << ": " << qt(a.text) << '\n';
        out << "  Notes:\n";
        writeIndented(out, q.notes);
    }
}

}  // namespace cambrel
