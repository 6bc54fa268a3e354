// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Scenarios read from --scenario FILE or standard input, one at a time, so
// that a long array or a long stream of lines is never held as results.
//
//   json   one document of at most maxInputBytes: an object, or an array of
//          at most maxScenarios objects (counted before any is worked)
//   jsonl  one object a line, each line at most maxLineBytes, any number of
//          lines, read as they come
//
// Nothing at all (or a terminal on standard input) counts as one empty
// object. Each field missing takes the window's start value; the options
// go on top.

#include <QByteArray>
#include <QCommandLineParser>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cli/standard_streams.h"
#include "service/exercise.h"

namespace cambrel {

inline constexpr qint64 maxInputBytes = 64 * 1024 * 1024;
inline constexpr int maxScenarios = 100000;
inline constexpr qint64 maxLineBytes = 1024 * 1024;

class ScenarioReader {
public:
    // Opens the input and, for json, reads and checks its outline. Throws
    // BadInput (exit 2) or, for standard input that cannot be read,
    // Failure (exit 1). With `bothModes`, --mode both is left to the caller.
    ScenarioReader(const QCommandLineParser& parser, CalendarDate today, bool lines, bool bothModes = false);
    ~ScenarioReader();
    ScenarioReader(const ScenarioReader&) = delete;
    ScenarioReader& operator=(const ScenarioReader&) = delete;

    // Several results to print: an array in, or lines.
    bool isSeveral() const { return lines_ || isArray_; }
    // The next scenario, or nothing after the last. Throws BadInput naming
    // the scenario ("scenario 3: ", "line 3: ").
    std::optional<Scenario> next();
    // How a message names the scenario last read: "scenario 3: ", "line 3: "
    // or nothing for a single one.
    QString where() const;
    // From the first scenario again (json only: lines are read once).
    void restart() { index_ = 0; }

private:
    void readDocument(int fd, const QString& name);
    Scenario withOptions(Scenario scenario) const;
    std::optional<Scenario> nextLine();

    const QCommandLineParser& parser_;
    Scenario start_;
    bool lines_;
    bool bothModes_;
    int fd_ = -1;
    bool ownsFd_ = false;
    QString name_;  // the file's name as given, or empty for standard input

    // json: the document and where each scenario of an array lies
    QByteArray document_;
    bool isArray_ = false;
    bool empty_ = false;
    std::vector<std::pair<qsizetype, qsizetype>> elements_;
    std::size_t index_ = 0;

    // jsonl
    std::unique_ptr<LineReader> lineReader_;
    long long lineNumber_ = 0;
    bool anyLine_ = false;
    bool fromLine_ = false;
    bool linesDone_ = false;
};

}  // namespace cambrel
