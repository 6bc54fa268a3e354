// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheet_pdf.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <cmath>

#include "cli/qt_text.h"
#include "service/judge.h"

namespace cambrel {
namespace {

constexpr int resolution = 300;  // dots per inch of the page's coordinates
constexpr qreal marginMm = 20;
constexpr int textFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// The same face everywhere: the one the project installs for fixed metrics.
QFont sheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Captions break lines with "\n" and keep the two blanks after a full stop.
QString shown(const std::string& text)
{
    return qt(text);
}

}  // namespace

SheetPdf::SheetPdf(QIODevice& device, const QString& title, const SheetSetup& setup, QDate date)
    : headingFont_(sheetFont(12, true)),
      bodyFont_(sheetFont(10)),
      writer_(&device),
      header_(title + QStringLiteral(": ") + qt(sheetTitle(setup)) + QStringLiteral(", ") +
              QString::number(setup.count) +
              (setup.count == 1 ? QStringLiteral(" exercise, ") : QStringLiteral(" exercises, ")) +
              (setup.mode ? qt(modeLabel(*setup.mode)) : QStringLiteral("both modes alternating"))),
      date_(QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"))),
      smallFont_(sheetFont(8))
{
    writer_.setResolution(resolution);
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                      QPageLayout::Millimeter));
    writer_.setTitle(title + QStringLiteral(" - ") + qt(sheetTitle(setup)));
    writer_.setCreator(QStringLiteral("Cambrel"));
    painter_.begin(&writer_);
    startPage();
}

SheetPdf::~SheetPdf()
{
    if (painter_.isActive()) painter_.end();
}

bool SheetPdf::finish()
{
    return painter_.isActive() && painter_.end();
}

int SheetPdf::width() const
{
    return writer_.width();
}

qreal SheetPdf::millimetres(qreal mm) const
{
    return mm * resolution / 25.4;
}

void SheetPdf::startPage()
{
    if (page_ > 0) writer_.newPage();
    ++page_;
    painter_.setPen(Qt::black);
    painter_.setFont(smallFont_);
    const QFontMetricsF metrics(smallFont_, &writer_);
    const qreal line = metrics.height();
    painter_.drawText(QRectF(0, 0, width(), line), Qt::AlignLeft | Qt::AlignTop, header_);
    painter_.drawText(QRectF(0, 0, width(), line), Qt::AlignRight | Qt::AlignTop, date_);
    painter_.drawLine(QPointF(0, line * 1.3), QPointF(width(), line * 1.3));
    const qreal height = writer_.height();
    painter_.drawText(QRectF(0, height - line, width(), line), Qt::AlignHCenter | Qt::AlignBottom,
                      QStringLiteral("Page %1").arg(page_));
    top_ = line * 1.3 + millimetres(6);
    bottom_ = height - line - millimetres(4);
    y_ = top_;
}

void SheetPdf::keepTogether(qreal height)
{
    // A block taller than a whole page starts at the top of one and runs on.
    if (y_ + height > bottom_ && y_ > top_) startPage();
}

qreal SheetPdf::textHeight(const QString& text, const QFont& font) const
{
    const QFontMetricsF metrics(font, const_cast<QPdfWriter*>(&writer_));
    return metrics.boundingRect(QRectF(0, 0, width(), 1e6), textFlags, text).height();
}

void SheetPdf::writeText(const QString& text, const QFont& font)
{
    const qreal height = textHeight(text, font);
    keepTogether(height);
    painter_.setFont(font);
    painter_.drawText(QRectF(0, y_, width(), height), textFlags, text);
    y_ += height;
}

void SheetPdf::skip(qreal height)
{
    y_ += height;
}

void SheetPdf::writeHeading(const SheetExercise& exercise, qreal firstBlock)
{
    const QString heading =
        QStringLiteral("Exercise %1 (%2)").arg(exercise.number).arg(qt(modeLabel(exercise.solution.mode)));
    // A heading and its problem never stand alone at the foot of a page.
    keepTogether(textHeight(heading, headingFont_) + textHeight(shown(exercise.solution.problem), bodyFont_) +
                 millimetres(6) + firstBlock);
    writeText(heading, headingFont_);
    skip(millimetres(2));
    writeText(shown(exercise.solution.problem), bodyFont_);
}

