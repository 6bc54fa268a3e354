// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "set_code.h"

#include <QCryptographicHash>
#include <optional>

namespace cambrel {
namespace {

// Derives a set's code, title and dates from its setup, the given day and the environment.
// sheetTimestamp and sheetDay both ask this function first, so a usable SOURCE_DATE_EPOCH decides
// both; without one, each has its own fallback.
std::optional<QDateTime> sourceDateEpoch()
{
    const QByteArray text = qgetenv("SOURCE_DATE_EPOCH");
    const auto seconds = readSeed(text.toStdString());
    // Past the year 9999 QDateTime has no date to give.
    if (!seconds || *seconds > 253402300799ULL) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(*seconds), Qt::UTC);
}

}  // namespace

QString setCode(const SheetSetup& setup)
{
    // The spaces keep the fields apart: seed 1 with count 12 and seed 11 with count 2 would
    // otherwise give the same text. Any change to this text changes the codes of sheets already
    // printed.
    const QByteArray named = "Cambrel set " + QByteArray::number(setup.seed) + " " +
                             QByteArray::number(setup.count) + " " +
                             QByteArray::fromStdString(std::string(sheetModeName(setup.mode)));
    // Four bytes of the digest give eight digits, so two sets can, rarely, share a code.
    const QString hex = QString::fromLatin1(
        QCryptographicHash::hash(named, QCryptographicHash::Sha256).left(4).toHex().toUpper());
    return hex.left(4) + QLatin1Char('-') + hex.mid(4);
}

QString setTitle(const SheetSetup& setup)
{
    return QStringLiteral("Cambrel exercises, set ") + setCode(setup);
}

QDateTime sheetTimestamp(QDate day)
{
    if (const auto epoch = sourceDateEpoch()) return *epoch;
    return QDateTime(day, QTime(0, 0), Qt::UTC);
}

QDate sheetDay()
{
    if (const auto epoch = sourceDateEpoch()) return epoch->date();
    return QDate::currentDate();
}

}  // namespace cambrel
