// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// frmPractice: the student answers the question on view in the main window
// and Cambrel checks the answer. The rules are PracticeModel's; the window
// draws it and forwards its events.
//
//   Form1 (main window)  its widgets' signals and focus moves -> sync()
//        |                  the question on view (practiceViewOf)
//   PracticeModel        the attempt, the verdict, the score -> draw():
//                        lblVerdict (its mark), lblFeedback, lblScore; the
//                        announcer after a check
//
// New Exercise types the model's seeded scenario into the main window;
// Show Solution clicks See Solution there. Nothing else of the main window
// is touched, and nothing is kept once the window is gone.

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "service/practice_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace cambrel {

class Announcer;
class Form1;

class PracticeWindow : public QWidget {
public:
    explicit PracticeWindow(Form1& main);
    ~PracticeWindow() override;

    // Shows the window beside the main window (first time) and brings it to
    // the front.
    void open();

    // Reads the main window again and starts a new attempt when its question
    // or scenario changed. Runs on its own after every change there.
    void sync();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void followMainWindow();
    void scheduleSync();
    void draw();
    void check();
    void showSolution();
    void newExercise();
    void say(const QString& feedback, std::optional<Verdict> verdict = std::nullopt);
    void announceLater(const QStringList& pieces, int delayMs = 0);
    void placeBesideMain();

    Form1& main_;
    QLabel* question_;
    QLabel* answerLabels_[2];
    QLineEdit* answers_[2];
    QPushButton* check_;
    QPushButton* showSolution_;
    QLabel* verdict_;
    QLabel* feedback_;
    QLabel* score_;
    QPushButton* newExercise_;
    QLineEdit* seed_;
    QLabel* exercise_;
    Announcer* announcer_;

    std::vector<QMetaObject::Connection> follows_;
    PracticeModel model_;
    int drawnAttempt_ = 0;  // the model's attempt the boxes were cleared for
    bool syncPending_ = false;
    bool placed_ = false;
    bool closed_ = false;
};

// The item "Practice" (mnuPractice) of the main window's STUDY menu; the
// window is built when the item is first chosen.
void addPracticeItem(Form1& main);

}  // namespace cambrel
