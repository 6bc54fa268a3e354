// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <utility>

#include "qt_bridge/qt_text.h"

namespace cambrel {
namespace {

// Room that a window manager's title bar takes besides the title: the
// box's icon, the close button and the margins, generously, since the
// title's face is the desktop's, not ours.
constexpr int titleBarExtra = 96;

// Keeps the box wide enough that a title bar shows the whole title, also in
// a face somewhat wider and bolder than the program's own.
void makeRoomForTitle(QMessageBox& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPixelSize(QFontInfo(titleFont).pixelSize() * 5 / 4);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarExtra;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
}

}  // namespace

CalendarDate systemToday()
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

QtPlatform::QtPlatform(QWidget& window, DateSource today) : window_(window), today_(std::move(today)) {}

void QtPlatform::showMessage(std::string_view text, MessageIcon icon)
{
    QString body = qs(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, qs(messageTitle),
                    body, QMessageBox::Ok, &window_);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    makeRoomForTitle(box);
    ++messagesShown_;
    box.exec();
    window_.activateWindow();
    if (messageClosed_) messageClosed_();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

CalendarDate QtPlatform::today()
{
    return today_ ? today_() : systemToday();
}

}  // namespace cambrel
