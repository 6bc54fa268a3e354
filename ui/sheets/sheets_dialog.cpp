// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheets_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "qt_bridge/qt_text.h"
#include "sheets/set_code.h"
#include "ui/a11y/accessible_factory.h"
#include "ui/a11y/announcer.h"

namespace cambrel {
namespace {

const QString appTitle = QStringLiteral("Cambrel");

QString documentsFolder()
{
    // Qt returns an empty string when it cannot determine the location; the home folder then
    // stands in, so the folder box starts out filled.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// assignment.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The label in front of an input names it for a screen reader too.
QLabel* labelFor(const QString& text, QWidget* input, QWidget* parent)
{
    // The buddy link is what assistive technology reads as the input's name; the label itself
    // belongs to parent.
    auto* label = new QLabel(text, parent);
    label->setBuddy(input);
    return label;
}

QString checkBoxName(SheetFile file)
{
    // There is no default case, so a compiler that warns about switches can point out a SheetFile
    // added later without a name here.
    switch (file) {
        case SheetFile::Exercises:
            return QStringLiteral("chkExercises");
        case SheetFile::AnswerKey:
            return QStringLiteral("chkAnswers");
        case SheetFile::Quiz:
            return QStringLiteral("chkQuiz");
        case SheetFile::Table:
            return QStringLiteral("chkTable");
    }
    return {};
}

}  // namespace

// The panel function is stored, not called: write() calls it the first time a set includes the
// answer key.
SheetsDialog::SheetsDialog(std::function<PanelPicture()> panel, QWidget* parent)
    : QDialog(parent), makePanel_(std::move(panel))
{
    setObjectName(QStringLiteral("frmSheets"));
    setWindowTitle(QStringLiteral("Exercise Sheets"));

    count_ = named(new QLineEdit(QStringLiteral("10"), this), "txtCount");
    seed_ = named(new QLineEdit(this), "txtSeed");
    newSeed_ = named(new QPushButton(QStringLiteral("New Seed"), this), "cmdNewSeed");
    mode_ = named(new QComboBox(this), "cboMode");
    // The second argument is the word write() passes to readSheetMode(); the visible text can be
    // reworded without touching the parsing, the data word cannot.
    mode_->addItem(QStringLiteral("both, alternating"), QStringLiteral("both"));
    mode_->addItem(QStringLiteral("for TRADERS"), QStringLiteral("traders"));
    mode_->addItem(QStringLiteral("for TREASURERS"), QStringLiteral("treasurers"));
    // Paths are shown with the platform's separators and kept with forward slashes in the code, so
    // whatever reads this box has to convert back, as write() and chooseFolder() do.
    folder_ = named(new QLineEdit(QDir::toNativeSeparators(documentsFolder()), this), "txtFolder");
    chooseFolder_ = named(new QPushButton(QStringLiteral("Choose…"), this), "cmdFolder");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exercises (1 to 500):"), count_);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_);
    seedRow->addWidget(newSeed_);
    // QFormLayout sets the buddy itself when a row's field is a widget. Here the field is a layout
    // holding two widgets, so labelFor() ties the label to the input.
    form->addRow(labelFor(QStringLiteral("Seed:"), seed_, this), seedRow);
    form->addRow(QStringLiteral("Mode:"), mode_);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_);
    folderRow->addWidget(chooseFolder_);
    form->addRow(labelFor(QStringLiteral("Folder:"), folder_, this), folderRow);
    auto* fileColumn = new QVBoxLayout;
    // One box for each entry of sheetFiles(), all ticked at first. files_ keeps the pairs in the
    // same order, and chosenFiles() hands that order on to the job.
    for (const SheetFileInfo& info : sheetFiles()) {
        auto* box = new QCheckBox(
            QStringLiteral("%1 (%2)").arg(QLatin1String(info.name), QLatin1String(info.what)), this);
        box->setObjectName(checkBoxName(info.file));
        box->setChecked(true);
        fileColumn->addWidget(box);
        files_.emplace_back(info.file, box);
    }
    form->addRow(QStringLiteral("Files:"), fileColumn);

    progress_ = named(new QProgressBar(this), "prgSheets");
    progressText_ = named(new QLabel(this), "lblProgress");
    done_ = named(new QLabel(this), "lblDone");
    // Lets the user copy the folder, the file names and the set code out of the result.
    done_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    openFolder_ = named(new QPushButton(QStringLiteral("Open Folder"), this), "cmdOpenFolder");
    write_ = named(new QPushButton(QStringLiteral("Write"), this), "cmdWrite");
    cancel_ = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    close_ = named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    write_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openFolder_);
    buttons->addStretch();
    buttons->addWidget(write_);
    buttons->addWidget(cancel_);
    buttons->addWidget(close_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(progressText_);
    column->addWidget(progress_);
    column->addWidget(done_);
    column->addLayout(buttons);

    // Each button leads to one method. The dialog is the context object, so the connections end
    // with it.
    connect(newSeed_, &QPushButton::clicked, this, [this] { newSeed(); });
    connect(chooseFolder_, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(write_, &QPushButton::clicked, this, [this] { write(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelWriting(); });
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });
    // writtenFolder_ is read at the click, not now. It is still empty here, but the button stays
    // hidden until finishWriting() has set it.
    connect(openFolder_, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(writtenFolder_)); });

    newSeed();
    // Puts the controls into their idle state: inputs enabled, Cancel disabled, progress bar
    // hidden. No focus has been remembered yet, so none is moved.
    showWriting(false);
    done_->hide();
    openFolder_->hide();
    // Created after the controls, so that they exist when it is given the dialog. The methods that
    // use it do so only after write() has made a job.
    announcer_ = new Announcer(*this);
    reportNewItems(*mode_);
}

