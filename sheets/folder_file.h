// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Files written into a folder the user chose, and nowhere else. A name there
// that is a link, a device, a folder or anything else but a regular file is
// never written through or replaced: writing goes into a file created anew
// under a name of our own, which is then moved onto the name chosen (a move
// replaces the name itself, never what it points to).

#include <QIODevice>
#include <QString>
#include <optional>
#include <string>

namespace cambrel {

enum class NameKind { Free, RegularFile, Other };

// What stands under `path`, the last part not followed if it is a link.
NameKind nameKind(const QString& path);

// The system's reason for an error number, as the messages word it: a full
// disk (or quota, or file size limit) is "the disk is full".
QString systemReason(int error);

// A file created anew (never over anything, never through a link), written
// through a buffer of its own. The first failure is kept with its reason.
class NewFile final : public QIODevice {
public:
    NewFile() = default;
    ~NewFile() override;  // a file not finished is removed
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool create(const QString& path);
    // Everything written out and synced to the disk, then closed.
    bool finish();
    // Closed and removed (nothing happens once finished).
    void discard();

    const QString& path() const { return path_; }
    bool failed() const { return error_ != 0; }
    QString reason() const { return systemReason(error_); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeOut();

    int fd_ = -1;
    QString path_;
    std::string buffer_;
    int error_ = 0;
    bool finished_ = false;
};

// Moves the finished file `from` onto `to` in the same folder; the reason
// when it cannot.
std::optional<QString> moveOnto(const QString& from, const QString& to);

// Syncs a folder's list of names to the disk, so a move survives a crash.
void syncFolder(const QString& folder);

}  // namespace cambrel
