// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// JSON written straight as text, byte for byte as QJsonDocument lays it out
// (keys in order, indented by four spaces or compact, numbers and escapes
// as Qt writes them), without building a document first: a result of
// thousands of figures is printed as fast as it is worked.
//
//   JsonWriter w(JsonLayout::Indented);
//   w.beginObject();
//   w.text("mode", "traders");       // keys in any order: sorted at the end
//   w.key("answers"); w.beginArray(); w.number(253125); w.endArray();
//   w.endObject();
//   out << w.take();                 // "{\n    \"answers\": [ ...  }"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cambrel {

enum class JsonLayout { Indented, Compact };

class JsonWriter {
public:
    // `depth`: how far in the first value stands (1 inside an array).
    explicit JsonWriter(JsonLayout layout, int depth = 0)
        : compact_(layout == JsonLayout::Compact), depth_(depth)
    {
    }

    // The name of the next value, in an object.
    void key(std::string_view name);
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void string(std::string_view utf8);
    void number(double value);
    void boolean(bool value);
    void null();

    // A key and its value at once.
    void text(std::string_view name, std::string_view utf8);
    void number(std::string_view name, double value);
    void boolean(std::string_view name, bool value);

    // The one value written, with no line break after it.
    std::string take();

private:
    struct Level {
        bool object = false;
        std::vector<std::pair<std::string, std::string>> fields;  // object
        std::vector<std::string> items;                           // array
        std::string key;
    };
    void put(std::string valueText);
    std::string indent(std::size_t depth) const;

    bool compact_;
    int depth_;
    std::vector<Level> levels_;
    std::string done_;
};

}  // namespace cambrel