SheetsDialog::~SheetsDialog() = default;

void SheetsDialog::newSeed()
{
    // Decimal text in the same box the user can type in, so write() reads a fresh seed and a typed
    // one the same way.
    seed_->setText(QString::number(freshSeed()));
}

void SheetsDialog::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder for the Sheets"),
                                                             QDir::fromNativeSeparators(folder_->text()));
    // An empty result means the chooser was cancelled; the folder already entered then stays.
    if (!folder.isEmpty()) folder_->setText(QDir::toNativeSeparators(folder));
}

// Keeps the order of files_, whatever order the boxes were ticked in; the result is empty when
// none is ticked, which write() refuses.
std::vector<SheetFile> SheetsDialog::chosenFiles() const
{
    std::vector<SheetFile> chosen;
    for (const auto& [file, box] : files_) {
        if (box->isChecked()) chosen.push_back(file);
    }
    return chosen;
}

// Blocks until the box is closed. It returns nothing, so callers can write "return tell(...)" to
// report a problem and leave in one step.
void SheetsDialog::tell(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, appTitle, text, QMessageBox::Ok, this);
    box.exec();
    // As the main window does: without a window manager nobody hands the
    // activation back, and the focus would not return to the dialog.
    activateWindow();
}

void SheetsDialog::write()
{
    // job_ doubles as the state of the dialog: set while a set is being written, null otherwise. A
    // second start would replace the running job.
    if (job_) return;
    // The inputs are checked one after another and the first bad one ends the attempt. No job
    // exists yet and no control has been disabled, so there is nothing to undo.
    const auto count = readSheetCount(count_->text().toStdString());
    if (!count) return tell(QStringLiteral("The number of exercises must be a whole number from 1 to 500."));
    // The upper limit named in the message is 2^64 - 1, the largest unsigned 64-bit value.
    const auto seed = readSeed(seed_->text().toStdString());
    if (!seed) return tell(QStringLiteral("The seed must be a whole number from 0 to 18446744073709551615."));
    const std::vector<SheetFile> files = chosenFiles();
    if (files.empty()) return tell(QStringLiteral("Choose at least one file to write."));
    const QString folder = QDir::fromNativeSeparators(folder_->text().trimmed());

    // Asked once for the whole set; a folder that is not there is told by
    // the job below.
    const QStringList existing = existingSheetFiles(folder, files);
    if (!existing.isEmpty()) {
        QMessageBox ask(QMessageBox::Question, appTitle,
                        QStringLiteral("The folder %1 already holds %2. Replace them?")
                            .arg(QDir::toNativeSeparators(folder), existing.join(QStringLiteral(", "))),
                        QMessageBox::Yes | QMessageBox::No, this);
        // Pressing Enter without reading keeps the existing files.
        ask.setDefaultButton(QMessageBox::No);
        const int answer = ask.exec();
        activateWindow();
        // Any other answer leaves the dialog as it was, with the inputs intact and no job made.
        if (answer != QMessageBox::Yes) return;
    }

    // Two layers of optional: the outer one says whether the word was understood, the inner one is
    // the mode itself. If either is empty, the setup gets no mode.
    const auto mode = readSheetMode(mode_->currentData().toString().toStdString());
    SheetJobSetup setup{SheetSetup{*count, *seed, mode ? mode->mode : std::nullopt},
                        folder,
                        files,
                        true,
                        sheetDay(),
                        {},
                        practiceMistakes()};
    // Only the answer key needs the panel picture. It is made once and kept in panel_, so later
    // sets from the same dialog reuse it.
    if (std::ranges::find(files, SheetFile::AnswerKey) != files.end()) {
        if (!panel_) panel_ = makePanel_();
        setup.panel = *panel_;
    }
    // setup is moved from here on; the lines below use count instead. From this point isWriting()
    // is true.
    job_ = std::make_unique<SheetJob>(std::move(setup));
    done_->hide();
    openFolder_->hide();
    // The bar counts finished exercises: with 10 asked for, it stands at 3 once the third is
    // written.
    progress_->setRange(0, *count);
    progress_->setValue(0);
    showWriting(true);
    // The controls are already switched to writing, so a failure to open goes through
    // finishWriting(), which switches them back, drops the job and shows the message.
    if (auto problem = job_->open()) return finishWriting(problem);
    progressText_->setText(QStringLiteral("Writing exercise 1 of %1").arg(*count));
    // A zero timer returns to the event loop first, so the dialog can repaint before the first
    // exercise. If the dialog is destroyed, the pending call is dropped.
    QTimer::singleShot(0, this, [this] { writeSlice(); });
}

