// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheet_pdf.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <array>
#include <cmath>

#include "qt_bridge/qt_text.h"
#include "service/data_block.h"
#include "service/judge.h"
#include "service/panel_sentences.h"
#include "sheets/pdf_date_stamp.h"
#include "sheets/set_code.h"

namespace cambrel {
namespace {

// The writer and millimetres() both take the value from here, so that lengths given in millimetres
// and the page's own dots agree: one millimetre is 300 / 25.4, about 11.8 dots.
constexpr int resolution = 300;  // dots per inch of the page's coordinates
constexpr qreal marginMm = 20;
// Measuring and drawing share these flags; with different ones, text could wrap into more lines
// when drawn than its block was given height for.
constexpr int textFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// The same face everywhere: the one the project installs for fixed metrics.
QFont sheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A set without a mode holds exercises of both, which the text says in place of a mode's label.
QString countAndModes(const SheetSetup& setup)
{
    return QString::number(setup.count) +
           (setup.count == 1 ? QStringLiteral(" exercise, ") : QStringLiteral(" exercises, ")) +
           (setup.mode ? qs(modeLabel(*setup.mode)) : QStringLiteral("both modes alternating"));
}

QString exerciseHeading(const SheetExercise& exercise, bool continued)
{
    // The number goes in first, then the label and the suffix together in one arg() call, so a
    // percent sign in the label is not taken for a place marker.
    return QStringLiteral("Exercise %1 (%2)%3")
        .arg(exercise.number)
        .arg(qs(modeLabel(exercise.solution.mode)), continued ? QStringLiteral(", continued") : QString());
}

}  // namespace

// The order of the members in the class matters: writer_ writes through stamp_, so stamp_ is made
// before it and destroyed after it, and painter_ is destroyed before both. Page 1 is already begun
// when this returns, so a derived constructor can draw at the cursor at once. The hash seed is set
// for the whole process, not for this document alone.
SheetPdf::SheetPdf(QIODevice& device, const QString& title, const QString& about, const SheetSetup& setup,
                   QDate date)
    : headingFont_(sheetFont(12, true)),
      bodyFont_(sheetFont(10)),
      boldFont_(sheetFont(10, true)),
      stamp_(std::make_unique<PdfDateStamp>(device, sheetTimestamp(date))),
      writer_(stamp_.get()),
      header_(title + QStringLiteral(": ") + about),
      date_(QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"))),
      smallFont_(sheetFont(8))
{
    // The writer keeps its fonts in a hash and writes them out in the
    // hash's order; a fixed seed makes that order the same in every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Resolution and layout are set before the painter begins, so that page 1 already has them.
    // Inside the margins A4 leaves 170 by 257 mm, about 2008 by 3035 dots, and drawing starts from
    // the corner inside the margins.
    writer_.setResolution(resolution);
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                      QPageLayout::Millimeter));
    writer_.setTitle(title + QStringLiteral(" - ") + setTitle(setup));
    writer_.setCreator(QStringLiteral("Cambrel"));
    painter_.begin(&writer_);
    startPage();
}

SheetPdf::~SheetPdf()
{
    // Reached with an active painter when the document is given up before finish(). The painter is
    // ended while writer_ still exists; stamp_->release() is left to finish().
    if (painter_.isActive()) painter_.end();
}

bool SheetPdf::finish()
{
    // The order counts: ending the painter makes the writer put out the rest of the PDF through
    // stamp_, which is released only after that succeeded. A painter that never began gives false,
    // and so does a second call.
    return painter_.isActive() && painter_.end() && stamp_->release();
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
    // The writer opens page 1 by itself; asking for a new page then would leave an empty one in
    // front.
    if (page_ > 0) writer_.newPage();
    ++page_;
    // Resets the pen too, since the caller may have left a thicker one set for its answer lines.
    painter_.setPen(Qt::black);
    painter_.setFont(smallFont_);
    // Measured for the writer, not the screen, so that the heights come out in page dots.
    const QFontMetricsF metrics(smallFont_, &writer_);
    const qreal line = metrics.height();
    painter_.drawText(QRectF(0, 0, width(), line), Qt::AlignLeft | Qt::AlignTop, header_);
    painter_.drawText(QRectF(0, 0, width(), line), Qt::AlignRight | Qt::AlignTop, date_);
    painter_.drawLine(QPointF(0, line * 1.3), QPointF(width(), line * 1.3));
    const qreal height = writer_.height();
    painter_.drawText(QRectF(0, height - line, width(), line), Qt::AlignHCenter | Qt::AlignBottom,
                      QStringLiteral("Page %1").arg(page_));
    // Blocks live between top_ and bottom_: 6 mm below the header's rule and 4 mm above the page
    // number. A cursor equal to top_ means that nothing is on the page yet, which writeExercise()
    // relies on.
    top_ = line * 1.3 + millimetres(6);
    bottom_ = height - line - millimetres(4);
    y_ = top_;
}

