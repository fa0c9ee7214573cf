#include "AppVersion.h"

namespace kestrune {

VersionResource OwnVersionResource()
{
    VersionResource resource;
    resource.present = true;
    resource.lookup = [](const QString& table, const QString& entry) -> std::optional<QString> {
        if (table.compare(QLatin1String(VersionStringTable), Qt::CaseInsensitive) != 0 ||
            entry != QLatin1String("FileVersion"))
            return std::nullopt;
        return QString::fromLatin1(KESTRUNE_VERSION);
    };
    return resource;
}

QString GetFileVersionText(const VersionResource& resource)
{
    if (!resource.present)
        return QString::fromLatin1(VersionNoDataText);
    std::optional<QString> text;
    if (resource.lookup)
        text = resource.lookup(QString::fromLatin1(VersionStringTable), QStringLiteral("FileVersion"));
    if (!text)
        return QString::fromLatin1(VersionLookupErrorText);
    if (text->isEmpty())
        return QString::fromLatin1(VersionEmptyText);
    return *text;
}

QString GetFileVersionText()
{
    return GetFileVersionText(OwnVersionResource());
}

} // namespace kestrune
