// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A device between Qt's PDF writer and the file that gives the document a
// creation date of our choosing. The writer stamps the time of writing,
// "/CreationDate (D:20261220211620Z)", into the information dictionary at
// the head of the file; this device holds the head back until that entry is
// complete, writes the chosen time over it in the same number of bytes (so
// the offsets of the cross-reference table stay right), and from then on
// passes every byte straight through.

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>

namespace cambrel {

class PdfDateStamp : public QIODevice {
public:
    // Opens itself for writing.
    PdfDateStamp(QIODevice& target, QDateTime stamp);
    ~PdfDateStamp() override;

    bool isSequential() const override { return true; }
    // Writes out a head still held back; false when the file refused it.
    bool release();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void stampHead();

    QIODevice& target_;
    QDateTime stamp_;
    QByteArray head_;
    bool released_ = false;
};

// The date of a PDF date text "D:…" rewritten as `stamp` in UTC, in the same
// number of characters: "20261220211620Z" or "20261220211620+01'00'" ->
// "19970424000000Z" or "19970424000000+00'00'". Any other text unchanged.
QByteArray stampedPdfDate(const QByteArray& date, const QDateTime& stamp);

}  // namespace cambrel
