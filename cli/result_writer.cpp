// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "result_writer.h"

#include <QIODevice>

namespace cambrel {

// Prints results to the device under a text stream, flushed first so that earlier text stays in
// front; with an array, the constructor opens it and finish must come last to close it.
void writeUtf8(QTextStream& out, const std::string& text)
{
    out.flush();
    if (out.status() != QTextStream::Ok || out.device() == nullptr) return;
    const auto size = static_cast<qint64>(text.size());
    if (out.device()->write(text.data(), size) != size) out.setStatus(QTextStream::WriteFailed);
}

ResultWriter::ResultWriter(QTextStream& out, OutputFormat format, bool several)
    : out_(out), lines_(format == OutputFormat::Jsonl), array_(several && !lines_)
{
    if (array_) writeUtf8(out_, "[\n");
}

void ResultWriter::put(const std::string& text)
{
    if (array_) {
        // The comma goes in front of each element but the first, so nothing needs to know which
        // one is last.
        writeUtf8(out_, (first_ ? "    " : ",\n    ") + text);
    } else {
        writeUtf8(out_, text + "\n");
    }
    first_ = false;
}

void ResultWriter::finish()
{
    if (array_) writeUtf8(out_, first_ ? "]\n" : "\n]\n");
}

}  // namespace cambrel
