#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrune {

#if defined(Q_OS_UNIX)

bool IsSpecialFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return false;
    return !S_ISREG(status.st_mode);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit) {
    // O_NONBLOCK: opening a FIFO for reading returns at once instead of
    // waiting for a writer. It changes nothing for a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > limit) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    const qint64 wanted = limit + 1;
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(wanted, 64 * 1024)));
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total >= wanted) break;
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(wanted, total * 2)));
        }
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<std::size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        total += got;
    }
    ::close(fd);
    bytes.truncate(static_cast<qsizetype>(total));
    return bytes;
}

#else

// Windows has no FIFOs or device files among ordinary paths; QFileInfo
// tells a regular file from a folder, and the read is capped all the same.
bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

#endif

} // namespace kestrune
