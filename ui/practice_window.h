// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// frmPractice: the student answers the question on view in the main window
// and Cambrel checks the answer.
//
//   Form1 (main window)  its widgets' signals and focus moves -> sync()
//        |                  the question on view and the boxes as a Scenario
//   preparePractice      the answers, their tolerance, the known mistakes
//        |
//   checkAnswers         Check (or Enter in an answer box) -> lblVerdict (its
//                        mark), lblFeedback, lblScore, and the announcer
//
// New Exercise draws a seeded scenario and types it into the main window;
// Show Solution clicks See Solution there. Nothing else of the main window
// is touched, and nothing is kept once the window is gone.

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "service/answer_check.h"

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
    struct View {
        Mode mode = Mode::Traders;
        int question = -1;  // -1: no question on view
        std::string text;   // the question label's caption
        Scenario scenario;
        friend bool operator==(const View&, const View&) = default;
    };

    View mainView() const;
    void followMainWindow();
    void scheduleSync();
    void startAttempt(const View& view);
    void check();
    void showSolution();
    void newExercise();
    void say(const QString& feedback, std::optional<Verdict> verdict = std::nullopt);
    void announceLater(const QStringList& pieces, int delayMs = 0);
    QString scoreText() const;
    void updateScore();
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
    std::optional<View> view_;
    std::optional<PracticeQuestion> practice_;
    // The main window's scenario as New Exercise left it, while it stays so.
    std::optional<Scenario> drawn_;
    int wrongTries_ = 0;
    bool counted_ = false;
    int rightFirstTime_ = 0;
    int tried_ = 0;
    bool syncPending_ = false;
    bool placed_ = false;
    bool closed_ = false;
};

// The item "Practice" (mnuPractice) of the main window's STUDY menu; the
// window is built when the item is first chosen.
void addPracticeItem(Form1& main);

}  // namespace cambrel
