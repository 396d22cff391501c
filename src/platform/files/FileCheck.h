// Looking at a file the game reads before it is opened: a pipe or a device would hold up whoever
// opens it, and a file found bad need not be read again until it changes.
#pragma once

#include <QString>

namespace kruizel {

// Empty when path names a file this program may read; otherwise a few words that say why not:
// "not found", "is a folder", "is not a file (a pipe, a device or a socket)", "cannot be read
// (no permission)", "is a loop of links". Only the file's entry is looked at (stat, access): it
// is never opened, so nothing that waits behind it can hold the caller up.
QString unreadableBecause(const QString &path);

// What a file is as far as its entry tells: a file rewritten, replaced, or given other
// permissions has another stamp.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp &) const = default;
};
FileStamp stampOf(const QString &path);

} // namespace kruizel