StudentSheetPdf::StudentSheetPdf(QIODevice& device, const SheetSetup& setup, QDate date)
    : SheetPdf(device, QStringLiteral("Exercise sheet"), setup, date)
{
}

void StudentSheetPdf::add(const SheetExercise& exercise)
{
    // Room to work: enough for the rows of a worked solution.
    const qreal room = millimetres(exercise.solution.mode == Mode::Traders ? 38 : 55);
    const auto& questions = exercise.solution.questions;
    writeHeading(exercise,
                 questions.empty() ? 0 : textHeight(shown(questions.front().text), bodyFont_) + room);
    for (const QuestionSolution& q : questions) {
        const QString text = shown(q.text);
        skip(millimetres(4));
        keepTogether(textHeight(text, bodyFont_) + room);
        writeText(text, bodyFont_);
        skip(room);
    }
    skip(millimetres(6));
}

AnswerKeyPdf::AnswerKeyPdf(QIODevice& device, const SheetSetup& setup, QDate date, PanelPicture panel)
    : SheetPdf(device, QStringLiteral("Answer key"), setup, date),
      panel_(std::move(panel)),
      answerFont_(sheetFont(10, true))
{
}

void AnswerKeyPdf::add(const SheetExercise& exercise)
{
    // A whole number of page dots per window pixel keeps every one-pixel
    // line of the panel crisp: three, about the window's size on screen
    // and three panels to a page, or less where the page is narrower.
    const qreal fit = panel_.size.width() > 0 ? qreal(width()) / panel_.size.width() : 1;
    const qreal scale = std::clamp<qreal>(std::floor(fit), 1, 3);
    const qreal panelHeight = panel_.size.height() * scale;
    const Solution& solution = exercise.solution;
    auto rightsOf = [&](const QuestionSolution& q) {
        return rightFigures(solution.mode, q.letter - 'a', solution.entered, q.answers);
    };
    // Each answer as the panel shows it where that is the exact figure to
    // its last digit, else worked exactly, with a note of the panel's below.
    auto answerLine = [&](const QuestionSolution& q) {
        const auto rights = rightsOf(q);
        QStringList answers;
        for (std::size_t k = 0; k < q.answers.size(); ++k) {
            const Answer& a = q.answers[k];
            const std::string figure =
                differsByMoreThanRounding(rights[k]) ? exactCaption(rights[k], a) : a.text;
            answers << qt(answerTitle(a.what)) + QStringLiteral(": ") + qt(figure);
        }
        return QStringLiteral("Answer: ") + answers.join(QStringLiteral("; "));
    };
    auto exactNotes = [&](const QuestionSolution& q) {
        const auto rights = rightsOf(q);
        QStringList notes;
        for (std::size_t k = 0; k < q.answers.size(); ++k) {
            const std::string note = exactNote(rights[k], q.answers[k]);
            if (!note.empty()) notes << qt(note);
        }
        return notes.join(QLatin1Char(' '));
    };
    auto blockHeight = [&](const QuestionSolution& q) {
        const QString notes = exactNotes(q);
        return textHeight(shown(q.text), bodyFont_) + millimetres(4) + panelHeight +
               textHeight(answerLine(q), answerFont_) + (notes.isEmpty() ? 0 : textHeight(notes, bodyFont_));
    };
    const auto& questions = exercise.solution.questions;
    writeHeading(exercise, questions.empty() ? 0 : blockHeight(questions.front()));
    for (const QuestionSolution& q : questions) {
        const QString text = shown(q.text);
        skip(millimetres(4));
        keepTogether(blockHeight(q));
        writeText(text, bodyFont_);
        skip(millimetres(2));
        painter().save();
        painter().translate(0, cursor());
        painter().scale(scale, scale);
        panel_.paint(painter(), q);
        painter().restore();
        skip(panelHeight + millimetres(2));
        writeText(answerLine(q), answerFont_);
        const QString notes = exactNotes(q);
        if (!notes.isEmpty()) writeText(notes, bodyFont_);
    }
    skip(millimetres(6));
}

}  // namespace cambrel