qreal SheetPdf::textHeight(const QString& text, const QFont& font, qreal within) const
{
    const QFontMetricsF metrics(font, const_cast<QPdfWriter*>(&writer_));
    // The rectangle is far higher than a page, so only its width limits the text and the result is
    // the full wrapped height.
    return metrics.boundingRect(QRectF(0, 0, within < 0 ? width() : within, 1e6), textFlags, text).height();
}

// Makes no check for the end of the page; the caller must have made room. The cursor moves by the
// same height that textBlock() reports.
void SheetPdf::writeText(const QString& text, const QFont& font)
{
    const qreal height = textHeight(text, font);
    painter_.setFont(font);
    painter_.drawText(QRectF(0, y_, width(), height), textFlags, text);
    y_ += height;
}

SheetPdf::Block SheetPdf::textBlock(const QString& text, const QFont& font)
{
    // The height is measured now and the text drawn later, wherever the cursor then is. The
    // function keeps its own copies of text and font, as the caller's may be gone by then. For
    // every block, write() must move the cursor by exactly its height, or the page breaks are
    // reckoned wrongly.
    return {textHeight(text, font), [this, text, font] { writeText(text, font); }};
}

void SheetPdf::skip(qreal height)
{
    y_ += height;
}

// The data in a thin frame, two items to a line.
SheetPdf::Block SheetPdf::dataBlockOf(const SheetExercise& exercise)
{
    struct Line {
        QString left, right;  // right empty: the left runs the whole width
        qreal height = 0;
    };
    const qreal pad = millimetres(2);
    const qreal gap = millimetres(4);
    const qreal inner = width() - 2 * pad;
    // On a page 170 mm wide the padding leaves 166 mm, and the 4 mm gap leaves two columns of 81
    // mm each.
    const qreal column = (inner - gap) / 2;
    std::vector<Line> lines;
    qreal height = 2 * pad;
    const std::vector<std::string> items = dataBlock(exercise.solution);
    // Five items make three lines, the last with its right side empty and the whole inner width to
    // itself.
    for (std::size_t i = 0; i < items.size(); i += 2) {
        Line line{qs(items[i]), i + 1 < items.size() ? qs(items[i + 1]) : QString()};
        // A pair is as high as its taller item, so that the next line starts below both.
        line.height = line.right.isEmpty() ? textHeight(line.left, bodyFont_, inner)
                                           : std::max(textHeight(line.left, bodyFont_, column),
                                                      textHeight(line.right, bodyFont_, column));
        height += line.height;
        lines.push_back(line);
    }
    return {height, [this, lines, pad, gap, inner, column, height] {
                // The grey pen is for the frame alone; restoring brings back the pen for the text.
                painter_.save();
                painter_.setPen(QPen(Qt::darkGray, millimetres(0.2)));
                painter_.drawRect(QRectF(0, y_, width(), height));
                painter_.restore();
                painter_.setFont(bodyFont_);
                qreal y = y_ + pad;
                for (const Line& line : lines) {
                    const qreal first = line.right.isEmpty() ? inner : column;
                    painter_.drawText(QRectF(pad, y, first, line.height), textFlags, line.left);
                    if (!line.right.isEmpty()) {
                        painter_.drawText(QRectF(pad + column + gap, y, column, line.height), textFlags,
                                          line.right);
                    }
                    y += line.height;
                }
                // The lines were placed with a local y; the cursor moves once, by the whole height
                // with the padding above and below.
                y_ += height;
            }};
}

SheetPdf::Block SheetPdf::openingBlock(const SheetExercise& exercise, bool continued)
{
    const Block heading = textBlock(exerciseHeading(exercise, continued), headingFont_);
    const Block problem = textBlock(qs(exercise.solution.problem), bodyFont_);
    const Block data = dataBlockOf(exercise);
    // The gaps of 2 and 3 mm stand both in this sum and in the function below, and have to be
    // changed together.
    return {heading.height + millimetres(2) + problem.height + millimetres(3) + data.height,
            [this, heading, problem, data] {
                heading.write();
                skip(millimetres(2));
                problem.write();
                skip(millimetres(3));
                data.write();
            }};
}

