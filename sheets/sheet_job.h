// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Writing an exercise set into a folder, one exercise at a time, so that a
// window can keep its event loop turning and stop the work between two
// exercises.
//
//   open       the folder is checked, files already there are refused
//              unless replacing was agreed, each file is begun in a
//              temporary file beside its place (QSaveFile)
//   writeNext  one exercise into every file
//   commit     every file is finished and renamed into place
//   cancel     the temporary files are dropped
//
// Nothing is ever half-written: until commit the folder holds only what was
// there before; a failure while committing removes the files of this set
// already renamed, so the set is there whole or not at all.

#include <QDate>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "service/cloze.h"
#include "service/sheet_mistakes.h"
#include "sheets/panel_picture.h"

namespace cambrel {

class MoodleQuiz;
class SheetPdf;

enum class SheetFile { Exercises, AnswerKey, Quiz, Table };

struct SheetFileInfo {
    SheetFile file;
    const char* name;    // "exercises.pdf"
    const char* option;  // its name for --files: "pdf"
    const char* what;    // "student sheet"
};

// The four files, in the order they are listed and written.
const std::array<SheetFileInfo, 4>& sheetFiles();
const SheetFileInfo& sheetFileInfo(SheetFile file);
// "pdf,key,xml,csv" in any order and any subset; nothing for an empty list
// or an unknown name.
std::optional<std::vector<SheetFile>> readSheetFiles(const QString& list);

struct SheetProblem {
    enum class Kind { MissingFolder, UnwritableFolder, FileExists, WriteFailed, BadScenario };
    Kind kind;
    QString message;  // one sentence or two, for a message box or standard error
};

struct SheetJobSetup {
    SheetSetup set;
    QString folder;
    std::vector<SheetFile> files;
    bool replace = false;  // files already there may be replaced
    QDate date;            // printed on the sheets; the PDFs' creation date (set_code.h)
    PanelPicture panel;    // needed for the answer key only
    MistakeSource mistakes = noKnownMistakes;
};

// The set's files that the folder already holds, by name.
QStringList existingSheetFiles(const QString& folder, const std::vector<SheetFile>& files);

class SheetJob {
public:
    explicit SheetJob(SheetJobSetup setup);
    ~SheetJob();  // an unfinished job is cancelled
    SheetJob(const SheetJob&) = delete;
    SheetJob& operator=(const SheetJob&) = delete;

    std::optional<SheetProblem> open();
    std::optional<SheetProblem> writeNext();
    std::optional<SheetProblem> commit();
    void cancel();

    const SheetSetup& set() const { return setup_.set; }
    int count() const { return setup_.set.count; }
    int written() const { return written_; }
    bool allWritten() const { return written_ == count(); }
    // The paths of the set's files, in the order of sheetFiles().
    QStringList paths() const;

private:
    struct Output {
        SheetFile file;
        std::unique_ptr<QSaveFile> save;
        std::unique_ptr<SheetPdf> pdf;
        std::unique_ptr<MoodleQuiz> quiz;
    };

    QString pathOf(SheetFile file) const;
    std::optional<SheetProblem> writeFailure(SheetFile file, const QString& reason);
    std::optional<SheetProblem> checkOutputs();

    SheetJobSetup setup_;
    std::vector<Scenario> scenarios_;
    std::vector<Output> outputs_;
    int written_ = 0;
};

}  // namespace cambrel
