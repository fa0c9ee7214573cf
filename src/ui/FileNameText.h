// File names as the window shows them: in the title and in the name the
// export proposes.
#pragma once

#include <QString>

namespace kestrune {

// The file name part of a path, by the core's rule (ExtractFileName: both
// '/' and '\' separate folders).
QString FileNamePart(const QString& path);

// The file name part with its last four characters (the dot and a
// three-letter extension) deleted; shorter names stay whole.
QString ShortenedFileName(const QString& path);

} // namespace kestrune
