// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Writing an exercise set into a folder, one exercise at a time, so that a
// window can keep its event loop turning and stop the work between two
// exercises.
//
//   open       the folder is claimed for this job alone (a second job into
//              it is refused while the first runs), a set an earlier job
//              left half-moved is completed, names that are links or not
//              regular files are refused, files already there are refused
//              unless replacing was agreed, and each file is begun under a
//              hidden name of its own beside its place
//   writeNext  one exercise into every file
//   commit     every file is finished and synced, a mark says the set is
//              complete, the files are moved onto their names, the mark goes
//   cancel     the hidden files are removed
//
// Nothing is ever half-written: until commit the folder holds only what was
// there before. A crash while writing leaves hidden files that the next job
// into the folder removes; a crash while moving leaves the mark, and the
// next job into the folder moves the rest of that set in before anything
// else, so a set is always one seed's.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "service/cloze.h"
#include "service/sheet_mistakes.h"
#include "sheets/folder_file.h"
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
    enum class Kind {
        MissingFolder,
        UnwritableFolder,
        Busy,
        NotRegularFile,
        FileExists,
        WriteFailed,
        BadScenario
    };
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

// The set's files that the folder already holds as regular files, by name.
QStringList existingSheetFiles(const QString& folder, const std::vector<SheetFile>& files);
// The set's names that the folder holds as something else: a link (even a
// dangling one), a folder, a device. Never written, even when replacing.
QStringList irregularSheetFiles(const QString& folder, const std::vector<SheetFile>& files);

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
        std::unique_ptr<NewFile> save;
        std::unique_ptr<SheetPdf> pdf;
        std::unique_ptr<MoodleQuiz> quiz;
    };

    QString pathOf(SheetFile file) const;
    QString partPathOf(SheetFile file) const;
    QString markPath() const;
    std::optional<SheetProblem> claimFolder();
    void completeAnEarlierSet();
    void release();
    std::optional<SheetProblem> writeFailure(SheetFile file, const QString& reason);
    std::optional<SheetProblem> checkOutputs();

    SheetJobSetup setup_;
    std::vector<Scenario> scenarios_;
    std::vector<Output> outputs_;
    int written_ = 0;
    int claim_ = -1;  // the folder, open and locked while this job runs
};

}  // namespace cambrel
