// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Standard input and output as the command line reads and writes them: every
// read and write checked, with the system's reason when one fails, and every
// read bounded.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace cambrel {

// A standard descriptor closed when the program starts is held by a
// placeholder that can be neither read nor written: no file the program
// opens then takes its number (output never lands in a sheet or a
// scenario file), and reading or writing it fails with the system's reason.
void holdStandardDescriptors();

// Standard output, written straight through; the reason of the first
// failure is kept, and nothing more is written after it.
class StandardOutput final : public QIODevice {
public:
    StandardOutput();
    bool failed() const { return error_ != 0; }
    QString reason() const;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int error_ = 0;
};

// All of a descriptor, or why not: more than `limit` bytes is not read on.
struct BoundedRead {
    QByteArray bytes;
    bool tooLarge = false;
    int error = 0;  // errno of a failed read
};
BoundedRead readAtMost(int fd, qint64 limit);

// A descriptor read line by line, a line at most `limit` bytes.
class LineReader {
public:
    enum class Status { Line, End, TooLong, Failed };
    LineReader(int fd, qint64 limit) : fd_(fd), limit_(limit) {}
    // The next line, without its line break.
    Status next(QByteArray& line);
    int error() const { return error_; }

private:
    bool fill();

    int fd_;
    qint64 limit_;
    QByteArray buffer_;
    qsizetype start_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

// The system's words for an error number.
QString systemWords(int error);

}  // namespace cambrel
