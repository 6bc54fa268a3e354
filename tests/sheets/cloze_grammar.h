// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A reader of the embedded-answers (Cloze) parts of a question text, for
// the tests: the grammar as Moodle reads NUMERICAL parts.
//
//   part      = "{" weight ":NUMERICAL:" answer *("~" answer) "}"
//   answer    = ("=" / "%" percent "%") number ":" tolerance ["#" feedback]
//   feedback  = *(plain / "\" special)
//   special   = one of  } # ~ / " and the backslash
//   plain     = any character but the specials
//   number    = ["-"] digits ["." digits]

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <optional>

namespace cambrel::test {

struct ClozeAnswer {
    int percent = 0;  // 100 for "="
    QString number;
    QString tolerance;
    QString feedback;  // with the backslashes taken away
};

struct ClozePart {
    int weight = 0;
    QList<ClozeAnswer> answers;
};

struct ClozeText {
    QList<ClozePart> parts;
    QString error;  // empty when every part is well formed
};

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
    const QString specials = QStringLiteral("}#~/\"\\");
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
                while (at < html.size() && html[at] != QLatin1Char('~') && html[at] != QLatin1Char('}')) {
                    const QChar ch = html[at];
                    if (ch == QLatin1Char('\\')) {
                        if (at + 1 >= html.size() || !specials.contains(html[at + 1])) {
                            return fail(QStringLiteral("a backslash before no special mark"));
                        }
                        answer.feedback += html[at + 1];
                        at += 2;
                        continue;
                    }
                    if (specials.contains(ch))
                        return fail(QStringLiteral("unescaped '%1' in feedback").arg(ch));
                    answer.feedback += ch;
                    ++at;
                }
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
