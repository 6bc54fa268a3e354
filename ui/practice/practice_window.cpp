// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "practice_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/due_date.h"
#include "qt_bridge/qt_text.h"
#include "service/entry_rules.h"
#include "service/generator.h"
#include "ui/a11y/announcer.h"
#include "ui/practice/window_entry.h"
#include "ui/window/form1.h"
#include "ui/window/window_placement.h"

namespace cambrel {
namespace {

constexpr int windowWidth = 400;
constexpr int answerBoxWidth = 140;
// The feedback's room, in lines: two verdicts and the offer of the solution
// fit; a longer one scrolls, and the window keeps its size.
constexpr int feedbackLines = 7;
// How long New Exercise waits before it says the new exercise: a reader
// says the windows coming and going and the box taking the focus first.
constexpr int entrySettleMs = 600;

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

// The colour of the verdict's mark (the page's style sheet has the same).
QColor markColour(Verdict verdict)
{
    switch (verdict) {
        case Verdict::Correct:
            return QColor(0x1b, 0x7a, 0x2e);
        case Verdict::KnownMistake:
            return QColor(0xa3, 0x4a, 0x00);
        case Verdict::Close:
            return QColor(0x80, 0x60, 0x00);
        case Verdict::NotRightYet:
            return QColor(0xb0, 0x1e, 0x1e);
        case Verdict::NoAttempt:
            break;
    }
    return {};
}

bool isEnter(const QKeyEvent& key)
{
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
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
      verdict_(named(new QLabel, "lblVerdict")),
      feedback_(named(new QLabel, "lblFeedback")),
      score_(named(new QLabel, "lblScore")),
      newExercise_(button(qs(newExerciseCaption), "cmdNewExercise")),
      seed_(named(new QLineEdit, "txtSeed")),
      exercise_(named(new QLabel, "lblExercise")),
      announcer_(new Announcer(*this))
{
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(qs(practiceTitle));
    setFixedWidth(windowWidth);

    question_->setWordWrap(true);
    feedback_->setWordWrap(true);
    feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont markFont = verdict_->font();
    markFont.setBold(true);
    markFont.setPixelSize(QFontInfo(markFont).pixelSize() * 3 / 2);
    verdict_->setFont(markFont);
    verdict_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    verdict_->setFixedWidth(QFontMetrics(markFont).height() + 4);
    // The feedback has room of its own: a longer or shorter verdict moves
    // nothing else, and the window keeps its size.
    auto* feedbackArea = named(new QScrollArea, "scrFeedback");
    feedbackArea->setWidget(feedback_);
    feedbackArea->setWidgetResizable(true);
    feedbackArea->setFrameShape(QFrame::NoFrame);
    feedbackArea->setFocusPolicy(Qt::NoFocus);
    feedbackArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feedbackArea->setFixedHeight(feedbackLines * feedback_->fontMetrics().lineSpacing() + 4);
    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->addWidget(verdict_, 0, Qt::AlignTop);
    feedbackRow->addWidget(feedbackArea, 1);
    auto* answerGrid = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        answerLabels_[i]->setBuddy(answers_[i]);
        // The second row keeps its room when a question asks one amount.
        for (QWidget* w : {static_cast<QWidget*>(answerLabels_[i]), static_cast<QWidget*>(answers_[i])}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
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
    {
        // The row keeps its height while Show Solution comes and goes.
        QSizePolicy policy = showSolution_->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        showSolution_->setSizePolicy(policy);
    }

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
    layout->addLayout(feedbackRow);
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
    // Enter and the keypad's Enter press a focused button, as in the main window.
    for (QPushButton* b : {check_, showSolution_, newExercise_}) b->installEventFilter(this);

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
        model_.startAfresh();
        sync();
    }
    if (!placed_) {
        placeBesideMain();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    // With no question on view there is no answer box to hear it with.
    if (!model_.canCheck()) announceLater({question_->text()});
}

// Below the main window where there is room, so that a chart opened after
// it still finds the room to the right, else beside it (and the chart, if
// it is open); on the screen and covering neither when there is room.
void PracticeWindow::placeBesideMain()
{
    adjustSize();
    placeBeside(*this, size(), {&main_, main_.findChild<QWidget*>(QStringLiteral("frmChart"))}, belowFirst);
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

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* b = qobject_cast<QPushButton*>(watched);
    if (b && event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event))) {
        // Held down, Enter presses the button once, as Space does.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) b->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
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
        // The first box is heard with the question it answers, on opening
        // and whenever the focus comes back to it.
        const QString asked = i == 0 && used ? question_->text().simplified() : QString();
        if (answers_[i]->accessibleDescription() != asked) answers_[i]->setAccessibleDescription(asked);
        if (newAttempt) answers_[i]->clear();
        answerLabels_[i]->setVisible(used);
        answers_[i]->setVisible(used);
    }
    check_->setEnabled(model_.canCheck());
    showSolution_->setVisible(model_.solutionOffered());
    score_->setText(qs(model_.scoreText()));
    exercise_->setText(qs(model_.exerciseText()));
    say(qs(model_.feedback()), model_.verdict());
}

void PracticeWindow::check()
{
    sync();
    if (!model_.canCheck()) return;
    std::vector<std::string> typed;
    for (const QLineEdit* answer : answers_) typed.push_back(answer->text().toStdString());
    model_.check(typed);
    QStringList spoken;
    for (const std::string& piece : model_.checkAnnouncement()) spoken.append(qs(piece));
    announcer_->announce(spoken);
}

// As a click on See Solution would: an edit left open in the main window is
// finished first, so the solution shown is the one checked against.
void PracticeWindow::showSolution()
{
    clickAsStudent(main_, ctl::cmdSolution);
}

void PracticeWindow::newExercise()
{
    const Mode mode = selectedMode(main_.controls());
    const Scenario drawn = model_.newExercise(seed_->text().toStdString(), mode);
    seed_->clear();
    enterAsTyped(main_, drawn);
    model_.exerciseEntered(scenarioOf(main_.controls()));
    // Back to the answers: the main window kept the focus while it was typed into.
    activateWindow();
    sync();
    answers_[0]->setFocus(Qt::OtherFocusReason);
    announceLater({qs(model_.exerciseAnnouncement())}, entrySettleMs);
}

// The feedback's words, with the verdict's mark beside them (none for no
// verdict).
void PracticeWindow::say(const QString& feedback, std::optional<Verdict> verdict)
{
    feedback_->setText(feedback);
    const Verdict shown = verdict.value_or(Verdict::NoAttempt);
    const VerdictMark mark = verdictMark(shown);
    verdict_->setText(qs(mark.symbol));
    verdict_->setAccessibleName(qs(mark.meaning));
    QPalette palette = verdict_->palette();
    if (const QColor colour = markColour(shown); colour.isValid())
        palette.setColor(QPalette::WindowText, colour);
    verdict_->setPalette(palette);
}

// After the events of the moment, so that a screen reader has said the
// window or the box that took the focus first.
void PracticeWindow::announceLater(const QStringList& pieces, int delayMs)
{
    QTimer::singleShot(delayMs, announcer_,
                       [announcer = announcer_, pieces] { announcer->announce(pieces); });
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
