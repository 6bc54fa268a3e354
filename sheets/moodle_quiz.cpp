// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "moodle_quiz.h"

#include "qt_bridge/qt_text.h"
#include "sheets/set_code.h"

namespace cambrel {
namespace {

// <name><text>...</text></name>
void writeTextIn(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeStartElement(element);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

}  // namespace

// The device must outlive this object, as xml_ writes to it until finish. The code is worked out
// once here and reused in the name of each question.
MoodleQuiz::MoodleQuiz(QIODevice& device, const SheetSetup& setup, MistakeSource mistakes)
    : xml_(&device), mistakes_(std::move(mistakes)), code_(setCode(setup))
{
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(2);
    xml_.writeStartDocument();
    // This element stays open for the questions that add appends; finish closes it.
    xml_.writeStartElement(QStringLiteral("quiz"));
    // A question of type category puts the questions after it there.
    xml_.writeStartElement(QStringLiteral("question"));
    xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    // In Moodle's category paths, $course$/top/ is the top of the course's own question bank.
    writeTextIn(xml_, QStringLiteral("category"), QStringLiteral("$course$/top/") + setTitle(setup));
    xml_.writeEndElement();
}

void MoodleQuiz::add(const SheetExercise& exercise)
{
    xml_.writeStartElement(QStringLiteral("question"));
    xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("cloze"));
    writeTextIn(xml_, QStringLiteral("name"),
                qs(clozeQuestionName(exercise)) + QStringLiteral(", set ") + code_);
    xml_.writeStartElement(QStringLiteral("questiontext"));
    xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    // The HTML goes in as plain text, so the writer escapes it: <p> is stored as &lt;p&gt; and
    // becomes markup again when the importer reads the text.
    xml_.writeTextElement(QStringLiteral("text"), qs(clozeQuestionHtml(exercise, mistakes_)));
    xml_.writeEndElement();
    xml_.writeStartElement(QStringLiteral("generalfeedback"));
    xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml_.writeTextElement(QStringLiteral("text"), qs(clozeGeneralFeedbackHtml(exercise)));
    xml_.writeEndElement();
    xml_.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml_.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml_.writeEndElement();
}

bool MoodleQuiz::finish()
{
    // add closes what it opens, so the one element left to end is quiz.
    xml_.writeEndElement();
    xml_.writeEndDocument();
    // The device may still hold bytes in its buffer, so true here does not mean they are on the
    // disk; the device's own finish tells that.
    return !xml_.hasError();
}

}  // namespace cambrel
