// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// A build step: writes one text of the Debian package from the metainfo.
//
//   metainfo_texts description METAINFO OUT
//   metainfo_texts manual METAINFO OUT
//   metainfo_texts changelog METAINFO OUT PACKAGE VERSION MAINTAINER

#include <QFile>
#include <QString>
#include <cstdio>

#include "metainfo_texts.h"

using namespace cambrel::packaging;

namespace {

// Command line front end that reads one metainfo file, builds the requested text from it and
// writes that as UTF-8 to the output file. Every failure goes through fail, whose result main
// returns as the exit status, so a failed step prints one message and yields 1. The output file is
// opened last, once the text is known to be complete.
int fail(const QString& message)
{
    std::fprintf(stderr, "metainfo_texts: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
        return fail(QStringLiteral("usage: metainfo_texts description|manual|changelog METAINFO OUT ..."));
    const QString what = QString::fromLocal8Bit(argv[1]);
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly)) return fail(in.fileName() + QStringLiteral(": ") + in.errorString());
    const ParsedMetainfo parsed = parseMetainfo(in.readAll());
    if (!parsed.metainfo) return fail(in.fileName() + QStringLiteral(": ") + parsed.error);

    QString text;
    if (what == QLatin1String("description")) {
        text = debianDescription(parsed.metainfo->description);
    } else if (what == QLatin1String("manual")) {
        // The description and manual forms ignore further arguments. Only changelog needs exactly
        // three more, and with another count it ends in the last branch, whose message therefore
        // covers both cases.
        text = manualParagraphs(parsed.metainfo->description);
    } else if (what == QLatin1String("changelog") && argc == 7) {
        const Changelog changelog =
            debianChangelog(parsed.metainfo->releases, QString::fromLocal8Bit(argv[4]),
                            QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));
        if (!changelog.error.isEmpty()) return fail(in.fileName() + QStringLiteral(": ") + changelog.error);
        text = changelog.text;
    } else {
        return fail(QStringLiteral("unknown text or wrong arguments: ") + what);
    }
    // Tested before the output is opened, because Truncate would already have emptied an existing
    // file. A component without a description ends here.
    if (text.isEmpty()) return fail(in.fileName() + QStringLiteral(": nothing to write for ") + what);

    QFile out(QString::fromLocal8Bit(argv[3]));
    // QFile buffers its writes, so an error such as a full disk may only show at flush. Leaving it
    // to the destructor would lose that error.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 ||
        !out.flush()) {
        return fail(out.fileName() + QStringLiteral(": ") + out.errorString());
    }
    return 0;
}