void SheetPdf::writeExercise(const SheetExercise& exercise, const std::vector<Block>& blocks)
{
    const Block opening = openingBlock(exercise, false);
    qreal whole = opening.height;
    for (const Block& block : blocks) whole += block.height;
    // With bottom_ at 3000 and the cursor at 2000, an exercise 1500 high would end at 3500, so it
    // starts a new page. At the top of a page a new one would give no more room and only leave
    // this one blank.
    if (y_ + whole > bottom_ && y_ > top_) startPage();
    opening.write();
    for (const Block& block : blocks) {
        // Longer than a page: the next one starts with the problem again.
        if (y_ + block.height > bottom_) {
            startPage();
            openingBlock(exercise, true).write();
        }
        block.write();
    }
    // This gap is not part of the height checked above: an exercise may end right at bottom_, and
    // the next one then starts a new page.
    skip(millimetres(8));
}

// The base constructor has begun page 1, so the name line lands under its header, before any
// exercise. It moves the cursor off top_, so a first exercise too high for the room below it goes
// to page 2.
StudentSheetPdf::StudentSheetPdf(QIODevice& device, const SheetSetup& setup, QDate date)
    : SheetPdf(device, QStringLiteral("Exercise sheet"),
               setTitle(setup) + QStringLiteral(", ") + countAndModes(setup), setup, date)
{
    // A line for the student's name and the date, on the first page.
    const qreal line = textHeight(QStringLiteral("Name:"), bodyFont_);
    const qreal labelWidth = millimetres(14);
    painter().setFont(bodyFont_);
    painter().setPen(QPen(Qt::black, millimetres(0.2)));
    const qreal baseline = cursor() + line;
    painter().drawText(QRectF(0, cursor(), labelWidth, line), textFlags, QStringLiteral("Name:"));
    painter().drawLine(QPointF(labelWidth, baseline), QPointF(width() * 0.6, baseline));
    const qreal dateAt = width() * 0.65;
    painter().drawText(QRectF(dateAt, cursor(), labelWidth, line), textFlags, QStringLiteral("Date:"));
    painter().drawLine(QPointF(dateAt + labelWidth, baseline), QPointF(width(), baseline));
    skip(line + millimetres(8));
}

SheetPdf::Block StudentSheetPdf::questionBlock(const QuestionSolution& question, qreal room)
{
    struct AnswerLine {
        QString label, unit;
    };
    std::vector<AnswerLine> answers;
    for (const Answer& a : question.answers) {
        answers.push_back({qs(answerTitle(a.what)) + QStringLiteral(":"), qs(shownUnit(a.text))});
    }
    const QString text = qs(question.text);
    // One line of body text and 3 mm of space; any label on one line would measure the same. The 3
    // mm are taken off again below to find where the writing line goes.
    const qreal answerHeight = textHeight(QStringLiteral("Net cost:"), bodyFont_) + millimetres(3);
    const qreal height = millimetres(4) + textHeight(text, bodyFont_) + room +
                         static_cast<qreal>(answers.size()) * answerHeight;
    return {height, [this, text, answers, room, answerHeight] {
                skip(millimetres(4));
                writeText(text, bodyFont_);
                skip(room);
                // "Net cost: ______ Pounds", the lines one under the other.
                const qreal labelWidth = millimetres(32);
                const qreal lineEnd = labelWidth + millimetres(55);
                painter().setFont(bodyFont_);
                painter().setPen(QPen(Qt::black, millimetres(0.2)));
                for (const AnswerLine& a : answers) {
                    const qreal line = answerHeight - millimetres(3);
                    const qreal baseline = cursor() + line;
                    painter().drawText(QRectF(0, cursor(), labelWidth, line), textFlags, a.label);
                    painter().drawLine(QPointF(labelWidth, baseline), QPointF(lineEnd, baseline));
                    painter().drawText(QRectF(lineEnd + millimetres(2), cursor(), width() - lineEnd, line),
                                       textFlags, a.unit);
                    skip(answerHeight);
                }
            }};
}

