// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The AppStream metainfo is the one source of the program's description and
// of its release notes. These functions read it and write the same texts in
// the forms the Debian package needs: the extended description of the
// control data, the Debian changelog, and paragraphs of the manual page.

#include <QList>
#include <QString>
#include <optional>

namespace cambrel::packaging {

// One block of a description: a paragraph, or one item of a list.
struct TextBlock {
    enum class Kind { Paragraph, ListItem } kind;
    QString text;  // white space collapsed to single blanks
};

struct Release {
    QString version;
    QString date;  // yyyy-MM-dd
    QList<TextBlock> notes;
};

struct Metainfo {
    QList<TextBlock> description;
    QList<Release> releases;  // newest first, as the file lists them
};

// Reads a metainfo document; an error message instead when it is not
// well-formed or a release lacks its version or date.
struct ParsedMetainfo {
    std::optional<Metainfo> metainfo;
    QString error;
};
ParsedMetainfo parseMetainfo(const QByteArray& xml);

// The description as the body of a Debian extended description: paragraphs
// wrapped at 72 columns, separated by empty lines, list items as "  * ".
QString debianDescription(const QList<TextBlock>& description);

// The description as man(7) paragraphs and bulleted items.
QString manualParagraphs(const QList<TextBlock>& description);

// The releases as a Debian changelog of a native package. Every release
// needs notes, and the newest must be `version` (the package's): otherwise
// an error message instead.
struct Changelog {
    QString text;
    QString error;
};
Changelog debianChangelog(const QList<Release>& releases, const QString& package, const QString& version,
                          const QString& maintainer);

}  // namespace cambrel::packaging
