#include "rules/RulesTextFile.h"

#include "files/SettingsFile.h"
#include "rules/RulesFormText.h"
#include "rules/RulesTextReader.h"

namespace kestrune {

bool HasRulesTextFileName(std::string_view fileName) noexcept {
    if (fileName.size() < 4) return false;
    const std::string_view extension = fileName.substr(fileName.size() - 4);
    return EqualIgnoringCase(extension, ".ini") || EqualIgnoringCase(extension, ".mpr");
}

bool IsRulesTextInput(std::string_view fileName, std::string_view bytes) noexcept {
    if (HasRulesTextFileName(fileName)) return true;
    if (bytes.size() >= 2 && bytes[1] == '\0' &&
        (bytes[0] == static_cast<char>(Version5FormatVersion) || bytes[0] == static_cast<char>(CurrentFormatVersion)))
        return false;
    return LooksLikeRulesText(bytes);
}

} // namespace kestrune
