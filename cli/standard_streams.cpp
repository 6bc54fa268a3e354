// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cambrel {
namespace {

// Reads and writes descriptors directly with POSIX calls, retrying interrupted ones and keeping
// errno for the message. holdStandardDescriptors() has to run before other files are opened, or
// one of them could take a standard number. Input comes in blocks of this size, either whole
// through readAtMost() or line by line through LineReader.
constexpr qint64 chunk = 64 * 1024;

}  // namespace

void holdStandardDescriptors()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened the other way round: a read of standard input or a write
        // of standard output fails as a closed one would.
        const int placeholder = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        // open() gives the lowest free number, so the placeholder often is fd already; closing it
        // then would undo the work.
        if (placeholder >= 0 && placeholder != fd) {
            ::dup2(placeholder, fd);
            ::close(placeholder);
        }
    }
}

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

StandardOutput::StandardOutput()
{
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QString StandardOutput::reason() const
{
    return systemWords(error_);
}

qint64 StandardOutput::writeData(const char* data, qint64 size)
{
    if (failed()) return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, static_cast<std::size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so ENOSPC stands in: error_ must be nonzero for
            // failed() to hold.
            error_ = n < 0 ? errno : ENOSPC;
            return -1;
        }
        done += n;
    }
    return size;
}

BoundedRead readAtMost(int fd, qint64 limit)
{
    BoundedRead result;
    while (true) {
        const qsizetype had = result.bytes.size();
        result.bytes.resize(had + chunk);
        const ssize_t n = ::read(fd, result.bytes.data() + had, chunk);
        if (n < 0 && errno == EINTR) {
            // Takes back the room added for this read; otherwise the next round would count 64 KiB
            // of unread bytes as input.
            result.bytes.resize(had);
            continue;
        }
        if (n < 0) {
            result.error = errno;
            result.bytes.clear();
            return result;
        }
        result.bytes.resize(had + n);
        // Checked after each block, so at most one block beyond the limit is held. Input of
        // exactly `limit` bytes passes and ends at the next read of 0.
        if (result.bytes.size() > limit) {
            result.tooLarge = true;
            result.bytes.clear();
            return result;
        }
        if (n == 0) return result;
    }
}

bool LineReader::fill()
{
    if (start_ > 0) {
        // Drops the lines already handed out, so the buffer holds just the unfinished line. This
        // moves the offsets, which is why next() searches again after each fill().
        buffer_.remove(0, start_);
        start_ = 0;
    }
    const qsizetype had = buffer_.size();
    buffer_.resize(had + chunk);
    while (true) {
        const ssize_t n = ::read(fd_, buffer_.data() + had, chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = errno;
        buffer_.resize(had + std::max<ssize_t>(n, 0));
        if (n <= 0) ended_ = true;
        return n > 0;
    }
}

LineReader::Status LineReader::next(QByteArray& line)
{
    if (error_ != 0) return Status::Failed;
    while (true) {
        const qsizetype end = buffer_.indexOf('\n', start_);
        if (end >= 0) {
            if (end - start_ > limit_) return Status::TooLong;
            line = buffer_.mid(start_, end - start_);
            start_ = end + 1;
            return Status::Line;
        }
        // No line break yet and already over the limit: stopping here keeps an endless line from
        // growing the buffer.
        if (buffer_.size() - start_ > limit_) return Status::TooLong;
        if (ended_ || !fill()) {
            if (error_ != 0) return Status::Failed;
            if (start_ >= buffer_.size()) return Status::End;
            // The last line may lack its break: "a\nb" gives a, b, then End, while "a\n" gives a,
            // then End. After a read error the partial line is not returned.
            line = buffer_.mid(start_);
            start_ = buffer_.size();
            return Status::Line;
        }
    }
}

}  // namespace cambrel
