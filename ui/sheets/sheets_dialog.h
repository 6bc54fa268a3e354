// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// frmSheets: "Exercise Sheets…" of the FILE menu. The instructor picks a
// count, a seed, the mode, a folder and the files; Write writes the set one
// exercise per turn of the event loop, so the dialog stays live and Cancel
// stops the work at once; afterwards the dialog names the folder and the
// files and offers to open the folder.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "sheets/sheet_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cambrel {

class Announcer;

class SheetsDialog : public QDialog {
public:
    // `panel` gives the answer key's panel picture; built on first need.
    SheetsDialog(std::function<PanelPicture()> panel, QWidget* parent = nullptr);
    ~SheetsDialog() override;

    // Whether a set is being written.
    bool isWriting() const { return job_ != nullptr; }

protected:
    void reject() override;

private:
    void newSeed();
    void chooseFolder();
    void write();
    void writeSlice();
    void cancelWriting();
    void finishWriting(const std::optional<SheetProblem>& problem);
    void showWriting(bool writing);
    std::vector<SheetFile> chosenFiles() const;
    void tell(const QString& text);

    std::function<PanelPicture()> makePanel_;
    std::optional<PanelPicture> panel_;
    std::unique_ptr<SheetJob> job_;

    QLineEdit* count_;
    QLineEdit* seed_;
    QPushButton* newSeed_;
    QComboBox* mode_;
    QLineEdit* folder_;
    QPushButton* chooseFolder_;
    std::vector<std::pair<SheetFile, QCheckBox*>> files_;
    QProgressBar* progress_;
    QLabel* progressText_;
    QLabel* done_;
    QPushButton* openFolder_;
    QPushButton* write_;
    QPushButton* cancel_;
    QPushButton* close_;
    QString writtenFolder_;
    Announcer* announcer_;  // the result of Write, or its cancelling
    QPointer<QWidget> focusBeforeWriting_;
};

}  // namespace cambrel
