// The comparison of two settings records, written into a change grid.
#pragma once

#include <string_view>

#include "report/RelationForm.h"

#include "report/ChangeGrid.h"

namespace kestrune {

struct SettingsRecord;
class MessageSink;

inline constexpr std::string_view NoChangesMessage = "There are no changes to display";

// One complete run: `oldRecord` is the reference (the defaults, or an older
// file), `newRecord` the loaded file. Category by category, in the report's
// order (ReportCategoryOrder), each with its heading when rows follow it.
// When nothing changed, `messages` (if given) receives the information
// message NoChangesMessage.
void GenerateChanges(const SettingsRecord& oldRecord, const SettingsRecord& newRecord, ChangeGrid& grid,
                     RelationForm form, MessageSink* messages);

} // namespace kestrune
