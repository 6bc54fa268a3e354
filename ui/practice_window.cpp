// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "practice_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "chart_window.h"
#include "form1.h"
#include "qt_text.h"
#include "window_entry.h"
#include "window_placement.h"

namespace cambrel {
namespace {

constexpr int windowWidth = 400;
constexpr int answerBoxWidth = 140;

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* button(const QString& text, const char* name)
{
    return named(new QPushButton(text), name);
}

}  // namespace

PracticeWindow::PracticeWindow(Form1& main)
    : QWidget(&main, Qt::Window),
      main_(main),
      question_(named(new QLabel, "lblQuestion")),
      answerLabels_{named(new QLabel, "lblAnswer_0"), named(new QLabel, "lblAnswer_1")},
      answers_{named(new QLineEdit, "txtAnswer_0"), named(new QLineEdit, "txtAnswer_1")},
      check_(button(qs(checkCaption), "cmdCheck")),
      showSolution_(button(qs(showSolutionCaption), "cmdShowSolution")),
      feedback_(named(new QLabel, "lblFeedback")),
      score_(named(new QLabel, "lblScore")),
      newExercise_(button(qs(newExerciseCaption), "cmdNewExercise")),
      seed_(named(new QLineEdit, "txtSeed")),
      exercise_(named(new QLabel, "lblExercise"))
{
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(qs(practiceTitle));
    setFixedWidth(windowWidth);

    question_->setWordWrap(true);
    feedback_->setWordWrap(true);
    feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* answerGrid = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        answerLabels_[i]->setBuddy(answers_[i]);
        answerGrid->addWidget(answerLabels_[i], i, 0);
        answers_[i]->setAlignment(Qt::AlignRight);
        answers_[i]->setFixedWidth(answerBoxWidth);
        answerGrid->addWidget(answers_[i], i, 1, Qt::AlignLeft);
        connect(answers_[i], &QLineEdit::returnPressed, this, [this] { check(); });
    }
    answerGrid->setColumnStretch(2, 1);  // the boxes stay beside their labels
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(showSolution_);
    buttons->addStretch();
    showSolution_->hide();

    auto* seedLabel = named(new QLabel(qs(exerciseNumberCaption)), "lblSeed");
    seedLabel->setBuddy(seed_);
    seed_->setAccessibleName(qs(exerciseNumberName));
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), seed_));
    seed_->setMaximumWidth(90);
    auto* exerciseRow = new QHBoxLayout;
    exerciseRow->addWidget(newExercise_);
    exerciseRow->addWidget(seedLabel);
    exerciseRow->addWidget(seed_);
    exerciseRow->addStretch();
    exerciseRow->addWidget(exercise_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addLayout(answerGrid);
    layout->addLayout(buttons);
    layout->addWidget(feedback_);
    layout->addWidget(score_);
    layout->addStretch();
    layout->addLayout(exerciseRow);

    setTabOrder(answers_[0], answers_[1]);
    setTabOrder(answers_[1], check_);
    setTabOrder(check_, newExercise_);
    setTabOrder(newExercise_, seed_);
    setTabOrder(seed_, showSolution_);

    connect(check_, &QPushButton::clicked, this, [this] { check(); });
    connect(showSolution_, &QPushButton::clicked, this, [this] { showSolution(); });
    connect(newExercise_, &QPushButton::clicked, this, [this] { newExercise(); });
    connect(seed_, &QLineEdit::returnPressed, this, [this] { newExercise(); });

    model_.onChange = [this] { draw(); };
    followMainWindow();
    draw();
    sync();
}

