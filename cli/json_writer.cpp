// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "json_writer.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace cambrel {
namespace {

// As Qt escapes: the quote, the backslash, the short escapes, every other
// control character as \u00XX; invalid UTF-8 as U+FFFD, as Qt reads it.
std::string quoted(std::string_view utf8)
{
    // Stands outside the block because `utf8` is pointed at it and read until the end of the
    // function. Pure ASCII text skips the round trip through QString.
    std::string valid;
    if (std::ranges::any_of(utf8, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        // A byte order mark in front is part of the text, not skipped.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
        const QByteArray again = text.toUtf8();
        valid.assign(again.constData(), static_cast<std::size_t>(again.size()));
        utf8 = valid;
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    // A byte order mark is written as its escape: Qt's reader drops the
    // character itself, even inside a string, and the text would not read back.
    static constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Text with nothing to escape is copied in one piece, and the reserved size then fits exactly:
    // the text and its two quotes.
    const bool plain =
        utf8.find(byteOrderMark) == std::string_view::npos && std::ranges::none_of(utf8, [](char c) {
            return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        });
    if (plain) {
        out += utf8;
        out += '"';
        return out;
    }
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if (utf8.substr(at).starts_with(byteOrderMark)) {
            out += "\\ufeff";
            // The mark is three bytes long. This skips two, and the loop's own step skips the
            // third.
            at += byteOrderMark.size() - 1;
            continue;
        }
        const char c = utf8[at];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xf];
                    out += hex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// As Qt writes a number: a whole number up to 2^53 as an integer, any other
// finite one in its shortest form, anything else as null.
std::string numberText(double value)
{
    constexpr double exactIntegers = 9007199254740992.0;  // 2^53
    if (!std::isfinite(value)) return "null";
    // 250000.0 gives "250000" and 0.5 goes on to the shortest form, "0.5". The limit also keeps
    // the cast within long long. Negative zero loses its sign and is written as 0.
    if (value == std::trunc(value) && std::fabs(value) <= exactIntegers)
        return std::to_string(static_cast<long long>(value));
    const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

}  // namespace

std::string JsonWriter::indent(std::size_t depth) const
{
    // With depth_ 1 and one more level this gives 8 spaces. Compact output skips these spaces,
    // though the size estimates still count them.
    return std::string(4 * (static_cast<std::size_t>(depth_) + depth), ' ');
}

void JsonWriter::key(std::string_view name)
{
    // Needs an open level. The name waits there until the next value is put, even if that value is
    // an object or array with keys of its own.
    levels_.back().key = name;
}

// Every finished value ends up here as text and goes into the innermost open level, or into done_
// when none is open. For {"a":[1]} the "1" joins the array's items; endArray then puts "[1]",
// which becomes the field "a" of the object. A second value at the top would replace the first.
void JsonWriter::put(std::string valueText)
{
    if (levels_.empty()) {
        done_ = std::move(valueText);
        return;
    }
    Level& level = levels_.back();
    if (level.object) {
        level.fields.emplace_back(std::move(level.key), std::move(valueText));
        level.key.clear();
    } else {
        level.items.push_back(std::move(valueText));
    }
}

void JsonWriter::beginObject()
{
    levels_.push_back({true, {}, {}, {}});
}

void JsonWriter::beginArray()
{
    levels_.push_back({false, {}, {}, {}});
}

void JsonWriter::endObject()
{
    Level level = std::move(levels_.back());
    // Popped before the text is built, so that levels_.size() is the depth of the closing brace
    // and put() reaches the parent. Closing needs a matching begin.
    levels_.pop_back();
    // Qt keeps an object's keys in order.
    const auto byKey = &std::pair<std::string, std::string>::first;
    // The stable sort leaves equal keys in the order they were written, and both are printed.
    // Fields already in order skip the sort.
    if (!std::ranges::is_sorted(level.fields, {}, byKey)) std::ranges::stable_sort(level.fields, {}, byKey);
    const std::size_t depth = levels_.size();
    // An estimate to avoid regrowing. The 8 covers a field's quotes, colon, space, comma and line
    // break; escapes in a key may exceed it, and the string then simply grows.
    std::size_t size = 2 + indent(depth).size();
    for (const auto& [name, value] : level.fields)
        size += name.size() + value.size() + 8 + indent(depth + 1).size();
    std::string text;
    text.reserve(size);
    text += compact_ ? "{" : "{\n";
    for (std::size_t i = 0; i < level.fields.size(); ++i) {
        if (i > 0) text += compact_ ? "," : ",\n";
        if (!compact_) text += indent(depth + 1);
        text += quoted(level.fields[i].first);
        text += compact_ ? ":" : ": ";
        text += level.fields[i].second;
    }
    // Ends the last field's line before the closing brace. An empty object already has its line
    // break from the opening, so it comes out as "{" and "}" on two lines.
    if (!compact_) text += (level.fields.empty() ? "" : "\n") + indent(depth);
    text += '}';
    put(std::move(text));
}

void JsonWriter::endArray()
{
    // Works as endObject does, except that items keep the order in which they were added.
    Level level = std::move(levels_.back());
    levels_.pop_back();
    const std::size_t depth = levels_.size();
    std::size_t size = 2 + indent(depth).size();
    for (const std::string& item : level.items) size += item.size() + 2 + indent(depth + 1).size();
    std::string text;
    text.reserve(size);
    text += compact_ ? "[" : "[\n";
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        if (i > 0) text += compact_ ? "," : ",\n";
        if (!compact_) text += indent(depth + 1);
        text += level.items[i];
    }
    if (!compact_) text += (level.items.empty() ? "" : "\n") + indent(depth);
    text += ']';
    put(std::move(text));
}

void JsonWriter::string(std::string_view utf8)
{
    put(quoted(utf8));
}

void JsonWriter::number(double value)
{
    put(numberText(value));
}

void JsonWriter::boolean(bool value)
{
    put(value ? "true" : "false");
}

void JsonWriter::null()
{
    put("null");
}

// Differs in name from string() because both arguments are text; the number and boolean pairs are
// told apart by their argument count.
void JsonWriter::text(std::string_view name, std::string_view utf8)
{
    key(name);
    string(utf8);
}

void JsonWriter::number(std::string_view name, double value)
{
    key(name);
    number(value);
}

void JsonWriter::boolean(std::string_view name, bool value)
{
    key(name);
    boolean(value);
}

std::string JsonWriter::take()
{
    // Moves the text out, so call it once, after the last level is closed; until then the value is
    // still in levels_ and not in done_.
    return std::move(done_);
}

}  // namespace cambrel
