// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "pdf_date_stamp.h"

namespace cambrel {
namespace {

// Replaces the creation date in a PDF that is being written through to another device. writeData
// collects bytes in head_ and stampHead searches them after each write, so an entry split between
// two writes is still found. Once the date is replaced, or the head outgrows longestHead, release
// writes head_ out and later bytes go straight to target_.
constexpr QByteArrayView creationDate = "/CreationDate (D:";
// The information dictionary comes first; a head longer than this without
// the entry has none to stamp.
constexpr qsizetype longestHead = 64 * 1024;

}  // namespace

QByteArray stampedPdfDate(const QByteArray& date, const QDateTime& stamp)
{
    const QByteArray digits = stamp.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // The digits number 14, so a date ending in Z has 15 characters and one with an offset such as
    // +01'00' has 21.
    if (date.size() == digits.size() + 1 && date.endsWith('Z')) return digits + 'Z';
    if (date.size() == digits.size() + 7) return digits + "+00'00'";
    return date;
}

PdfDateStamp::PdfDateStamp(QIODevice& target, QDateTime stamp) : target_(target), stamp_(std::move(stamp))
{
    open(QIODevice::WriteOnly);
}

PdfDateStamp::~PdfDateStamp()
{
    // A short document without the entry is still held in head_ here, so target_ must outlive this
    // object.
    release();
}

void PdfDateStamp::stampHead()
{
    const qsizetype entry = head_.indexOf(creationDate);
    if (entry < 0) return;
    const qsizetype start = entry + creationDate.size();
    const qsizetype end = head_.indexOf(')', start);
    if (end < 0) return;
    head_.replace(start, end - start, stampedPdfDate(head_.mid(start, end - start), stamp_));
    release();
}

bool PdfDateStamp::release()
{
    if (released_) return true;
    released_ = true;
    return target_.write(head_) == head_.size();
}

qint64 PdfDateStamp::writeData(const char* data, qint64 size)
{
    if (released_) return target_.write(data, size) == size ? size : -1;
    head_.append(data, size);
    stampHead();
    if (!released_ && head_.size() > longestHead && !release()) return -1;
    return size;
}

}  // namespace cambrel
