// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "metainfo_texts.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QXmlStreamReader>

namespace cambrel::packaging {
namespace {

// Turns an AppStream metainfo document into the texts of a Debian package. parseMetainfo walks the
// XML with one forward-only reader, handing it to readDescription and readRelease, and each of
// them must consume exactly its own element so the caller's loop goes on at the next sibling. The
// three writers then work on the parsed blocks alone, which hold single-line text because white
// space is collapsed while reading. wrapped lays out the plain-text forms and roffLine escapes the
// manual's lines. Errors come back as message strings beside an empty result, and nothing is
// printed or written here.
QString collapsed(const QString& text)
{
    return text.simplified();
}

// Reads the <p> and <li> blocks of a <description> up to its end tag.
QList<TextBlock> readDescription(QXmlStreamReader& xml)
{
    // Blocks keep document order, and list items are added flat beside the paragraphs, so a list
    // shows only as a run of ListItem blocks. An element nested inside a p or li makes
    // readElementText raise a reader error, which parseMetainfo reports at its end.
    QList<TextBlock> blocks;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("p")) {
            blocks.append({TextBlock::Kind::Paragraph, collapsed(xml.readElementText())});
        } else if (xml.name() == QLatin1String("ul") || xml.name() == QLatin1String("ol")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("li")) {
                    blocks.append({TextBlock::Kind::ListItem, collapsed(xml.readElementText())});
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            // Unknown elements must be skipped whole. Otherwise their end tag would make the next
            // readNextStartElement return false and end this loop too early.
            xml.skipCurrentElement();
        }
    }
    return blocks;
}

Release readRelease(QXmlStreamReader& xml)
{
    Release release;
    // The attributes belong to the current start tag, so they are taken before the loop moves the
    // reader on. A missing one gives an empty string, which parseMetainfo rejects later.
    release.version = xml.attributes().value(QLatin1String("version")).toString();
    release.date = xml.attributes().value(QLatin1String("date")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("description")) {
            release.notes = readDescription(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    return release;
}

// Words of `text` in lines of at most `width` columns (a longer word stands
// alone), the first line after `first`, the others after `rest`.
QString wrapped(const QString& text, qsizetype width, const QString& first, const QString& rest)
{
    // Greedy filling, where column counts the prefix as well. With width 10, first "  * " and rest
    // four blanks, "ab cde fg" fills the first line to exactly 10 columns with "ab cde", and "fg"
    // would need 13, so it starts the second line at column 4.
    QString out = first;
    qsizetype column = first.size();
    bool lineHasWord = false;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Testing lineHasWord keeps an overlong word from leaving a line with nothing but its
        // prefix.
        if (lineHasWord && column + 1 + word.size() > width) {
            out += QLatin1Char('\n') + rest;
            column = rest.size();
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += word.size();
        lineHasWord = true;
    }
    return out + QLatin1Char('\n');
}

// A text line of a man page: backslashes written as \e, and a leading dot
// or apostrophe (which would start a request) guarded with \&.
QString roffLine(const QString& text)
{
    QString line = text;
    // Backslashes are replaced before the guard is added, or the guard's own backslash would be
    // escaped too. The text .a\b becomes \&.a\eb.
    line.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
        line.prepend(QLatin1String("\\&"));
    return line + QLatin1Char('\n');
}

}  // namespace

ParsedMetainfo parseMetainfo(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    Metainfo metainfo;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("component")) {
        return {std::nullopt, QStringLiteral("not an AppStream component")};
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("description")) {
            metainfo.description = readDescription(xml);
        } else if (xml.name() == QLatin1String("releases")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("release")) {
                    metainfo.releases.append(readRelease(xml));
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // On malformed XML readNextStartElement returns false, so the loops above simply end with
    // partial data. This check has to follow them and discard what was read.
    if (xml.hasError()) {
        return {std::nullopt, QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())};
    }
    // debianChangelog formats these dates without testing them again. A document with no releases
    // passes here and is refused there.
    for (const Release& release : metainfo.releases) {
        if (release.version.isEmpty()) return {std::nullopt, QStringLiteral("a release has no version")};
        if (!QDate::fromString(release.date, Qt::ISODate).isValid()) {
            return {std::nullopt, QStringLiteral("release %1: the date '%2' is not yyyy-mm-dd")
                                      .arg(release.version, release.date)};
        }
    }
    return {metainfo, QString()};
}

QString debianDescription(const QList<TextBlock>& description)
{
    QString out;
    for (qsizetype i = 0; i < description.size(); ++i) {
        const TextBlock& block = description[i];
        // For paragraph, item, item, paragraph this puts an empty line before the first item and
        // before the last paragraph, but none between the two items.
        const bool item = block.kind == TextBlock::Kind::ListItem;
        // A blank line between paragraphs and around a list, none inside it.
        if (i > 0 && !(item && description[i - 1].kind == TextBlock::Kind::ListItem))
            out += QLatin1Char('\n');
        out += item ? wrapped(block.text, 72, QStringLiteral("  * "), QStringLiteral("    "))
                    : wrapped(block.text, 72, QString(), QString());
    }
    return out;
}

QString manualParagraphs(const QList<TextBlock>& description)
{
    QString out;
    for (const TextBlock& block : description) {
        // Each block is one macro line and one unwrapped text line, since man fills the lines
        // itself.
        out += block.kind == TextBlock::Kind::ListItem ? QStringLiteral(".IP \\(bu 2\n")
                                                       : QStringLiteral(".PP\n");
        out += roffLine(block.text);
    }
    return out;
}

Changelog debianChangelog(const QList<Release>& releases, const QString& package, const QString& version,
                          const QString& maintainer)
{
    if (releases.isEmpty()) return {QString(), QStringLiteral("the metainfo lists no release")};
    // Relies on the list being newest first: only the front entry is compared with the package
    // version.
    if (releases.front().version != version) {
        return {QString(), QStringLiteral("the newest release is %1, but the package is version %2")
                               .arg(releases.front().version, version)};
    }
    QString out;
    for (const Release& release : releases) {
        if (release.notes.isEmpty()) {
            return {QString(), QStringLiteral("release %1 has no notes").arg(release.version)};
        }
        out += QStringLiteral("%1 (%2) unstable; urgency=medium\n\n").arg(package, release.version);
        // Paragraphs and list items alike become "  * " entries.
        for (const TextBlock& note : release.notes) {
            out += wrapped(note.text, 78, QStringLiteral("  * "), QStringLiteral("    "));
        }
        // The metainfo gives only a day, so noon UTC stands for the time, which agrees with the
        // literal +0000 below. The C locale keeps day and month names English, and the trailer
        // needs its one leading blank and the two blanks before the date.
        const QDateTime noon(QDate::fromString(release.date, Qt::ISODate), QTime(12, 0), Qt::UTC);
        out += QStringLiteral("\n -- %1  %2\n")
                   .arg(maintainer,
                        QLocale::c().toString(noon, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss +0000")));
        // Compares addresses, not contents, to leave out the empty line after the last entry.
        if (&release != &releases.back()) out += QLatin1Char('\n');
    }
    return {out, QString()};
}

}  // namespace cambrel::packaging
