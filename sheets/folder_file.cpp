// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "folder_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cambrel {
namespace {

// Writes new files through a memory buffer and moves them into place. create opens the file,
// writeData collects bytes in buffer_, writeOut empties that into fd_, and finish syncs and
// closes. error_ keeps the first failure, after which writes are refused. discard, which the
// destructor also calls, removes a file that was not finished; moveOnto and syncFolder serve the
// step after finish.
constexpr std::size_t bufferSize = 64 * 1024;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

}  // namespace

NameKind nameKind(const QString& path)
{
    // lstat looks at a link itself, so even a dangling link counts as Other and not as Free.
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0) return NameKind::Free;
    return S_ISREG(status.st_mode) ? NameKind::RegularFile : NameKind::Other;
}

QString systemReason(int error)
{
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) return QStringLiteral("the disk is full");
    return QString::fromLocal8Bit(std::strerror(error));
}

NewFile::~NewFile()
{
    discard();
}

bool NewFile::create(const QString& path)
{
    discard();
    path_ = path;
    error_ = 0;
    finished_ = false;
    // O_EXCL makes the open fail when the name is taken, even by a dangling link.
    fd_ = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = errno;
        return false;
    }
    buffer_.reserve(bufferSize);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 NewFile::writeData(const char* data, qint64 size)
{
    if (fd_ < 0 || failed()) return -1;
    buffer_.append(data, static_cast<std::size_t>(size));
    // With 65,530 bytes held, a write of 10 makes 65,540, which reaches 65,536 and sends the whole
    // buffer out.
    if (buffer_.size() >= bufferSize && !writeOut()) return -1;
    return size;
}

bool NewFile::writeOut()
{
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, yet failed() needs a nonzero error_.
            error_ = n < 0 ? errno : ENOSPC;
            buffer_.clear();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return true;
}

bool NewFile::finish()
{
    if (fd_ < 0) return !failed() && finished_;
    // Synced before the close, so a later move cannot put the name on contents that a crash would
    // lose.
    if (!failed() && writeOut() && ::fsync(fd_) != 0) error_ = errno;
    if (::close(fd_) != 0 && !failed()) error_ = errno;
    fd_ = -1;
    QIODevice::close();
    finished_ = !failed();
    return finished_;
}

void NewFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        QIODevice::close();
    }
    // After a successful finish the file stays, since it may be due for its move.
    if (!finished_ && !path_.isEmpty()) ::unlink(native(path_).constData());
    path_.clear();
    buffer_.clear();
}

std::optional<QString> moveOnto(const QString& from, const QString& to)
{
    if (::renameat(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData()) != 0)
        return systemReason(errno);
    return std::nullopt;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace cambrel
