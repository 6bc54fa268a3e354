// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "shown_value.h"

#include "qt_bridge/qt_text.h"

namespace cambrel {
namespace {

// Makes typed text printable in a message by replacing control, format and line-separating
// characters with visible escapes. escaped() walks the text by code point for both public
// functions: one stops at shownValueLength, the other runs to the end. entryMessage() uses the
// first for the quoted value and the second for the words after it.
bool isHidden(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

QString escapeOf(char32_t c)
{
    switch (c) {
        case '\n':
            return QStringLiteral("\\n");
        case '\r':
            return QStringLiteral("\\r");
        case '\t':
            return QStringLiteral("\\t");
        default:
            break;
    }
    // Padded to two hex digits, so 0x7 gives \x07; from 0x100 on the code takes at least four
    // digits, in braces.
    if (c < 0x100) return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
}

// Escaped, and at most `limit` characters of the text taken (whole code
// points, so a pair of surrogates is never split).
QString escaped(const QString& text, qsizetype limit, bool* cut)
{
    QString out;
    qsizetype taken = 0;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        // Tested before the next character is taken, so a text of exactly 40 is shown whole and
        // only a 41st sets the cut. An escape counts as one character, however long its output.
        if (taken == limit) {
            *cut = true;
            return out;
        }
        out += isHidden(c) ? escapeOf(c) : text.mid(i, pair ? 2 : 1);
        i += pair ? 2 : 1;
        ++taken;
    }
    *cut = false;
    return out;
}

}  // namespace

QString shownValue(const QString& text)
{
    bool cut = false;
    const QString shown = escaped(text, shownValueLength, &cut);
    return cut ? shown + QStringLiteral("…") : shown;
}

QString withEscapedControls(const QString& text)
{
    bool cut = false;
    // size() counts UTF-16 units, never fewer than the code points, so this limit cuts nothing.
    return escaped(text, text.size(), &cut);
}

QString entryMessage(const EntryError& error, const Scenario& scenario)
{
    if (const FieldInfo* field = findField(error.field)) {
        const std::string quoted = "'" + scenario.*field->member + "'";
        // Only a reason that opens with the typed value in quotes has a part to shorten; other
        // messages are just escaped.
        if (error.reason.starts_with(quoted)) {
            return qs(error.field) + QStringLiteral(": '") + shownValue(qs(scenario.*field->member)) +
                   QLatin1Char('\'') + withEscapedControls(qs(error.reason.substr(quoted.size())));
        }
    }
    return withEscapedControls(qs(error.message()));
}

}  // namespace cambrel
