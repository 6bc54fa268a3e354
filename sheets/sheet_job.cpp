// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheet_job.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "qt_bridge/qt_text.h"
#include "service/sheet_csv.h"
#include "sheets/moodle_quiz.h"
#include "sheets/sheet_pdf.h"

namespace cambrel {
namespace {

// Writes the chosen files of an exercise set under hidden part names and moves them to their real
// names once all are complete. open claims the folder, settles what an earlier job left and starts
// the outputs; writeNext adds one exercise to each of them; commit finishes, marks and moves them.
// outputs_ holds the files being written and claim_ the lock on the folder. A problem while files
// are being written goes through cancel, which removes the parts; a failed move leaves parts and
// mark for the next job.
QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Hidden names beside the set's own: a file being written, and the mark
// that every file of the set is complete and being moved in.
QString partName(const SheetFileInfo& info)
{
    // exercises.pdf is written as .exercises.pdf.cambrel-part in the same folder, so the later
    // move is a plain rename.
    return QStringLiteral(".%1.cambrel-part").arg(QLatin1String(info.name));
}

const QString markName = QStringLiteral(".cambrel-set-complete");

bool write(NewFile& file, const std::string& bytes)
{
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace

const std::array<SheetFileInfo, 4>& sheetFiles()
{
    static const std::array<SheetFileInfo, 4> files{{
        {SheetFile::Exercises, "exercises.pdf", "pdf", "student sheet"},
        {SheetFile::AnswerKey, "answers.pdf", "key", "answer key"},
        {SheetFile::Quiz, "quiz.xml", "xml", "quiz"},
        {SheetFile::Table, "answers.csv", "csv", "table of answers"},
    }};
    return files;
}

const SheetFileInfo& sheetFileInfo(SheetFile file)
{
    // The result of the search is used unchecked, so each SheetFile value needs a row in the
    // table.
    return *std::ranges::find(sheetFiles(), file, &SheetFileInfo::file);
}

std::optional<std::vector<SheetFile>> readSheetFiles(const QString& list)
{
    std::vector<SheetFile> chosen;
    for (const QString& name : list.split(QLatin1Char(','))) {
        const QString option = name.trimmed();
        const auto it = std::ranges::find_if(
            sheetFiles(), [&](const SheetFileInfo& info) { return option == QLatin1String(info.option); });
        // One unknown option refuses the whole list, and so does an empty piece, as after the
        // comma in "pdf,".
        if (it == sheetFiles().end()) return std::nullopt;
        // "key, pdf, key" gives key and pdf here, and the sort below puts pdf first.
        if (std::ranges::find(chosen, it->file) == chosen.end()) chosen.push_back(it->file);
    }
    // Always in the order of the table, whatever the order asked.
    std::ranges::sort(chosen);
    return chosen;
}

QStringList existingSheetFiles(const QString& folder, const std::vector<SheetFile>& files)
{
    QStringList existing;
    for (SheetFile file : files) {
        const QString name = QLatin1String(sheetFileInfo(file).name);
        // Links, folders and other irregular names are left out here; irregularSheetFiles reports
        // those.
        if (nameKind(QDir(folder).filePath(name)) == NameKind::RegularFile) existing << name;
    }
    return existing;
}

QStringList irregularSheetFiles(const QString& folder, const std::vector<SheetFile>& files)
{
    QStringList irregular;
    for (SheetFile file : files) {
        const QString name = QLatin1String(sheetFileInfo(file).name);
        if (nameKind(QDir(folder).filePath(name)) == NameKind::Other) irregular << name;
    }
    return irregular;
}

SheetJob::SheetJob(SheetJobSetup setup) : setup_(std::move(setup))
{
    // outputs_ and paths() follow this order, however the caller listed the files.
    std::ranges::sort(setup_.files);
}

SheetJob::~SheetJob()
{
    // A job dropped midway removes its parts. After commit outputs_ is empty, so the files moved
    // in are not touched.
    cancel();
}

QString SheetJob::pathOf(SheetFile file) const
{
    return QDir(setup_.folder).filePath(QLatin1String(sheetFileInfo(file).name));
}

QString SheetJob::partPathOf(SheetFile file) const
{
    return QDir(setup_.folder).filePath(partName(sheetFileInfo(file)));
}

QString SheetJob::markPath() const
{
    return QDir(setup_.folder).filePath(markName);
}

// A lock on the folder itself: the system lets it go when the process ends,
// however it ends, so a crash never leaves the folder claimed.
std::optional<SheetProblem> SheetJob::claimFolder()
{
    // O_CLOEXEC keeps the descriptor out of programs this process starts; an inherited copy would
    // hold the lock after release.
    claim_ = ::open(QFile::encodeName(setup_.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (claim_ < 0) {
        return SheetProblem{SheetProblem::Kind::UnwritableFolder,
                            QStringLiteral("Cannot write in the folder %1: %2.")
                                .arg(shownPath(setup_.folder), systemReason(errno))};
    }
    // LOCK_NB makes a second job fail at once instead of waiting. The lock belongs to this opening
    // of the folder, so two jobs in one process also exclude each other.
    if (::flock(claim_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        release();
        return SheetProblem{
            SheetProblem::Kind::Busy,
            QStringLiteral("Another set is being written into the folder %1; try again when it is done.")
                .arg(shownPath(setup_.folder))};
    }
    return std::nullopt;
}

void SheetJob::release()
{
    if (claim_ >= 0) ::close(claim_);
    // With -1 stored, a second call does nothing, so cancel can follow a release.
    claim_ = -1;
}

// Under the claim, hidden files are an earlier job's. With the mark, that
// job had finished every file and was moving them in: the rest go in now.
// Without it, they are the unfinished files of a job that stopped.
void SheetJob::completeAnEarlierSet()
{
    const bool complete = nameKind(markPath()) == NameKind::RegularFile;
    // Goes through the whole table and not setup_.files, because the earlier job may have chosen
    // other files.
    for (const SheetFileInfo& info : sheetFiles()) {
        const QString part = partPathOf(info.file);
        const NameKind kind = nameKind(part);
        if (kind == NameKind::Free) continue;
        // moveOnto returns a reason only when it fails, so the negation means the part was moved.
        // A part that cannot go in falls through and is removed.
        if (complete && kind == NameKind::RegularFile && nameKind(pathOf(info.file)) != NameKind::Other &&
            !moveOnto(part, pathOf(info.file))) {
            continue;
        }
        QFile::remove(part);
    }
    // The moves must reach the disk before the mark goes. After a crash in the other order, parts
    // could stand without a mark, and the next job would remove them as unfinished.
    syncFolder(setup_.folder);
    if (nameKind(markPath()) != NameKind::Free) QFile::remove(markPath());
    syncFolder(setup_.folder);
}

QStringList SheetJob::paths() const
{
    QStringList list;
    for (SheetFile file : setup_.files) list << pathOf(file);
    return list;
}

std::optional<SheetProblem> SheetJob::open()
{
    const QFileInfo folder(setup_.folder);
    if (setup_.folder.isEmpty() || !folder.exists()) {
        return SheetProblem{SheetProblem::Kind::MissingFolder,
                            QStringLiteral("The folder %1 does not exist.").arg(shownPath(setup_.folder))};
    }
    if (!folder.isDir()) {
        return SheetProblem{SheetProblem::Kind::MissingFolder,
                            QStringLiteral("%1 is a file, not a folder.").arg(shownPath(setup_.folder))};
    }
    // The claim comes before the checks of the names, so no other job can change the set's files
    // between a check and the writing.
    if (auto problem = claimFolder()) return problem;
    // Files moved in by this call count as existing below, so without replace the job then stops
    // with FileExists.
    completeAnEarlierSet();
    const QStringList irregular = irregularSheetFiles(setup_.folder, setup_.files);
    if (!irregular.isEmpty()) {
        release();
        return SheetProblem{
            SheetProblem::Kind::NotRegularFile,
            QStringLiteral("%1 is a link or not a regular file; only regular files are written.")
                .arg(shownPath(QDir(setup_.folder).filePath(irregular.constFirst())))};
    }
    const QStringList existing = existingSheetFiles(setup_.folder, setup_.files);
    if (!setup_.replace && !existing.isEmpty()) {
        release();
        return SheetProblem{SheetProblem::Kind::FileExists,
                            QStringLiteral("The folder %1 already holds %2.")
                                .arg(shownPath(setup_.folder), existing.join(QStringLiteral(", ")))};
    }
    scenarios_ = sheetScenarios(setup_.set);
    for (SheetFile file : setup_.files) {
        // The output joins outputs_ only once its file is created and its writer made; until then
        // cancel does not know it.
        Output output{file, std::make_unique<NewFile>(), nullptr, nullptr};
        if (!output.save->create(partPathOf(file))) {
            const QString reason = output.save->reason();
            // Removes the parts made earlier in this loop: when the third file cannot be created,
            // the first two go.
            cancel();
            return SheetProblem{
                SheetProblem::Kind::UnwritableFolder,
                QStringLiteral("Cannot write in the folder %1: %2.").arg(shownPath(setup_.folder), reason)};
        }
        switch (file) {
            case SheetFile::Exercises:
                output.pdf = std::make_unique<StudentSheetPdf>(*output.save, setup_.set, setup_.date);
                break;
            case SheetFile::AnswerKey:
                output.pdf =
                    std::make_unique<AnswerKeyPdf>(*output.save, setup_.set, setup_.date, setup_.panel);
                break;
            case SheetFile::Quiz:
                output.quiz = std::make_unique<MoodleQuiz>(*output.save, setup_.set, setup_.mistakes);
                break;
            case SheetFile::Table:
                // The result is not looked at here, because NewFile keeps its error and
                // checkOutputs finds it.
                write(*output.save, csvHeader());
                break;
        }
        // The writers refer to the NewFile on the heap, so moving the Output, or a later growth of
        // outputs_, does not leave them with a stale reference.
        outputs_.push_back(std::move(output));
    }
    return checkOutputs();
}

std::optional<SheetProblem> SheetJob::writeFailure(SheetFile file, const QString& reason)
{
    const QString name = QLatin1String(sheetFileInfo(file).name);
    // Called only before the first move, so removing the parts leaves files already under the real
    // names as they were.
    cancel();
    return SheetProblem{SheetProblem::Kind::WriteFailed,
                        QStringLiteral("Could not write %1 in %2: %3. No file of this set was kept.")
                            .arg(name, shownPath(setup_.folder), reason)};
}

// A full disk shows as an error of the file as soon as its buffer is
// written out; stop at the first.
std::optional<SheetProblem> SheetJob::checkOutputs()
{
    for (const Output& output : outputs_) {
        if (output.save->failed()) return writeFailure(output.file, output.save->reason());
    }
    return std::nullopt;
}

std::optional<SheetProblem> SheetJob::writeNext()
{
    // outputs_ is also empty after a cancel or commit, so a late call does nothing.
    if (allWritten() || outputs_.empty()) return std::nullopt;
    // written_ counts from 0 and the exercises from 1: with written_ at 0, scenarios_[0] becomes
    // exercise 1.
    const int number = written_ + 1;
    auto solved = sheetExercise(scenarios_[static_cast<std::size_t>(written_)], number);
    if (auto* error = std::get_if<EntryError>(&solved)) {
        // One scenario that cannot be entered ends the whole set, so no sheet appears with a gap
        // in its numbers.
        cancel();
        return SheetProblem{
            SheetProblem::Kind::BadScenario,
            QStringLiteral("Exercise %1 could not be entered: %2").arg(number).arg(qs(error->message()))};
    }
    const SheetExercise& exercise = std::get<SheetExercise>(solved);
    for (Output& output : outputs_) {
        if (output.pdf) output.pdf->add(exercise);
        if (output.quiz) output.quiz->add(exercise);
        if (output.file == SheetFile::Table) write(*output.save, csvRows(exercise, setup_.set.seed));
    }
    ++written_;
    return checkOutputs();
}

std::optional<SheetProblem> SheetJob::commit()
{
    for (Output& output : outputs_) {
        // The PDF and quiz writers still put their endings into the file, so they finish before it
        // is closed. The table has no writer to end.
        const bool ended = output.pdf ? output.pdf->finish() : output.quiz ? output.quiz->finish() : true;
        if (!ended || !output.save->finish()) return writeFailure(output.file, output.save->reason());
    }
    if (auto problem = checkOutputs()) return problem;
    NewFile mark;
    // The mark is an empty file; its presence is what counts. Once finished, it outlasts the
    // NewFile object.
    if (!mark.create(markPath()) || !mark.finish()) {
        const QString reason = mark.reason();
        return writeFailure(outputs_.front().file, reason);
    }
    // The mark and the part names must be on the disk before the first move. A crash between two
    // moves then leaves the mark, and the next job completes the set.
    syncFolder(setup_.folder);
    for (Output& output : outputs_) {
        if (auto reason = moveOnto(partPathOf(output.file), pathOf(output.file))) {
            // The mark stays: the next job into the folder moves the rest in.
            const SheetFile file = output.file;
            // Destroys the element that output refers to, which is why file was copied first. The
            // NewFiles are finished, so their parts stay for the next job.
            outputs_.clear();
            release();
            return SheetProblem{
                SheetProblem::Kind::WriteFailed,
                QStringLiteral("Could not move %1 into %2: %3.")
                    .arg(QLatin1String(sheetFileInfo(file).name), shownPath(setup_.folder), *reason)};
        }
    }
    syncFolder(setup_.folder);
    // Removed only after the moves are synced, for the same reason as in completeAnEarlierSet.
    QFile::remove(markPath());
    syncFolder(setup_.folder);
    outputs_.clear();
    release();
    return std::nullopt;
}

void SheetJob::cancel()
{
    // The writers go first: a PDF ends its pages into its file.
    for (Output& output : outputs_) {
        output.pdf.reset();
        output.quiz.reset();
        if (output.save) output.save->discard();
        // discard leaves a finished file in place, and commit can fail when some parts are
        // finished and others not, so the part is also removed by name.
        QFile::remove(partPathOf(output.file));
    }
    outputs_.clear();
    release();
}

}  // namespace cambrel
