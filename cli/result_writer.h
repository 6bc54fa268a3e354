// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// JSON results printed one by one as they are made, so that memory stays
// the same however many there are: one indented object, an indented array
// of them (byte for byte as one document would print), or one compact
// object a line.

#include <QTextStream>
#include <string>

#include "cli/json_writer.h"
#include "cli/output_format.h"

namespace cambrel {

// UTF-8 text written after what `out` holds, past the stream's conversion.
void writeUtf8(QTextStream& out, const std::string& text);

class ResultWriter {
public:
    // `several`: an array for json; jsonl is always one a line.
    ResultWriter(QTextStream& out, OutputFormat format, bool several);
    // One result: `write(w)` writes it into `w`.
    template <class Write>
    void add(Write write)
    {
        JsonWriter w(lines_ ? JsonLayout::Compact : JsonLayout::Indented, array_ ? 1 : 0);
        write(w);
        put(w.take());
    }
    // Closes the array.
    void finish();

private:
    void put(const std::string& text);

    QTextStream& out_;
    bool lines_;
    bool array_;
    bool first_ = true;
};

}  // namespace cambrel
