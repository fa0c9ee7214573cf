/*
 * Finds the program's version string and turns each way of not having one into a fixed text.
 * OwnVersionResource wraps the platform's source, the version block of the executable on Windows
 * and the compiled-in KESTRUNE_VERSION elsewhere, as a flag plus a look-up function.
 * GetFileVersionText sees only that pair, so the choice of fallback text does not depend on the
 * platform.
 */
#include "AppVersion.h"

#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winver.h>

#include <vector>
#endif

namespace kestrune {

namespace {

#ifdef Q_OS_WIN
// The VERSIONINFO block of the running executable; empty when it has none.
std::vector<unsigned char> ReadOwnVersionBlock() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        // A path that does not fit is cut and the buffer size returned, so only a smaller length
        // means a whole path. Otherwise the buffer doubles, from 260 to 520 characters and so on,
        // and the call is repeated.
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) break;
        path.resize(path.size() * 2);
    }
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.data(), &handle);
    if (size == 0) return {};
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(path.data(), 0, size, block.data())) return {};
    return block;
}
#endif

} // namespace

VersionResource OwnVersionResource() {
    VersionResource resource;
#ifdef Q_OS_WIN
    // The look-up shares ownership of the block, because it runs after this function has returned
    // and VerQueryValueW hands out pointers into the block.
    auto block = std::make_shared<std::vector<unsigned char>>(ReadOwnVersionBlock());
    resource.present = !block->empty();
    resource.lookup = [block](const QString& table, const QString& entry) -> std::optional<QString> {
        const QString key = QStringLiteral("\\StringFileInfo\\%1\\%2").arg(table, entry);
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(block->data(), reinterpret_cast<LPCWSTR>(key.utf16()), &value, &length) || !value)
            return std::nullopt;
        // The length counts characters and may include the terminating zero.
        QString text = QString::fromWCharArray(static_cast<const wchar_t*>(value), static_cast<qsizetype>(length));
        const qsizetype end = text.indexOf(QChar(u'\0'));
        if (end >= 0) text.truncate(end);
        return text;
    };
#else
    // No per-file version resources here: the project version stands in for
    // the VERSIONINFO that the Windows build carries.
    resource.present = true;
    resource.lookup = [](const QString& table, const QString& entry) -> std::optional<QString> {
        if (table.compare(QLatin1String(VersionStringTable), Qt::CaseInsensitive) != 0 ||
            entry != QLatin1String("FileVersion"))
            return std::nullopt;
        return QString::fromLatin1(KESTRUNE_VERSION);
    };
#endif
    return resource;
}

QString GetFileVersionText(const VersionResource& resource) {
    if (!resource.present) return QString::fromLatin1(VersionNoDataText);
    std::optional<QString> text;
    // An unset look-up function leaves text without a value and ends in the look-up error text;
    // calling it would throw.
    if (resource.lookup) text = resource.lookup(QString::fromLatin1(VersionStringTable), QStringLiteral("FileVersion"));
    if (!text) return QString::fromLatin1(VersionLookupErrorText);
    if (text->isEmpty()) return QString::fromLatin1(VersionEmptyText);
    return *text;
}

QString GetFileVersionText() { return GetFileVersionText(OwnVersionResource()); }

} // namespace kestrune