void PracticeWindow::open()
{
    // The score counts from the window's opening: a closed window starts afresh.
    if (closed_) {
        closed_ = false;
        model_.restartScore();
    }
    if (!placed_) {
        placeBesideMain();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

// Beside the main window (and the chart, if it is open), on the screen and
// covering neither when there is room.
void PracticeWindow::placeBesideMain()
{
    adjustSize();
    placeBeside(*this, size(), {&main_, main_.chartWindow()});
}

// Every change in the main window reaches it through one of its widgets'
// signals or a focus move. The handlers run first (their connections were
// made first); the reading waits until the event that caused it is done.
void PracticeWindow::followMainWindow()
{
    QWidget& client = main_.clientArea();
    const auto later = [this] { scheduleSync(); };
    for (auto* box : client.findChildren<QLineEdit*>())
        follows_.push_back(connect(box, &QLineEdit::textChanged, this, later));
    for (auto* list : client.findChildren<QComboBox*>())
        follows_.push_back(connect(list, &QComboBox::currentIndexChanged, this, later));
    for (auto* b : client.findChildren<QAbstractButton*>()) {
        follows_.push_back(connect(b, &QAbstractButton::toggled, this, later));
        follows_.push_back(connect(b, &QAbstractButton::clicked, this, later));
    }
    follows_.push_back(connect(qApp, &QApplication::focusChanged, this, later));
}

// The focus moves while the widgets go: nothing may reach this window once
// it is being taken down.
PracticeWindow::~PracticeWindow()
{
    for (const QMetaObject::Connection& c : follows_) disconnect(c);
}

void PracticeWindow::scheduleSync()
{
    if (syncPending_) return;
    syncPending_ = true;
    QTimer::singleShot(0, this, [this] {
        syncPending_ = false;
        sync();
    });
}

bool PracticeWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) sync();
    return QWidget::event(event);
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    closed_ = true;
    QWidget::closeEvent(event);
}

void PracticeWindow::sync()
{
    model_.follow(practiceViewOf(main_.controls()));
}

void PracticeWindow::draw()
{
    const bool newAttempt = model_.attempt() != drawnAttempt_;
    drawnAttempt_ = model_.attempt();
    question_->setText(qs(model_.questionText()));
    const std::vector<std::string> labels = model_.answerLabels();
    for (std::size_t i = 0; i < 2; ++i) {
        const bool used = i < labels.size();
        const QString label = used ? qs(labels[i]) : QString();
        answerLabels_[i]->setText(label);
        answers_[i]->setAccessibleName(label);
        if (newAttempt) answers_[i]->clear();
        answerLabels_[i]->setVisible(used);
        answers_[i]->setVisible(used);
    }
    check_->setEnabled(model_.canCheck());
    showSolution_->setVisible(model_.solutionOffered());
    score_->setText(qs(model_.scoreText()));
    exercise_->setText(qs(model_.exerciseText()));
    say(qs(model_.feedback()));
}

void PracticeWindow::check()
{
    sync();
    std::vector<std::string> typed;
    for (const QLineEdit* answer : answers_) typed.push_back(answer->text().toStdString());
    model_.check(typed);
}

// As a click on See Solution would: an edit left open in the main window is
// finished first, so the solution shown is the one checked against.
void PracticeWindow::showSolution()
{
    clickAsStudent(main_, ctl::cmdSolution);
}

void PracticeWindow::newExercise()
{
    const Mode mode = main_.controls().isSelected(ctl::optTreasurers) ? Mode::Treasurers : Mode::Traders;
    const Scenario drawn = model_.newExercise(seed_->text().toStdString(), mode);
    seed_->clear();
    enterAsTyped(main_, drawn);
    // Back to the answers: the main window kept the focus while it was typed into.
    activateWindow();
    sync();
    answers_[0]->setFocus(Qt::OtherFocusReason);
}

// The verdict is announced by the feedback's accessible name, which carries
// a name-change event to a screen reader.
void PracticeWindow::say(const QString& feedback)
{
    feedback_->setText(feedback);
    // The window grows and shrinks with the lines of the feedback.
    adjustSize();
    QString spoken = feedback;
    spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (feedback_->accessibleName() == spoken) return;
    feedback_->setAccessibleName(spoken);
    QAccessibleEvent changed(feedback_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void addPracticeItem(Form1& main)
{
    QAction* practice = main.studyMenu()->addAction(qs(practiceMenuCaption));
    practice->setObjectName(QStringLiteral("mnuPractice"));
    QObject::connect(practice, &QAction::triggered, &main, [&main] {
        auto* window =
            main.findChild<PracticeWindow*>(QStringLiteral("frmPractice"), Qt::FindDirectChildrenOnly);
        if (window == nullptr) window = new PracticeWindow(main);
        window->open();
    });
}

}  // namespace cambrel
