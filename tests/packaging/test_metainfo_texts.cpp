// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "metainfo_texts.h"

namespace cambrel::packaging {
namespace {

// A description of two paragraphs and a list, and two releases whose notes
// must stay out of the description.
constexpr const char* fixture = R"(<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>org.example.Test</id>
  <description>
    <p>
      One paragraph long enough to be wrapped: it runs well past the
      seventy-two columns of a Debian description line.
    </p>
    <p>Two modes:</p>
    <ul>
      <li>First: a short item.</li>
      <li>Second: an item that is long enough to need a second line of its own in the list.</li>
    </ul>
  </description>
  <releases>
    <release version="1.1.0" date="2024-02-29">
      <description><ul><li>A leap-day release.</li><li>Second note.</li></ul></description>
    </release>
    <release version="1.0.0" date="2026-12-20">
      <description><p>First release.</p></description>
    </release>
  </releases>
</component>
)";

// On a parse failure this records the parser's error and hands back an empty Metainfo, so the
// calling test goes on and fails at its comparison instead of reading a missing value. A fatal
// assertion is not possible in a function that returns a value.
Metainfo parsed(const char* xml)
{
    const ParsedMetainfo result = parseMetainfo(QByteArray(xml));
    EXPECT_TRUE(result.metainfo.has_value()) << result.error.toStdString();
    return result.metainfo.value_or(Metainfo{});
}

TEST(MetainfoTexts, DebianDescriptionWrapsParagraphsAndSetsTheListApart)
{
    // The fixture's own line breaks and indentation count as plain spaces. The second item's first
    // line is exactly 72 characters with its indent, so the limit is inclusive, and the rest lines
    // up under the item's text.
    const QString text = debianDescription(parsed(fixture).description);
    EXPECT_EQ(text.toStdString(),
              "One paragraph long enough to be wrapped: it runs well past the\n"
              "seventy-two columns of a Debian description line.\n"
              "\n"
              "Two modes:\n"
              "\n"
              "  * First: a short item.\n"
              "  * Second: an item that is long enough to need a second line of its own\n"
              "    in the list.\n");
    // The text ends in a line feed, so the last piece of the split is empty and passes.
    for (const QString& line : text.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 72) << line.toStdString();
}

TEST(MetainfoTexts, ChangelogListsEveryReleaseNewestFirstWithItsWeekday)
{
    // The version passed must be that of the first release listed, or the result is an error and
    // no text.
    const Changelog changelog =
        debianChangelog(parsed(fixture).releases, QStringLiteral("test"), QStringLiteral("1.1.0"),
                        QStringLiteral("Jane Doe <jane@example.org>"));
    ASSERT_TRUE(changelog.error.isEmpty()) << changelog.error.toStdString();
    // The dates do not decide the order: 1.1.0 carries the earlier date and still comes first, as
    // in the fixture. The metainfo gives no time of day, so each entry is set at noon UTC, and the
    // weekday is worked out from the date, leap day included.
    EXPECT_EQ(changelog.text.toStdString(),
              "test (1.1.0) unstable; urgency=medium\n"
              "\n"
              "  * A leap-day release.\n"
              "  * Second note.\n"
              "\n"
              " -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 12:00:00 +0000\n"
              "\n"
              "test (1.0.0) unstable; urgency=medium\n"
              "\n"
              "  * First release.\n"
              "\n"
              " -- Jane Doe <jane@example.org>  Sun, 20 Dec 2026 12:00:00 +0000\n");
}

TEST(MetainfoTexts, ChangelogRefusesReleasesItCannotWriteHonestly)
{
    struct Case {
        const char* name;
        const char* releases;
        const char* version;
        const char* error;
    };
    // In the second case the newest release is in order and an older one lacks notes, which shows
    // that the whole list is checked and not just its head.
    const Case cases[] = {
        {"newest release is not the package's version",
         R"(<release version="1.0.0" date="2026-12-20"><description><p>x</p></description></release>)",
         "1.0.1", "the newest release is 1.0.0, but the package is version 1.0.1"},
        {"a release without notes",
         R"(<release version="1.0.1" date="2026-12-21"><description><p>x</p></description></release>
            <release version="1.0.0" date="2026-12-20"/>)",
         "1.0.1", "release 1.0.0 has no notes"},
        {"no release", "", "1.0.0", "the metainfo lists no release"},
    };
    for (const Case& c : cases) {
        // A component with nothing but releases is enough for the parser, and so is an empty list;
        // the refusals tested here come from debianChangelog.
        const QByteArray xml = QByteArray("<component><releases>") + c.releases + "</releases></component>";
        const ParsedMetainfo result = parseMetainfo(xml);
        // Fatal, because the result is dereferenced on the next line.
        ASSERT_TRUE(result.metainfo) << c.name << ": " << result.error.toStdString();
        const Changelog changelog = debianChangelog(result.metainfo->releases, QStringLiteral("test"),
                                                    QLatin1String(c.version), QStringLiteral("A <a@b.org>"));
        // An error goes with no text at all: the sound entry for 1.0.1 is not handed out when
        // 1.0.0 fails.
        EXPECT_TRUE(changelog.text.isEmpty()) << c.name;
        EXPECT_EQ(changelog.error.toStdString(), c.error) << c.name;
    }
}

TEST(MetainfoTexts, ParsingRefusesBrokenFilesAndReleasesWithoutVersionOrDate)
{
    struct Case {
        const char* name;
        const char* xml;
        const char* errorStart;
    };
    // The last date has the right shape but names a day that February does not have, so checking
    // the pattern of digits would not be enough to refuse it.
    const Case cases[] = {
        {"not a component", "<application/>", "not an AppStream component"},
        {"unclosed element", "<component><description><p>text</description></component>", "line 1:"},
        {"no version", R"(<component><releases><release date="2026-12-20"/></releases></component>)",
         "a release has no version"},
        {"a date that is no date",
         R"(<component><releases><release version="1" date="2026-02-30"/></releases></component>)",
         "release 1: the date '2026-02-30' is not yyyy-mm-dd"},
    };
    for (const Case& c : cases) {
        const ParsedMetainfo result = parseMetainfo(QByteArray(c.xml));
        EXPECT_FALSE(result.metainfo) << c.name;
        EXPECT_TRUE(result.error.startsWith(QLatin1String(c.errorStart)))
            << c.name << ": " << result.error.toStdString();
    }
}

TEST(MetainfoTexts, ManualParagraphsGuardWhatRoffWouldReadAsRequests)
{
    // Roff takes a line that starts with a point or an apostrophe as a request and would drop it
    // from the page. A backslash starts an escape wherever it stands.
    const QList<TextBlock> blocks{
        {TextBlock::Kind::Paragraph, QStringLiteral(".profile is read first")},
        {TextBlock::Kind::ListItem, QStringLiteral("'quoted' and C:\\path")},
    };
    // Read without the C++ escapes, the guard is \&, which prints nothing but keeps the point or
    // apostrophe from being first on its line. The backslash of the path becomes \e, so \epath is
    // \e followed by path. The apostrophe after quoted needs no guard, as it is inside the line.
    EXPECT_EQ(manualParagraphs(blocks).toStdString(),
              ".PP\n"
              "\\&.profile is read first\n"
              ".IP \\(bu 2\n"
              "\\&'quoted' and C:\\epath\n");
}

}  // namespace
}  // namespace cambrel::packaging
