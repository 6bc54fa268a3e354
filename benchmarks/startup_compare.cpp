// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// Start-up time and peak memory of programs that quit on their own, run in
// alternation so that a slow patch of the machine hits them all alike.
//
//   startup_compare [--runs N] [--warmup N] [--timeout S] NAME=PROGRAM...
//
// Each run forks, starts PROGRAM with no arguments and waits for it: the
// wall time is taken around fork and wait, the peak resident set size and
// the CPU time come from the kernel's accounting of the child (wait4). The
// programs' own output goes to /dev/null. Prints, for each program, the
// median, smallest and largest of each figure, and the ratio of its medians
// to those of the first program (the floor). Exits non-zero when a program
// fails, is killed, or outlives the timeout.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> wallMs, cpuMs, peakMiB;
};

struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

double milliseconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Runs the program once; false (with a message) when it did not end well.
bool runOnce(const Program& program, unsigned timeoutSeconds, Sample& sample)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return false;
    }
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            close(devNull);
        }
        // A pending alarm survives exec: it ends a program that hangs.
        alarm(timeoutSeconds);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        return false;
    }
    const auto end = std::chrono::steady_clock::now();
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        std::fprintf(stderr, "%s: killed by signal %d (%s)%s\n", program.name.c_str(), signal,
                     strsignal(signal), signal == SIGALRM ? ", it did not quit in time" : "");
        return false;
    }
    if (WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: exit status %d%s; run %s alone to see its output\n", program.name.c_str(),
                     WEXITSTATUS(status), WEXITSTATUS(status) == 127 ? " (cannot start it)" : "",
                     program.path.c_str());
        return false;
    }
    sample.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    sample.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printFigure(const char* what, const char* unit, const std::vector<double>& values, double floorMedian)
{
    const double m = median(values);
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    std::printf("    %-13s median %8.2f %s   (%.2f .. %.2f)", what, m, unit, *lo, *hi);
    if (floorMedian > 0) std::printf("   x%.3f", m / floorMedian);
    std::printf("\n");
}

bool parseCount(std::string_view text, unsigned& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

int usage()
{
    std::fprintf(stderr, "usage: startup_compare [--runs N] [--warmup N] [--timeout S] NAME=PROGRAM...\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    unsigned runs = 15, warmup = 1, timeout = 60;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        unsigned* option = arg == "--runs"      ? &runs
                           : arg == "--warmup"  ? &warmup
                           : arg == "--timeout" ? &timeout
                                                : nullptr;
        if (option != nullptr) {
            if (++i == argc || !parseCount(argv[i], *option)) return usage();
            continue;
        }
        const auto equals = arg.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == arg.size()) return usage();
        programs.push_back(
            {std::string(arg.substr(0, equals)), std::string(arg.substr(equals + 1)), {}, {}, {}});
    }
    if (programs.empty() || runs == 0 || timeout == 0) return usage();

    for (unsigned round = 0; round < warmup + runs; ++round) {
        for (Program& program : programs) {
            Sample sample;
            if (!runOnce(program, timeout, sample)) return 1;
            if (round < warmup) continue;
            program.wallMs.push_back(sample.wallMs);
            program.cpuMs.push_back(sample.cpuMs);
            program.peakMiB.push_back(sample.peakMiB);
        }
    }

    std::printf("start-up, %u runs each in alternation after %u warm-up round(s); ratios to %s:\n", runs,
                warmup, programs.front().name.c_str());
    const Program& floor = programs.front();
    for (const Program& program : programs) {
        const bool isFloor = &program == &floor;
        std::printf("  %s\n", program.name.c_str());
        printFigure("wall time", "ms ", program.wallMs, isFloor ? 0 : median(floor.wallMs));
        printFigure("CPU time", "ms ", program.cpuMs, isFloor ? 0 : median(floor.cpuMs));
        printFigure("peak RSS", "MiB", program.peakMiB, isFloor ? 0 : median(floor.peakMiB));
    }
    return 0;
}
