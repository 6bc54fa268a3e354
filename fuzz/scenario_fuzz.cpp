// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// libFuzzer target for the command line's reading: the options of a
// subcommand (cli/command_line.h) and the scenarios of standard input
// (cli/scenario_reader.h), as JSON or as lines.
//
// The input is the arguments, one a line, then a zero byte, then what
// standard input holds. Its first byte picks the subcommand and the format.
// Every message must be one line of printable text, whatever the input put
// into it; every scenario read must read back the same from its own JSON.

#include <sys/mman.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/command_line.h"
#include "cli/scenario_json.h"
#include "cli/scenario_reader.h"
#include "cli/shown_value.h"
#include "cli/subcommand.h"
#include "fuzz_check.h"

namespace {

using cambrel_fuzz::escaped;

constexpr qsizetype longestMessage = 1000;

void checkMessage(const QString& message, const std::string& input)
{
    FUZZ_CHECK(!message.isEmpty(), "an empty message for " + escaped(input));
    FUZZ_CHECK(message.size() <= longestMessage,
               "a message of " + std::to_string(message.size()) + " characters for " + escaped(input));
    for (const QChar c : message) {
        const auto category = c.category();
        FUZZ_CHECK(category != QChar::Other_Control && category != QChar::Other_Format &&
                       category != QChar::Separator_Line && category != QChar::Separator_Paragraph,
                   "a control character in " + escaped(message.toStdString()));
    }
}

// Standard input holding `bytes`, from its start.
void standardInputHolding(const uint8_t* data, size_t size)
{
    const int fd = memfd_create("stdin", 0);
    FUZZ_CHECK(fd >= 0, std::string("memfd_create failed"));
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        FUZZ_CHECK(n > 0, std::string("writing the memory file failed"));
        done += static_cast<size_t>(n);
    }
    lseek(fd, 0, SEEK_SET);
    dup2(fd, STDIN_FILENO);
    close(fd);
}

void readEvery(const QCommandLineParser& parser, bool lines, const std::string& input)
{
    const cambrel::CalendarDate today{2026, 1, 5};
    cambrel::ScenarioReader reader(parser, today, lines);
    int count = 0;
    while (const auto scenario = reader.next()) {
        // Its own JSON, as printed, reads back as the same scenario.
        cambrel::JsonWriter w(cambrel::JsonLayout::Compact);
        cambrel::writeJson(w, *scenario);
        const std::string json = w.take();
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
        FUZZ_CHECK(document.isObject(), "a scenario printed as no JSON object: " + escaped(json));
        const cambrel::Scenario again =
            cambrel::scenarioFrom(document.object(), cambrel::startScenario(today), QString());
        FUZZ_CHECK(again == *scenario, "a scenario that does not read back from its JSON: " + escaped(input));
        // The first is entered as the window would: a refusal is a message too.
        if (count++ == 0) {
            auto entered = cambrel::Exercise::enter(*scenario, today);
            if (auto* error = std::get_if<cambrel::EntryError>(&entered))
                checkMessage(cambrel::entryMessage(*error, *scenario), input);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0', 1);
    const std::string options = input.substr(1, zero == std::string::npos ? std::string::npos : zero - 1);
    const std::size_t inputStart = zero == std::string::npos ? size : zero + 1;

    const auto table = cambrel::subcommands();
    const cambrel::Subcommand& command = table[data[0] % table.size()];
    QStringList arguments{QStringLiteral("cambrel")};
    for (const QString& argument : QString::fromUtf8(options).split(QLatin1Char('\n'))) arguments << argument;
    if (arguments.size() > 17) return 0;

    QCommandLineParser parser;
    if (const auto error = cambrel::parseSubcommand(parser, command, arguments)) {
        checkMessage(*error, input);
        return 0;
    }
    // Files named by --scenario are the disk's, not the fuzzer's.
    if (parser.isSet(QStringLiteral("scenario"))) return 0;
    standardInputHolding(data + inputStart, size - inputStart);
    try {
        readEvery(parser, (data[0] & 0x80) != 0, input);
    } catch (const cambrel::BadInput& bad) {
        checkMessage(bad.message, input);
    } catch (const cambrel::Failure& failure) {
        checkMessage(failure.message, input);
    }
    return 0;
}
