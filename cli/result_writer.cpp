// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "result_writer.h"

#include <QJsonDocument>

namespace cambrel {

ResultWriter::ResultWriter(QTextStream& out, OutputFormat format, bool several)
    : out_(out), lines_(format == OutputFormat::Jsonl), array_(several && !lines_)
{
    if (array_) out_ << "[\n";
}

void ResultWriter::add(const QJsonObject& result)
{
    const QJsonDocument document(result);
    if (lines_) {
        out_ << document.toJson(QJsonDocument::Compact) << '\n';
    } else if (!array_) {
        out_ << document.toJson(QJsonDocument::Indented);
    } else {
        // Each line one step further in, as inside an array.
        QByteArray text = document.toJson(QJsonDocument::Indented);
        text.chop(1);
        text.replace('\n', "\n    ");
        out_ << (first_ ? "    " : ",\n    ") << text;
    }
    first_ = false;
}

void ResultWriter::finish()
{
    if (array_) out_ << (first_ ? "]\n" : "\n]\n");
}

}  // namespace cambrel
