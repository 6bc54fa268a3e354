// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A reader of the embedded-answers (Cloze) parts of a question text, for
// the tests, reading NUMERICAL parts as Moodle's import does
// (question/type/multianswer/questiontype.php, qtype_multianswer_extract_question):
//
//   part      = "{" weight ":NUMERICAL:" answer *("~" answer) "}"
//   answer    = ("=" / "%" percent "%") number ":" tolerance ["#" feedback]
//   feedback  = everything up to the first "~" or "}" that does not follow
//               a backslash
//   number    = ["-"] digits ["." digits]
//
// The import then decodes the feedback's HTML entities once
// (html_entity_decode) and replaces "\}" by "}" and "\#" by "#"; what is
// left is the feedback's HTML. shownText() is what a browser shows of it.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <optional>

namespace cambrel::test {

struct ClozeAnswer {
    int percent = 0;  // 100 for "="
    QString number;
    QString tolerance;
    QString feedback;  // the HTML Moodle keeps
};

struct ClozePart {
    int weight = 0;
    QList<ClozeAnswer> answers;
};

struct ClozeText {
    QList<ClozePart> parts;
    QString error;  // empty when every part is well formed
};

// Named and numeric character references decoded once, as PHP's
// html_entity_decode does for the ones the quiz can hold.
inline QString htmlEntitiesDecoded(const QString& html)
{
    QString text;
    for (qsizetype i = 0; i < html.size(); ++i) {
        const qsizetype end = html[i] == QLatin1Char('&') ? html.indexOf(QLatin1Char(';'), i) : -1;
        if (end < 0 || end - i > 10) {
            text += html[i];
            continue;
        }
        const QString name = html.mid(i + 1, end - i - 1);
        QString decoded;
        bool ok = false;
        if (name == QLatin1String("amp")) decoded = QStringLiteral("&");
        if (name == QLatin1String("lt")) decoded = QStringLiteral("<");
        if (name == QLatin1String("gt")) decoded = QStringLiteral(">");
        if (name == QLatin1String("quot")) decoded = QStringLiteral("\"");
        if (name == QLatin1String("apos")) decoded = QStringLiteral("'");
        if (name.startsWith(QLatin1String("#x"))) {
            decoded = QChar(name.mid(2).toInt(&ok, 16));
        } else if (name.startsWith(QLatin1Char('#'))) {
            decoded = QChar(name.mid(1).toInt(&ok, 10));
        }
        if (decoded.isEmpty()) {
            text += html[i];
            continue;
        }
        text += decoded;
        i = end;
    }
    return text;
}

// What a browser shows of our HTML: line breaks for <br> and paragraph
// ends, the references decoded. The quiz's HTML holds no other tags.
inline QString shownText(QString html)
{
    html.replace(QLatin1String("<br>"), QLatin1String("\n"));
    html.replace(QLatin1String("</p>"), QLatin1String("\n"));
    html.remove(QLatin1String("<p>"));
    return htmlEntitiesDecoded(html);
}

inline bool isNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

inline ClozeText readCloze(const QString& html)
{
    ClozeText result;
    qsizetype at = 0;
    auto fail = [&](const QString& why) {
        result.error = QStringLiteral("at %1: %2").arg(at).arg(why);
        return result;
    };
    auto readUntil = [&](QChar stop) {
        QString text;
        while (at < html.size() && html[at] != stop) text += html[at++];
        return text;
    };
    while (true) {
        const qsizetype open = html.indexOf(QLatin1Char('{'), at);
        // A closing brace outside a part would be a part gone wrong.
        const qsizetype stray = html.indexOf(QLatin1Char('}'), at);
        if (stray != -1 && (open == -1 || stray < open)) {
            at = stray;
            return fail(QStringLiteral("a } outside any part"));
        }
        if (open == -1) return result;
        at = open + 1;
        ClozePart part;
        bool ok = false;
        part.weight = readUntil(QLatin1Char(':')).toInt(&ok);
        if (!ok || part.weight < 1) return fail(QStringLiteral("no weight"));
        if (html.mid(at, 11) != QLatin1String(":NUMERICAL:")) return fail(QStringLiteral("not NUMERICAL"));
        at += 11;
        while (true) {
            ClozeAnswer answer;
            if (html.mid(at, 1) == QLatin1String("=")) {
                answer.percent = 100;
                ++at;
            } else if (html.mid(at, 1) == QLatin1String("%")) {
                ++at;
                answer.percent = readUntil(QLatin1Char('%')).toInt(&ok);
                if (!ok || at >= html.size()) return fail(QStringLiteral("bad percentage"));
                ++at;
            } else {
                return fail(QStringLiteral("an answer without = or %n%"));
            }
            answer.number = readUntil(QLatin1Char(':'));
            if (!isNumber(answer.number))
                return fail(QStringLiteral("answer '%1' is no number").arg(answer.number));
            ++at;
            while (at < html.size() && (html[at].isDigit() || html[at] == QLatin1Char('.'))) {
                answer.tolerance += html[at++];
            }
            if (!isNumber(answer.tolerance)) return fail(QStringLiteral("tolerance is no number"));
            if (html.mid(at, 1) == QLatin1String("#")) {
                ++at;
                QString raw;
                auto ends = [&] {
                    const QChar ch = html[at];
                    return (ch == QLatin1Char('~') || ch == QLatin1Char('}')) &&
                           (raw.isEmpty() || raw.back() != QLatin1Char('\\'));
                };
                while (at < html.size() && !ends()) raw += html[at++];
                answer.feedback = htmlEntitiesDecoded(raw)
                                      .replace(QLatin1String("\\}"), QLatin1String("}"))
                                      .replace(QLatin1String("\\#"), QLatin1String("#"));
            }
            part.answers << answer;
            if (at >= html.size()) return fail(QStringLiteral("part not closed"));
            if (html[at] == QLatin1Char('}')) {
                ++at;
                break;
            }
            if (html[at] != QLatin1Char('~')) return fail(QStringLiteral("junk after an answer"));
            ++at;
        }
        result.parts << part;
    }
}

}  // namespace cambrel::test
