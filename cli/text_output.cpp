// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "text_output.h"

#include <QStringList>

#include "cli/qt_text.h"
#include "service/panel_sentences.h"

namespace cambrel {
namespace {

// "netCost" -> "Net cost".
QString answerTitle(const std::string& what)
{
    std::string title;
    for (char ch : what) {
        if (ch >= 'A' && ch <= 'Z') {
            title += ' ';
            title += static_cast<char>(ch - 'A' + 'a');
        } else {
            title += title.empty() && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        }
    }
    return qt(title);
}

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
        for (const Answer& a : q.answers) out << "  " << answerTitle(a.what) << ": " << qt(a.text) << '\n';
        out << "  Notes:\n";
        writeIndented(out, q.notes);
    }
}

}  // namespace cambrel
