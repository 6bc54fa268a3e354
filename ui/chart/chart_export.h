// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Saving a widget as a picture: PNG (its pixels) or SVG (drawn as vectors).
// The file is written whole or not at all, and only as a regular file: a
// name that is a link (or a device, a folder) is refused, never followed.

#include <QString>
#include <optional>

class QWidget;

namespace cambrel {

// The reason the picture could not be written, or nothing once it is. The
// format follows the name's ending, ".png" or ".svg"; an existing file is
// replaced, so ask first.
std::optional<QString> writeImage(QWidget& widget, const QString& path);

}  // namespace cambrel