// Room to work under a question, for each mode: enough for the rows of a
// worked solution, and a trader exercise still on one page.
constexpr std::array workRoomMillimetres{24, 50};
// The array is indexed by mode, so a mode added without its own room stops the build here instead
// of reading past the end.
static_assert(workRoomMillimetres.size() == modeTable.size());

void StudentSheetPdf::add(const SheetExercise& exercise)
{
    const qreal room = millimetres(workRoomMillimetres[modeIndex(exercise.solution.mode)]);
    std::vector<Block> blocks;
    // The blocks are all measured before anything is drawn, because writeExercise() needs their
    // total to choose the page.
    for (const QuestionSolution& q : exercise.solution.questions) blocks.push_back(questionBlock(q, room));
    writeExercise(exercise, blocks);
}

AnswerKeyPdf::AnswerKeyPdf(QIODevice& device, const SheetSetup& setup, QDate date, PanelPicture panel)
    : SheetPdf(device, QStringLiteral("Answer key"),
               setTitle(setup) + QStringLiteral(", seed ") + QString::number(setup.seed) +
                   QStringLiteral(", ") + countAndModes(setup),
               setup, date),
      panel_(std::move(panel))
{
}

void AnswerKeyPdf::add(const SheetExercise& exercise)
{
    // A whole number of page dots per window pixel keeps every one-pixel
    // line of the panel crisp: three, about the window's size on screen
    // and three panels to a page, or less where the page is narrower.
    const qreal fit = panel_.size.width() > 0 ? qreal(width()) / panel_.size.width() : 1;
    // With 2008 dots across, a panel 600 pixels wide fits 3.3 times and is drawn at 3; one 800
    // wide fits 2.5 times and is drawn at 2.
    const qreal scale = std::clamp<qreal>(std::floor(fit), 1, 3);
    const qreal panelHeight = panel_.size.height() * scale;
    const Solution& solution = exercise.solution;
    std::vector<Block> blocks;
    for (const QuestionSolution& q : solution.questions) {
        // Each answer as the panel shows it where that is the exact figure
        // to its last digit, else worked exactly, with a note of the
        // panel's figure below.
        const auto rights = rightFigures(solution.mode, q.letter - 'a', solution.entered, q.answers);
        QStringList answers;
        QStringList notes;
        // rights and q.answers run side by side: entry k of one belongs to entry k of the other.
        for (std::size_t k = 0; k < q.answers.size(); ++k) {
            const Answer& a = q.answers[k];
            const std::string figure =
                differsByMoreThanRounding(rights[k]) ? exactCaption(rights[k], a) : a.text;
            answers << qs(answerTitle(a.what)) + QStringLiteral(": ") + qs(figure);
            const std::string note = exactNote(rights[k], a);
            if (!note.empty()) notes << qs(note);
        }
        const Block question = textBlock(qs(q.text), bodyFont_);
        const Block answerLine =
            textBlock(QStringLiteral("Answer: ") + answers.join(QStringLiteral("; ")), boldFont_);
        const Block exactLine = textBlock(notes.join(QLatin1Char(' ')), bodyFont_);
        // Both the height and the writing below go by this flag, so a question without notes takes
        // up no space for them.
        const bool withNote = !notes.isEmpty();
        // On paper nothing can be changed: the notes go without the advice to.
        QuestionSolution paper = q;
        paper.captions["lblCaption"] = notesOffScreen(q.notes);
        // The sum follows the steps of the function below one for one: gap, question, gap, panel,
        // gap, answers and, where there are any, notes.
        blocks.push_back({millimetres(4) + question.height + millimetres(2) + panelHeight + millimetres(2) +
                              answerLine.height + (withNote ? exactLine.height : 0),
                          [this, question, answerLine, exactLine, withNote, paper, scale, panelHeight] {
                              skip(millimetres(4));
                              question.write();
                              skip(millimetres(2));
                              // The panel draws from its own origin in window pixels, so the
                              // origin is moved to the cursor and the scale set around it. Both
                              // are undone before the cursor moves on, as the text after it is
                              // placed in page dots.
                              painter().save();
                              painter().translate(0, cursor());
                              painter().scale(scale, scale);
                              panel_.paint(painter(), paper);
                              painter().restore();
                              skip(panelHeight + millimetres(2));
                              answerLine.write();
                              if (withNote) exactLine.write();
                          }});
    }
    writeExercise(exercise, blocks);
}

}  // namespace cambrel
