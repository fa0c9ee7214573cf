// Files the window opens beside the user's data (the About window's clip,
// the options file) must be regular files. A FIFO would block the window
// at the open or the first read until some other program writes to it; a
// device such as /dev/zero never ends. Either is refused here, through any
// symbolic link, and nothing else of the window opens such a file itself.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrune {

// True when `path` exists and is not a regular file once links are
// followed (a FIFO, socket, device or folder). A missing path and a
// dangling link are not special: they are simply absent. Never opens the file.
bool IsSpecialFile(const QString& path);

// The bytes of the regular file at `path`, at most `limit` + 1 of them
// whatever size the file reports (so a caller can tell a file over its
// limit, and a file that grows while it is read costs no more). nullopt
// when the path is missing, unreadable or not a regular file, and when the
// file reports a size over `limit` (then nothing is read at all). The file is
// opened without blocking and checked again once open, so swapping a FIFO
// in after the check cannot block either.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit);

} // namespace kestrune