// One exercise per turn of the event loop: a click on Cancel is seen
// before the next one.
void SheetsDialog::writeSlice()
{
    // Cancel may have dropped the job after this call was queued; there is then nothing left to
    // write.
    if (!job_) return;
    // A problem ends the whole set: no further slice is queued and commit() is not reached.
    if (auto problem = job_->writeNext()) return finishWriting(problem);
    progress_->setValue(job_->written());
    if (!job_->allWritten()) {
        // The text names the exercise about to be written, one ahead of the bar: after 3 of 10 it
        // reads "Writing exercise 4 of 10".
        progressText_->setText(
            QStringLiteral("Writing exercise %1 of %2").arg(job_->written() + 1).arg(job_->count()));
        QTimer::singleShot(0, this, [this] { writeSlice(); });
        return;
    }
    // Reached only when every exercise is written. commit() returns a problem or nothing, and
    // finishWriting() handles both outcomes.
    finishWriting(job_->commit());
}

void SheetsDialog::cancelWriting()
{
    // reject() calls this whether or not a set is being written, so without a job it must change
    // nothing and announce nothing.
    if (!job_) return;
    job_.reset();  // drops the temporary files: nothing of this set is left
    showWriting(false);
    progressText_->setText(QStringLiteral("Cancelled: no file was written."));
    announcer_->announce({progressText_->text()});
}

// The common end of a set, for failure and success alike: an empty problem means that it was
// written.
void SheetsDialog::finishWriting(const std::optional<SheetProblem>& problem)
{
    // Paths and set code are taken out first, because the reset below destroys the job that
    // supplies them.
    const QStringList paths = job_ ? job_->paths() : QStringList();
    const QString code = job_ ? setCode(job_->set()) : QString();
    // Dropped before any message box opens: the box runs its own event loop, and the dialog must
    // already count as idle by then.
    job_.reset();
    showWriting(false);
    if (problem) {
        progressText_->setText(QString());
        return tell(problem->message);
    }
    // constFirst() needs a non-empty list; write() has refused an empty choice of files. The one
    // folder serves for all paths.
    writtenFolder_ = QFileInfo(paths.constFirst()).absolutePath();
    QStringList names;
    for (const QString& path : paths) names << QFileInfo(path).fileName();
    progressText_->setText(QString());
    done_->setText(QStringLiteral("Written in %1:\n%2\nSet code %3, on the sheets and in the quiz.")
                       .arg(QDir::toNativeSeparators(writtenFolder_), names.join(QLatin1Char('\n')), code));
    done_->show();
    openFolder_->show();
    // The announcement uses the short name, "sheets" for /tmp/sheets. A root folder has no last
    // part, so its whole path is spoken instead.
    const QString folderName = QDir(writtenFolder_).dirName();
    announcer_->announce(
        {(paths.size() == 1 ? QStringLiteral("1 file written in %1")
                            : QStringLiteral("%1 files written in %2").arg(paths.size()))
             .arg(folderName.isEmpty() ? QDir::toNativeSeparators(writtenFolder_) : folderName)});
}

void SheetsDialog::showWriting(bool writing)
{
    // While a set is written the focus waits on Cancel, so that it does not
    // wander through the controls being disabled; afterwards it goes back.
    if (writing) {
        // Order matters: Cancel is enabled first because a disabled widget cannot take the focus,
        // and it takes the focus before the loop below disables the control that had it. If
        // nothing in the dialog had the focus, none is moved.
        focusBeforeWriting_ = focusWidget();
        cancel_->setEnabled(true);
        if (focusBeforeWriting_) cancel_->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{count_, seed_, newSeed_, mode_, folder_, chooseFolder_,
                                                      write_, close_}) {
        w->setEnabled(!writing);
    }
    for (const auto& entry : files_) entry.second->setEnabled(!writing);
    // When writing ends this disables the focused Cancel button, and Qt may pass the focus on to a
    // neighbour; the block below then puts it where it was.
    cancel_->setEnabled(writing);
    progress_->setVisible(writing);
    // The QPointer turns null if the remembered widget has been deleted. It is cleared after use,
    // so a later call does not pull the focus back again.
    if (!writing && focusBeforeWriting_ && focusBeforeWriting_->isEnabled()) {
        focusBeforeWriting_->setFocus(Qt::OtherFocusReason);
        focusBeforeWriting_ = nullptr;
    }
}

// Escape and the title bar's close button cancel a set being written
// before the dialog goes.
void SheetsDialog::reject()
{
    // The job goes first, so no queued slice finds one after the dialog has closed. Close, Escape
    // and the title bar all come through here.
    cancelWriting();
    QDialog::reject();
}

}  // namespace cambrel
