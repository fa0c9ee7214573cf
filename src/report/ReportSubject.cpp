/*
 * Builds the UTF-8 texts shared by the report writers: title, relation wording and bare setting
 * label. Title names are cut to their name part first and converted to UTF-8 afterwards.
 */
#include "report/ReportSubject.h"

#include "common/FileName.h"
#include "report/Cp1252.h"

namespace kestrune {

namespace {

constexpr std::string_view UntitledName = "Untitled.Vnt";

std::string_view ShownName(std::string_view path) noexcept {
    return path.empty() ? UntitledName : ExtractFileName(path);
}

} // namespace

std::string ReportTitle(const ReportSubject& subject) {
    std::string title = "Changes made from ";
    // An empty againstName is tested before ShownName can turn it into the untitled name.
    title.append(subject.againstName.empty() ? std::string("defaults")
                                             : Utf8OrCp1252ToUtf8(ShownName(subject.againstName)));
    title.append(" for ");
    title.append(Utf8OrCp1252ToUtf8(ShownName(subject.fileName)));
    return title;
}

std::string_view RelationText(Relation relation, RelationForm form) noexcept {
    switch (relation) {
    case Relation::Up:
        return form == RelationForm::Arrows ? UpArrow : UpWords;
    case Relation::Down:
        return form == RelationForm::Arrows ? DownArrow : DownWords;
    case Relation::Changed:
        // Leaves the switch so that the final return also covers a value outside the enumerators.
        break;
    }
    return form == RelationForm::Arrows ? ChangedArrow : ChangedWords;
}

std::string_view PlainSettingLabel(std::string_view settingCell) noexcept {
    constexpr std::string_view Indent = "    ";
    if (settingCell.starts_with(Indent)) settingCell.remove_prefix(Indent.size());
    // Takes off one blank only: "    Speed  " becomes "Speed ".
    if (settingCell.ends_with(' ')) settingCell.remove_suffix(1);
    return settingCell;
}

} // namespace kestrune
