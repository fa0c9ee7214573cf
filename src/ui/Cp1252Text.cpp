#include "Cp1252Text.h"

#include <string>

#include "report/Cp1252.h"
#include "report/TextReport.h"

namespace kestrune {

QString Cp1252ToQString(std::string_view bytes) {
    const std::u16string text = Cp1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString ApplicationTitleText() { return Cp1252ToQString(ApplicationTitle); }

} // namespace kestrune
