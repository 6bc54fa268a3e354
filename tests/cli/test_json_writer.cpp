// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// JSON written as text must be the bytes Qt's own document would print:
// the results of a call stay the same whichever way they are made.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

#include "cli/json_writer.h"

namespace {

using cambrel::JsonLayout;
using cambrel::JsonWriter;

std::string qtText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    return document.toJson(format).toStdString();
}

TEST(JsonWriter, NumbersAndTextsAreWrittenAsQtWritesThem)
{
    const double numbers[] = {0,
                              -0.0,
                              12500,
                              253125.5,
                              0.0909,
                              1e6,
                              1e15,
                              1e16,
                              1e21,
                              1e-7,
                              2.5e-5,
                              1.0 / 3,
                              -1e300,
                              9007199254740992.0,
                              9007199254740994.0,
                              123456789012345678.0,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    const char* texts[] = {"",
                           "plain",
                           "quote \" and \\ backslash",
                           "lines\nand\ttabs\r",
                           "\x01\x1b\x1f\x7f",
                           "é ü € 𝄞",
                           "bad \xff\xfe bytes",
                           "\u2028"};
    // A byte order mark in front of a text stays, as in a QString.
    const QString withMark = QString(QChar(0xfeff)) + QStringLiteral("0.5");
    for (const JsonLayout layout : {JsonLayout::Indented, JsonLayout::Compact}) {
        const auto format = layout == JsonLayout::Compact ? QJsonDocument::Compact : QJsonDocument::Indented;
        JsonWriter w(layout);
        QJsonArray array;
        w.beginArray();
        for (double n : numbers) {
            w.number(n);
            array.append(n);
        }
        for (const char* t : texts) {
            w.string(t);
            array.append(QString::fromUtf8(t));
        }
        w.boolean(true);
        w.boolean(false);
        w.endArray();
        array.append(true);
        array.append(false);
        std::string mine = w.take();
        if (layout == JsonLayout::Indented) mine += '\n';
        EXPECT_EQ(mine, qtText(QJsonDocument(array), format));

        // Qt writes the mark as it is and then reads it past, even inside a
        // string: ours is escaped, and reads back.
        JsonWriter marked(layout);
        marked.beginArray();
        marked.string(withMark.toStdString());
        marked.string(
            "a\xEF\xBB\xBF"
            "b");
        marked.endArray();
        const std::string markedText = marked.take();
        EXPECT_NE(markedText.find("\\ufeff0.5"), std::string::npos) << markedText;
        const QJsonArray read = QJsonDocument::fromJson(QByteArray::fromStdString(markedText)).array();
        ASSERT_EQ(read.size(), 2);
        EXPECT_EQ(read[0].toString(), withMark);
        EXPECT_EQ(read[1].toString(), QStringLiteral("a") + QChar(0xfeff) + QStringLiteral("b"));
    }
}

// Keys in any order come out sorted; empty and nested containers are laid
// out as Qt lays them out, at any depth.
TEST(JsonWriter, ObjectsAndArraysAreLaidOutAsQtLaysThemOut)
{
    for (const JsonLayout layout : {JsonLayout::Indented, JsonLayout::Compact}) {
        const auto format = layout == JsonLayout::Compact ? QJsonDocument::Compact : QJsonDocument::Indented;
        JsonWriter w(layout);
        w.beginObject();
        w.text("zeta", "last");
        w.key("empty object");
        w.beginObject();
        w.endObject();
        w.key("empty array");
        w.beginArray();
        w.endArray();
        w.key("alpha");
        w.beginArray();
        w.beginObject();
        w.number("b", 2);
        w.key("a");
        w.null();
        w.endObject();
        w.string("x");
        w.endArray();
        w.endObject();
        std::string mine = w.take();
        if (layout == JsonLayout::Indented) mine += '\n';
        const QJsonObject object{{"zeta", "last"},
                                 {"empty object", QJsonObject()},
                                 {"empty array", QJsonArray()},
                                 {"alpha", QJsonArray{QJsonObject{{"b", 2}, {"a", QJsonValue()}}, "x"}}};
        EXPECT_EQ(mine, qtText(QJsonDocument(object), format));
    }
}

}  // namespace
