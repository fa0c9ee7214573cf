// Helpers for building settings records and files in tests: a reproducible
// defaults record, patching fields by name, file and fixture access, and a
// message sink that records what the core said.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/MessageSink.h"
#include "settings/SettingsRecord.h"

namespace kestrune::testing {

// A zero-filled record run through SetDefaultSettings with an empty user
// name, then given TimeStamp 0.0 so its bytes never change between runs.
SettingsRecord DefaultRecord();

// Stores `value` in a numeric field named the way the headers name it.
//   block   - the SettingsRecord member: "Header" (FormatVersion, TimeStamp,
//             HeaderValue1, HeaderValue2), "CratePowerups", "CrateSettings",
//             "SpecialWeapons", "ChronoSideEffects", "RepairSettings",
//             "CombatSettings", "IncomeSettings", "AudioVisualSettings",
//             "ComputerSettings", "MiscSettings", "RechargeTimes",
//             "AISettings", "IQSettings", "Difficulty", "MultiplayerSettings",
//             "Countries", "Weapons", "Projectiles", "Warheads", "Structures",
//             "Vehicles", "Infantry", "LandTypes", "StructureTechLevels",
//             "VehicleTechLevels", "InfantryTechLevels".
//   element - 1-based for arrays (as the game numbers them: Structures 1 is
//             the record's first structure), 0 for plain blocks and Header.
//   field   - the header's field name. Array fields take an index in
//             brackets, 0-based as in the header: "Versus[0]" .. "Versus[4]"
//             (also "VersusNone", "VersusWood", "VersusLight", "VersusHeavy",
//             "VersusConcrete"), and the raw bytes "ExtraE[0]".. of structures
//             and "ExtraB[0]".. of infantry. Tech level blocks take the field
//             name "TechLevel".
// The value is converted to the field's own type and width (so -1 in a U8
// field stores 0xFF, and a Single field stores the nearest single).
// Unknown block, field or element throws std::invalid_argument.
void SetField(SettingsRecord& r, std::string_view block, int element, std::string_view field, double value);

// Reads a numeric field named as for SetField, converted to double.
double GetField(const SettingsRecord& r, std::string_view block, int element, std::string_view field);

// The record byte offset of a field named as for SetField.
std::size_t FieldByteOffset(std::string_view block, int element, std::string_view field);

// Writes a counted string (length byte and characters only):
//   "Header" 0 "FileDescription" / "UserName" / "OriginName",
//   "StructureNames"/"VehicleNames"/"InfantryNames" n "Name",
//   "CratePowerups" n "Description".
// Unknown names, or text longer than the field holds, throw
// std::invalid_argument.
void SetText(SettingsRecord& r, std::string_view block, int element, std::string_view field, std::string_view text);
// Reads a counted string named as for SetText (its length byte clamped to
// the field's capacity).
std::string GetText(const SettingsRecord& r, std::string_view block, int element, std::string_view field);

// The record's 11714 bytes.
std::vector<unsigned char> Bytes(const SettingsRecord& r);
// Writes bytes to a file (truncating it); throws std::runtime_error on failure.
void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
// The whole content of a file as bytes; throws std::runtime_error on failure.
std::string ReadFileBytes(const std::string& path);
// The content of tests/fixtures/<name>.
std::string Fixture(std::string_view name);
// The full path of tests/fixtures/<name>.
std::string FixturePath(std::string_view name);

// A message sink that keeps every message in order.
class RecordingMessages : public kestrune::MessageSink {
public:
    struct Message {
        std::string kind; // "plain", "information" or "warning"
        std::string text;
        int helpTopic = 0;
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> messages;

    void plain(std::string_view text) override;
    void information(std::string_view text, int helpTopic = 0) override;
    void warning(std::string_view text, int helpTopic) override;
};

} // namespace kestrune::testing
