/*
 * Translates between a newest-first list of paths, held by the caller, and numbered text values in
 * the options store; nothing is remembered here between calls.
 */
#include "RecentFiles.h"

#include <QFileInfo>

#include "DisplayOptionsStore.h"

namespace kestrune {

QString RecentFileValueName(int number) { return QStringLiteral("Recent%1").arg(number); }

QStringList ExistingFiles(const QStringList& files) {
    QStringList existing;
    for (const QString& file : files)
        if (QFileInfo::exists(file)) existing << file;
    return existing;
}

QStringList LoadRecentFiles() {
    QStringList files;
    for (int number = 1; number <= RecentFileLimit; ++number) {
        const QString path = ReadStoredText(OptionsKey, RecentFileValueName(number), QString());
        // An empty slot is skipped, not taken as the end of the list, so later slots still load.
        if (!path.isEmpty() && !files.contains(path)) files << path;
    }
    return ExistingFiles(files);
}

void SaveRecentFiles(const QStringList& files) {
    for (int number = 1; number <= RecentFileLimit; ++number)
        (void)WriteStoredText(OptionsKey, RecentFileValueName(number), files.value(number - 1));
}

QStringList WithRecentFile(const QStringList& files, const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList result{absolute};
    // With eight other files listed, the first seven stay and the eighth drops out.
    for (const QString& file : files)
        if (file != absolute && result.size() < RecentFileLimit) result << file;
    return result;
}

} // namespace kestrune
