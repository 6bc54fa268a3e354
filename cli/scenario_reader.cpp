// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "scenario_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>

#include "cli/scenario_json.h"
#include "cli/shown_value.h"
#include "cli/subcommand.h"

namespace cambrel {
namespace {

// Turns a JSON document or a stream of JSON lines into scenarios, handed out one per call of
// next(). For a document, the constructor reads all the bytes and records where each array element
// lies; next() then parses just the element that is due. For lines, nextLine() pulls from the
// LineReader and cannot go back. Either way the start scenario comes first, the JSON fields go
// over it and the options go over both. The counters index_ and lineNumber_ move on before
// anything is parsed, because where() builds the prefix of error messages from them.
const QString scenarioOption = QStringLiteral("scenario");

QString notJson(const QString& what, qsizetype at)
{
    return QStringLiteral("scenario: not JSON (%1 at character %2)").arg(what).arg(at);
}

bool isSpace(char c)
{
    // The four characters that JSON allows between tokens, whatever the locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(const QByteArray& bytes, qsizetype at)
{
    while (at < bytes.size() && isSpace(bytes.at(at))) ++at;
    // Equals the size when only spaces are left, which callers test before they look at a byte.
    return at;
}

// Where each value of the array that starts at `at` lies, found by its
// brackets and strings alone; each value is parsed on its own later. Throws
// BadInput for an outline that is not JSON or holds too many values.
std::vector<std::pair<qsizetype, qsizetype>> arrayOutline(const QByteArray& bytes, qsizetype at)
{
    std::vector<std::pair<qsizetype, qsizetype>> values;
    const qsizetype size = bytes.size();
    at = skipSpace(bytes, at + 1);
    // An empty array is valid and yields no scenario at all, whereas an empty document yields one.
    if (at < size && bytes.at(at) == ']') {
        at = skipSpace(bytes, at + 1);
        if (at != size) throw BadInput{notJson(QStringLiteral("garbage at the end of the document"), at)};
        return values;
    }
    while (true) {
        // Each range runs from just after the bracket or comma up to the next delimiter, which it
        // leaves out. For [{"a":1},2] the ranges are 1 to 8 and 9 to 10.
        const qsizetype begin = at;
        int depth = 0;
        bool inString = false;
        for (; at < size; ++at) {
            const char c = bytes.at(at);
            if (inString) {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // string. This can carry `at` past the end, which is why the check after the loop
                // uses >=.
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                // Both kinds of bracket share one depth, so a mismatched pair such as {] passes
                // here and is reported when the element is parsed.
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        if (at >= size) throw BadInput{notJson(QStringLiteral("unterminated array"), size)};
        if (bytes.at(at) == '}') throw BadInput{notJson(QStringLiteral("unbalanced '}'"), at)};
        values.emplace_back(begin, at);
        // Tested as the values are found, so the scan stops at the first one over the limit;
        // exactly maxScenarios values are accepted.
        if (values.size() > static_cast<std::size_t>(maxScenarios)) {
            throw BadInput{QStringLiteral("scenario: more than %1 scenarios in one array; split them, or "
                                          "give them one a line with --format jsonl")
                               .arg(maxScenarios)};
        }
        // Steps past the delimiter whether it is a comma or the closing bracket. After a trailing
        // comma, as in [{},], the last range is empty and objectOf refuses it.
        if (bytes.at(at++) == ']') break;
    }
    at = skipSpace(bytes, at);
    if (at != size) throw BadInput{notJson(QStringLiteral("garbage at the end of the document"), at)};
    return values;
}

// One JSON object, or BadInput saying what is wrong, at `offset` in the input.
QJsonObject objectOf(const QByteArray& text, qsizetype offset, const QString& where,
                     const QString& notJsonWhere)
{
    const qsizetype begin = skipSpace(text, 0);
    if (begin >= text.size() || text.at(begin) != '{') {
        // Nothing where a value should be is a syntax error; another first character, as in a
        // number or a text, gets the message about the type instead.
        if (begin >= text.size() || text.at(begin) == ']' || text.at(begin) == ',')
            throw BadInput{notJsonWhere +
                           QStringLiteral("not JSON (illegal value at character %1)").arg(offset + begin)};
        throw BadInput{where + QStringLiteral("must be a JSON object")};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser counts from the start of `text`, so the offset is added: an error at 3 in an
        // element that starts at 9 is reported at character 12.
        throw BadInput{notJsonWhere + QStringLiteral("not JSON (%1 at character %2)")
                                          .arg(error.errorString())
                                          .arg(offset + error.offset)};
    }
    // The first character was '{' and parsing succeeded, so the document does hold an object.
    return document.object();
}

QString largeInput(const QString& name)
{
    const QString what =
        name.isEmpty() ? QStringLiteral("the input") : QStringLiteral("'%1'").arg(shownValue(name));
    return QStringLiteral(
               "scenario: %1 is larger than %2 MiB; split it, or give the scenarios one a line "
               "with --format jsonl")
        .arg(what)
        .arg(maxInputBytes / (1024 * 1024));
}

}  // namespace

ScenarioReader::ScenarioReader(const QCommandLineParser& parser, CalendarDate today, bool lines,
                               bool bothModes)
    : parser_(parser), start_(startScenario(today)), lines_(lines), bothModes_(bothModes)
{
    if (parser.isSet(scenarioOption)) {
        name_ = parser.value(scenarioOption);
        fd_ = ::open(QFile::encodeName(name_).constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            throw BadInput{
                QStringLiteral("scenario: cannot read '%1': %2").arg(shownValue(name_), systemWords(errno))};
        }
        // Standard input is borrowed and stays open; just a file opened here is closed by the
        // destructor.
        ownsFd_ = true;
    } else if (isatty(STDIN_FILENO) == 0) {
        fd_ = STDIN_FILENO;
    }
    // A terminal on standard input means no scenario was piped in.
    if (fd_ < 0) {
        empty_ = true;
        return;
    }
    if (lines_) {
        lineReader_ = std::make_unique<LineReader>(fd_, maxLineBytes);
    } else {
        readDocument(fd_, name_);
    }
}

ScenarioReader::~ScenarioReader()
{
    if (ownsFd_) ::close(fd_);
}

void ScenarioReader::readDocument(int fd, const QString& name)
{
    struct stat status {};
    // A regular file that is too large is refused by its size before a byte is read. A pipe has no
    // such size, so the bounded read below has to catch it.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > maxInputBytes)
        throw BadInput{largeInput(name)};
    BoundedRead read = readAtMost(fd, maxInputBytes);
    if (read.tooLarge) throw BadInput{largeInput(name)};
    if (read.error != 0) {
        if (name.isEmpty())
            throw Failure{QStringLiteral("Cannot read standard input: %1.").arg(systemWords(read.error))};
        throw BadInput{
            QStringLiteral("scenario: cannot read '%1': %2").arg(shownValue(name), systemWords(read.error))};
    }
    document_ = std::move(read.bytes);
    // A byte order mark in front is read past, as Qt's own reading does.
    const qsizetype begin = skipSpace(document_, document_.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    if (begin == document_.size()) {
        empty_ = true;
    } else if (document_.at(begin) == '[') {
        isArray_ = true;
        elements_ = arrayOutline(document_, begin);
    } else {
        // One range covers the whole text. That it is really an object is checked in next(), not
        // here.
        elements_.emplace_back(0, document_.size());
    }
}

QString ScenarioReader::where() const
{
    // Until a line has been read there is no number to give, so the prefix is empty.
    if (lines_ && fromLine_) return QStringLiteral("line %1: ").arg(lineNumber_);
    if (isArray_) return QStringLiteral("scenario %1: ").arg(index_);
    return {};
}

Scenario ScenarioReader::withOptions(Scenario scenario) const
{
    applyScenarioOptions(parser_, scenario, bothModes_);
    return scenario;
}

std::optional<Scenario> ScenarioReader::next()
{
    if (empty_) {
        // index_ serves as the "already given" mark, so restart() makes the single empty scenario
        // available again.
        if (index_ > 0) return std::nullopt;
        ++index_;
        return withOptions(start_);
    }
    if (lines_) return nextLine();
    if (index_ >= elements_.size()) return std::nullopt;
    const auto [begin, end] = elements_[index_++];
    // A view into document_ without a copy; it holds because document_ is not changed after the
    // constructor.
    const QByteArray text = QByteArray::fromRawData(document_.constData() + begin, end - begin);
    if (!isArray_) {
        // A single object is parsed from the full document, so the positions in messages need no
        // offset.
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(document_, &error);
        if (error.error != QJsonParseError::NoError) {
            throw BadInput{notJson(error.errorString(), error.offset)};
        }
        if (!document.isObject())
            throw BadInput{QStringLiteral("scenario: must be a JSON object or an array of them")};
        return withOptions(scenarioFrom(document.object(), start_, QString()));
    }
    // Syntax errors give a position in the whole document and so carry the plain "scenario: "
    // prefix; other errors name the element through where().
    return withOptions(
        scenarioFrom(objectOf(text, begin, where(), QStringLiteral("scenario: ")), start_, where()));
}

std::optional<Scenario> ScenarioReader::nextLine()
{
    while (!linesDone_) {
        QByteArray line;
        const LineReader::Status status = lineReader_->next(line);
        if (status == LineReader::Status::End) {
            linesDone_ = true;
            break;
        }
        // Counted before blank lines are skipped, so the number matches the line in the input.
        ++lineNumber_;
        fromLine_ = true;
        if (status == LineReader::Status::TooLong) {
            throw BadInput{where() + QStringLiteral("longer than %1 MiB").arg(maxLineBytes / (1024 * 1024))};
        }
        if (status == LineReader::Status::Failed) {
            if (name_.isEmpty()) {
                throw Failure{
                    QStringLiteral("Cannot read standard input: %1.").arg(systemWords(lineReader_->error()))};
            }
            throw BadInput{QStringLiteral("scenario: cannot read '%1': %2")
                               .arg(shownValue(name_), systemWords(lineReader_->error()))};
        }
        if (lineNumber_ == 1 && line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
        if (skipSpace(line, 0) == line.size()) continue;
        anyLine_ = true;
        fromLine_ = true;
        return withOptions(scenarioFrom(objectOf(line, 0, where(), where()), start_, where()));
    }
    // No line at all counts as one empty object, as an empty document does.
    if (!anyLine_) {
        // Marks the stand-alone empty scenario as given, so that the next call returns nothing.
        anyLine_ = true;
        return withOptions(start_);
    }
    return std::nullopt;
}

}  // namespace cambrel
