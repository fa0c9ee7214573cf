// The File menu's list of the files opened lately, kept in the options
// store as the values Recent1 (newest) to Recent8.
#pragma once

#include <QString>
#include <QStringList>

namespace kestrune {

inline constexpr int RecentFileLimit = 8;

// "Recent1" .. "Recent8".
QString RecentFileValueName(int number);

// The stored list, newest first, without empty values, duplicates and
// files that no longer exist. A path of 255 bytes or more is not kept by
// the store (see ReadStoredText) and so not listed.
QStringList LoadRecentFiles();

// Stores the list (at most RecentFileLimit entries); the names beyond its
// end are stored empty. A failed write is not reported.
void SaveRecentFiles(const QStringList& files);

// `files` with `path` (made absolute) first, once, at most RecentFileLimit long.
QStringList WithRecentFile(const QStringList& files, const QString& path);

// `files` without the ones that no longer exist.
QStringList ExistingFiles(const QStringList& files);

} // namespace kestrune
