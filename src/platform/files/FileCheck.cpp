/*
 * Judges a path by what stat and access tell of it, in words for a message or as a stamp to
 * compare with an earlier one. Symbolic links are followed, so the answers concern the target.
 */
#include "platform/files/FileCheck.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kruizel {

QString unreadableBecause(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat entry {};
    if (::stat(local.constData(), &entry) != 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("not found");
        case EACCES:
            return QStringLiteral("cannot be read (no permission)");
        case ELOOP:
            return QStringLiteral("is a loop of links");
        default:
            return QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    if (S_ISDIR(entry.st_mode))
        return QStringLiteral("is a folder");
    if (!S_ISREG(entry.st_mode))
        return QStringLiteral("is not a file (a pipe, a device or a socket)");
    // Comes after the type checks, since a folder or a pipe may grant read permission too.
    if (::access(local.constData(), R_OK) != 0)
        return QStringLiteral("cannot be read (no permission)");
    return {};
}

FileStamp stampOf(const QString &path)
{
    struct stat entry {};
    // Failure of any kind gives the default stamp, so a file missing both times compares equal.
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return {};
    FileStamp s;
    s.exists = true;
    s.size = qint64(entry.st_size);
    // Seconds are scaled to nanoseconds before the fraction is added.
    s.modifiedNs = qint64(entry.st_mtim.tv_sec) * 1000000000 + entry.st_mtim.tv_nsec;
    s.changedNs = qint64(entry.st_ctim.tv_sec) * 1000000000 + entry.st_ctim.tv_nsec;
    s.inode = quint64(entry.st_ino);
    return s;
}

} // namespace kruizel
