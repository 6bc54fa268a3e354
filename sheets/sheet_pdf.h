// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The two PDF files of an exercise set, written one exercise at a time:
//   exercises.pdf  the student sheet: problem and questions, room to work
//   answers.pdf    the answer key: each question's worked solution as the
//                  solution panel shows it, drawn by the panel itself
// Both pages carry the set's title, the date and the seed at the top and
// the page number at the foot. A4, 20 mm margins.

#include <QDate>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>

#include "service/exercise_sheet.h"
#include "sheets/panel_picture.h"

class QIODevice;

namespace cambrel {

// A PDF with the sheets' running header and footer and a cursor that moves
// down the page; a block that does not fit on what is left of the page
// starts a new one.
class SheetPdf {
public:
    SheetPdf(QIODevice& device, const QString& title, const SheetSetup& setup, QDate date);
    virtual ~SheetPdf();
    SheetPdf(const SheetPdf&) = delete;
    SheetPdf& operator=(const SheetPdf&) = delete;

    virtual void add(const SheetExercise& exercise) = 0;
    // Ends the document; false when the painter could not write it.
    bool finish();

protected:
    int width() const;
    // Moves to a new page unless `height` still fits below the cursor.
    void keepTogether(qreal height);
    qreal textHeight(const QString& text, const QFont& font) const;
    // Writes wrapped text at the cursor and moves below it.
    void writeText(const QString& text, const QFont& font);
    void skip(qreal height);
    qreal millimetres(qreal mm) const;
    // The exercise's heading and problem, kept on one page with the first
    // block after them, `firstBlock` high.
    void writeHeading(const SheetExercise& exercise, qreal firstBlock);

    QPainter& painter() { return painter_; }
    qreal& cursor() { return y_; }

    QFont headingFont_;
    QFont bodyFont_;

private:
    void startPage();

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
};

class AnswerKeyPdf : public SheetPdf {
public:
    AnswerKeyPdf(QIODevice& device, const SheetSetup& setup, QDate date, PanelPicture panel);
    void add(const SheetExercise& exercise) override;

private:
    PanelPicture panel_;
    QFont answerFont_;
};

}  // namespace cambrel
