// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "window_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace cambrel {
namespace {

const QString family = QStringLiteral("MS Sans Serif");

}  // namespace

QFont windowFont(bool bold)
{
    QFont font(family);
    font.setPixelSize(11);
    // Set the weight explicitly, so that a child of the bold Parameters frame
    // does not inherit the frame's bold caption font.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

void substituteMissingWindowFont()
{
    if (!QFontDatabase::families().contains(family)) {
        QFont::insertSubstitution(family, QStringLiteral("Liberation Sans"));
    }
}

void useClassicStyle()
{
    QApplication::setStyle(QStringLiteral("Windows"));
}

}  // namespace cambrel
