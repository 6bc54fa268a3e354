// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The two PDF files of an exercise set, written one exercise at a time:
//   exercises.pdf  the student sheet: a line for name and date, then each
//                  exercise's problem, data and questions, an answer line
//                  with its unit under each question and room to work
//   answers.pdf    the answer key: each exercise's problem and data, then
//                  each question's worked solution as the solution panel
//                  shows it, drawn by the panel itself, and its answers
// Every page carries the set's title and code at the top (the key also its
// seed) and the page number at the foot. A4, 20 mm margins.
//
// An exercise never runs across pages: one that does not fit below the
// last starts a new page, and one longer than a page starts its next page
// with its problem and data again. The same set gives the same bytes: the
// creation date is fixed (set_code.h) and the fonts are written in a fixed
// order.

#include <QDate>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "service/exercise_sheet.h"
#include "sheets/panel_picture.h"

class QIODevice;

namespace cambrel {

class PdfDateStamp;

class SheetPdf {
public:
    // `title` names the file ("Exercise sheet"), `about` the set as the
    // header shows it after the title.
    SheetPdf(QIODevice& device, const QString& title, const QString& about, const SheetSetup& setup,
             QDate date);
    virtual ~SheetPdf();
    SheetPdf(const SheetPdf&) = delete;
    SheetPdf& operator=(const SheetPdf&) = delete;

    virtual void add(const SheetExercise& exercise) = 0;
    // Ends the document; false when the painter could not write it.
    bool finish();

protected:
    // A piece of an exercise that stays on one page: its height and how it
    // is written at the cursor.
    struct Block {
        qreal height = 0;
        std::function<void()> write;
    };

    int width() const;
    // The height of wrapped text in `within` dots (the page's width: -1).
    qreal textHeight(const QString& text, const QFont& font, qreal within = -1) const;
    // Writes wrapped text at the cursor and moves below it.
    void writeText(const QString& text, const QFont& font);
    Block textBlock(const QString& text, const QFont& font);
    void skip(qreal height);
    qreal millimetres(qreal mm) const;
    // The heading, the problem and the data block of an exercise, then its
    // blocks, kept on one page where they fit on one.
    void writeExercise(const SheetExercise& exercise, const std::vector<Block>& blocks);

    QPainter& painter() { return painter_; }
    qreal& cursor() { return y_; }

    QFont headingFont_;
    QFont bodyFont_;
    QFont boldFont_;

private:
    void startPage();
    qreal usableHeight() const { return bottom_ - top_; }
    Block openingBlock(const SheetExercise& exercise, bool continued);
    Block dataBlockOf(const SheetExercise& exercise);

    std::unique_ptr<PdfDateStamp> stamp_;
    QPdfWriter writer_;
    QPainter painter_;
    QString header_;
    QString date_;
    QFont smallFont_;
    int page_ = 0;
    qreal top_ = 0;     // below the header
    qreal bottom_ = 0;  // above the footer
    qreal y_ = 0;
};

class StudentSheetPdf : public SheetPdf {
public:
    StudentSheetPdf(QIODevice& device, const SheetSetup& setup, QDate date);
    void add(const SheetExercise& exercise) override;

private:
    Block questionBlock(const QuestionSolution& question, qreal room);
};

class AnswerKeyPdf : public SheetPdf {
public:
    AnswerKeyPdf(QIODevice& device, const SheetSetup& setup, QDate date, PanelPicture panel);
    void add(const SheetExercise& exercise) override;

private:
    PanelPicture panel_;
};

}  // namespace cambrel
