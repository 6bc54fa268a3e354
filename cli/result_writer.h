// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// JSON results printed one by one as they are made, so that memory stays
// the same however many there are: one indented object, an indented array
// of them (byte for byte as one document would print), or one compact
// object a line.

#include <QJsonObject>
#include <QTextStream>

#include "cli/output_format.h"

namespace cambrel {

class ResultWriter {
public:
    // `several`: an array for json; jsonl is always one a line.
    ResultWriter(QTextStream& out, OutputFormat format, bool several);
    void add(const QJsonObject& result);
    // Closes the array.
    void finish();

private:
    QTextStream& out_;
    bool lines_;
    bool array_;
    bool first_ = true;
};

}  // namespace cambrel
