// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <utility>

namespace cambrel {

CalendarDate systemToday()
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

QtPlatform::QtPlatform(QWidget& window, DateSource today) : window_(window), today_(std::move(today)) {}

void QtPlatform::showMessage(std::string_view text, MessageIcon icon)
{
    QString body = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A CR LF pair becomes one LF, so "a\r\nb" shows as two lines; a lone CR stays.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromUtf8(messageTitle.data(), static_cast<qsizetype>(messageTitle.size())), body,
                    QMessageBox::Ok, &window_);
    // Left to its default, Qt guesses the format and could read a text with tags as markup.
    box.setTextFormat(Qt::PlainText);
    // Blocks until the box is closed, though timers and queued calls still run meanwhile.
    box.exec();
    window_.activateWindow();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

CalendarDate QtPlatform::today()
{
    // The source is asked on every call, so the date can change at midnight; an empty one falls
    // back to the system clock.
    return today_ ? today_() : systemToday();
}

}  // namespace cambrel
