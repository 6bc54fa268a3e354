// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheet_job.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "cli/qt_text.h"
#include "service/sheet_csv.h"
#include "sheets/moodle_quiz.h"
#include "sheets/sheet_pdf.h"

namespace cambrel {
namespace {

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Qt keeps the system's words for some failures only; a refused write
// without them is most often a full disk.
QString reasonOf(const QSaveFile& file)
{
    const QString words = file.errorString();
    if (file.error() == QFileDevice::WriteError &&
        (words.isEmpty() || words == QLatin1String("Unknown error"))) {
        return QStringLiteral("the data could not be written, the disk may be full");
    }
    return words;
}

bool write(QSaveFile& file, const std::string& bytes)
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
    return *std::ranges::find(sheetFiles(), file, &SheetFileInfo::file);
}

std::optional<std::vector<SheetFile>> readSheetFiles(const QString& list)
{
    std::vector<SheetFile> chosen;
    for (const QString& name : list.split(QLatin1Char(','))) {
        const QString option = name.trimmed();
        const auto it = std::ranges::find_if(
            sheetFiles(), [&](const SheetFileInfo& info) { return option == QLatin1String(info.option); });
        if (it == sheetFiles().end()) return std::nullopt;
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
        const QFileInfo info(QDir(folder).filePath(QLatin1String(sheetFileInfo(file).name)));
        // A dangling link counts: writing there would follow it.
        if (info.exists() || info.isSymLink()) existing << QLatin1String(sheetFileInfo(file).name);
    }
    return existing;
}

SheetJob::SheetJob(SheetJobSetup setup) : setup_(std::move(setup))
{
    std::ranges::sort(setup_.files);
}

SheetJob::~SheetJob()
{
    cancel();
}

QString SheetJob::pathOf(SheetFile file) const
{
    return QDir(setup_.folder).filePath(QLatin1String(sheetFileInfo(file).name));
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
    const QStringList existing = existingSheetFiles(setup_.folder, setup_.files);
    if (!setup_.replace && !existing.isEmpty()) {
        return SheetProblem{SheetProblem::Kind::FileExists,
                            QStringLiteral("The folder %1 already holds %2.")
                                .arg(shownPath(setup_.folder), existing.join(QStringLiteral(", ")))};
    }
    scenarios_ = sheetScenarios(setup_.set);
    for (SheetFile file : setup_.files) {
        Output output{file, std::make_unique<QSaveFile>(pathOf(file)), nullptr, nullptr};
        if (!output.save->open(QIODevice::WriteOnly)) {
            const QString reason = reasonOf(*output.save);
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
                write(*output.save, csvHeader());
                break;
        }
        outputs_.push_back(std::move(output));
    }
    return checkOutputs();
}

std::optional<SheetProblem> SheetJob::writeFailure(SheetFile file, const QString& reason)
{
    const QString name = QLatin1String(sheetFileInfo(file).name);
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
        if (output.save->error() != QFileDevice::NoError)
            return writeFailure(output.file, reasonOf(*output.save));
    }
    return std::nullopt;
}

std::optional<SheetProblem> SheetJob::writeNext()
{
    if (allWritten() || outputs_.empty()) return std::nullopt;
    const int number = written_ + 1;
    auto solved = sheetExercise(scenarios_[static_cast<std::size_t>(written_)], number);
    if (auto* error = std::get_if<EntryError>(&solved)) {
        cancel();
        return SheetProblem{
            SheetProblem::Kind::BadScenario,
            QStringLiteral("Exercise %1 could not be entered: %2").arg(number).arg(qt(error->message()))};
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
        const bool ended = output.pdf ? output.pdf->finish() : output.quiz ? output.quiz->finish() : true;
        if (!ended) return writeFailure(output.file, reasonOf(*output.save));
    }
    if (auto problem = checkOutputs()) return problem;
    QStringList committed;
    for (Output& output : outputs_) {
        if (!output.save->commit()) {
            for (const QString& path : committed) QFile::remove(path);
            return writeFailure(output.file, reasonOf(*output.save));
        }
        committed << output.save->fileName();
    }
    outputs_.clear();
    return std::nullopt;
}

void SheetJob::cancel()
{
    // The writers go first: a PDF ends its pages into its file.
    for (Output& output : outputs_) {
        output.pdf.reset();
        output.quiz.reset();
        if (output.save) output.save->cancelWriting();
    }
    outputs_.clear();
}

}  // namespace cambrel
