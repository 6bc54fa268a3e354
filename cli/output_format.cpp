// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "output_format.h"

#include "cli/subcommand.h"

namespace cambrel {
namespace {

const QString formatOption = QStringLiteral("format");
const QString json = QStringLiteral("json");

}  // namespace

void addFormatOption(QCommandLineParser& parser, const QString& other)
{
    parser.addOption({formatOption, QStringLiteral("Print json (the default) or %1.").arg(other),
                      QStringLiteral("format"), json});
}

bool wantsOtherFormat(const QCommandLineParser& parser, const QString& other)
{
    const QString format = parser.value(formatOption);
    if (format != json && format != other) {
        throw BadInput{QStringLiteral("format: '%1' is neither json nor %2").arg(format, other)};
    }
    return format == other;
}

}  // namespace cambrel
