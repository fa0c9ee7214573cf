#include "FileNameText.h"

#include <QByteArray>

#include <string_view>

#include "common/FileName.h"

namespace kestrune {

QString FileNamePart(const QString& path) {
    // Both separators are ASCII, so they never occur inside the UTF-8 form
    // of another character and the cut falls between whole characters.
    const QByteArray utf8 = path.toUtf8();
    const std::string_view part =
        ExtractFileName(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
}

QString ShortenedFileName(const QString& path) {
    QString name = FileNamePart(path);
    if (name.size() >= 4) name.chop(4);
    return name;
}

} // namespace kestrune
