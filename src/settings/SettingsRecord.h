// The settings record: one complete rule set, byte for byte the 11714-byte
// image of a version-6 settings file.
#pragma once

#include <cstddef>
#include <string_view>

#include "settings/AISettingsRecord.h"
#include "settings/CountryRecord.h"
#include "settings/CrateRecords.h"
#include "settings/DifficultyRecord.h"
#include "settings/GeneralRecords.h"
#include "settings/IQSettingsRecord.h"
#include "settings/InfantryRecord.h"
#include "settings/LandTypeRecord.h"
#include "settings/LittleEndian.h"
#include "settings/MultiplayerSettingsRecord.h"
#include "settings/ProjectileRecord.h"
#include "settings/RechargeTimesRecord.h"
#include "settings/StructureRecord.h"
#include "settings/UnitNamesAndTechLevels.h"
#include "settings/VehicleRecord.h"
#include "settings/WarheadRecord.h"
#include "settings/WeaponRecord.h"

namespace kestrune {

// The version 5 length plus the 256 bytes of OriginName: 11458 + 256 = 11714.
inline constexpr std::size_t SettingsRecordSize = 11714;
// Length of the image up to OriginName, so a version 5 image has the layout of the first 11458
// bytes of this record.
inline constexpr std::size_t Version5RecordSize = 11458;
inline constexpr int CurrentFormatVersion = 6;

#pragma pack(push, 1)
// Members stand in file order and are packed to one byte, so inserting, resizing or moving one
// changes the format for everything behind it. Object arrays hold number n at element n - 1:
// structure 23 is element 22 and, at 51 bytes a structure, starts at 0x0D3D + 22 * 51 = 0x119F.
struct SettingsRecord {
    U16 FormatVersion;
    // Takes 256 bytes, one more than its capacity, as the offsets 0x0002 and 0x0102 show.
    CountedString<255> FileDescription;
    CountedString<255> UserName;
    // Lies at 0x0202, which is no multiple of eight; without the packing a plain double could be
    // moved by padding.
    Double TimeStamp; // OLE Automation date
    // Both header values are set to 0 by SetDefaultSettings.
    U32 HeaderValue1;
    U32 HeaderValue2;
    PowerupRecord CratePowerups[PowerupCount];
    CrateSettingsRecord CrateSettings;
    SpecialWeaponsRecord SpecialWeapons;
    ChronoSideEffectsRecord ChronoSideEffects;
    RepairSettingsRecord RepairSettings;
    CombatSettingsRecord CombatSettings;
    IncomeSettingsRecord IncomeSettings;
    AudioVisualSettingsRecord AudioVisualSettings;
    ComputerSettingsRecord ComputerSettings;
    MiscSettingsRecord MiscSettings;
    RechargeTimesRecord RechargeTimes;
    AISettingsRecord AISettings;
    IQSettingsRecord IQSettings;
    DifficultyRecord Difficulty[DifficultyCount];
    MultiplayerSettingsRecord MultiplayerSettings;
    CountryRecord Countries[CountryCount];
    WeaponRecord Weapons[WeaponCount];
    // Eighteen records of 27 bytes make 486, or 0x1E6, which leads from 0x0AE7 to the warheads at
    // 0x0CCD.
    ProjectileRecord Projectiles[ProjectileCount];
    WarheadRecord Warheads[WarheadCount];
    StructureRecord Structures[StructureCount];
    VehicleRecord Vehicles[VehicleCount];
    InfantryRecord Infantry[InfantryCount];
    LandTypeRecord LandTypes[LandTypeCount];
    // Names and tech levels are kept apart from the object records and run infantry, structures,
    // vehicles, whereas the records run structures, vehicles, infantry. Each pair is joined to its
    // records by index alone.
    UnitName InfantryNames[InfantryCount];
    // One signed byte per infantry type: the 24 of them fill 0x22CA up to 0x22E2.
    I8 InfantryTechLevels[InfantryCount];
    UnitName StructureNames[StructureCount];
    I8 StructureTechLevels[StructureCount];
    UnitName VehicleNames[VehicleCount];
    I8 VehicleTechLevels[VehicleCount];
    // Must stay last, since the version 5 length is measured up to this member.
    CountedString<255> OriginName;
};
#pragma pack(pop)

// An alignment of 1 shows that no member type brings in a stricter one, so the record may begin at
// any byte address.
static_assert(alignof(SettingsRecord) == 1);
// Guards the total only; the offsets below also catch changes that cancel out, such as swapping
// FileDescription and UserName, which are equally long.
static_assert(sizeof(SettingsRecord) == SettingsRecordSize);
static_assert(offsetof(SettingsRecord, FileDescription) == 0x0002);
static_assert(offsetof(SettingsRecord, UserName) == 0x0102);
static_assert(offsetof(SettingsRecord, TimeStamp) == 0x0202);
static_assert(offsetof(SettingsRecord, HeaderValue1) == 0x020A);
static_assert(offsetof(SettingsRecord, HeaderValue2) == 0x020E);
static_assert(offsetof(SettingsRecord, CratePowerups) == 0x0212);
static_assert(offsetof(SettingsRecord, CrateSettings) == 0x04FE);
static_assert(offsetof(SettingsRecord, SpecialWeapons) == 0x0513);
static_assert(offsetof(SettingsRecord, ChronoSideEffects) == 0x052E);
static_assert(offsetof(SettingsRecord, RepairSettings) == 0x0535);
static_assert(offsetof(SettingsRecord, CombatSettings) == 0x0542);
static_assert(offsetof(SettingsRecord, IncomeSettings) == 0x056E);
static_assert(offsetof(SettingsRecord, AudioVisualSettings) == 0x0587);
static_assert(offsetof(SettingsRecord, ComputerSettings) == 0x05A8);
static_assert(offsetof(SettingsRecord, MiscSettings) == 0x05CD);
static_assert(offsetof(SettingsRecord, RechargeTimes) == 0x05CF);
static_assert(offsetof(SettingsRecord, AISettings) == 0x05F3);
static_assert(offsetof(SettingsRecord, IQSettings) == 0x0665);
static_assert(offsetof(SettingsRecord, Difficulty) == 0x0670);
static_assert(offsetof(SettingsRecord, MultiplayerSettings) == 0x06E5);
static_assert(offsetof(SettingsRecord, Countries) == 0x06EF);
static_assert(offsetof(SettingsRecord, Weapons) == 0x07CF);
static_assert(offsetof(SettingsRecord, Projectiles) == 0x0AE7);
static_assert(offsetof(SettingsRecord, Warheads) == 0x0CCD);
static_assert(offsetof(SettingsRecord, Structures) == 0x0D3D);
static_assert(offsetof(SettingsRecord, Vehicles) == 0x1733);
static_assert(offsetof(SettingsRecord, Infantry) == 0x1BF5);
static_assert(offsetof(SettingsRecord, LandTypes) == 0x1FB5);
static_assert(offsetof(SettingsRecord, InfantryNames) == 0x1FE2);
static_assert(offsetof(SettingsRecord, InfantryTechLevels) == 0x22CA);
static_assert(offsetof(SettingsRecord, StructureNames) == 0x22E2);
static_assert(offsetof(SettingsRecord, StructureTechLevels) == 0x28F0);
static_assert(offsetof(SettingsRecord, VehicleNames) == 0x2922);
static_assert(offsetof(SettingsRecord, VehicleTechLevels) == 0x2CA5);
static_assert(offsetof(SettingsRecord, OriginName) == 0x2CC2);
// Ties the version 5 length to the layout: a change in size of any earlier member breaks the build
// here instead of misplacing the end of a version 5 image.
static_assert(offsetof(SettingsRecord, OriginName) == Version5RecordSize);

// The raw bytes of a record, for whole-image copies and file reads.
inline unsigned char* RecordBytes(SettingsRecord& r) noexcept { return reinterpret_cast<unsigned char*>(&r); }
inline const unsigned char* RecordBytes(const SettingsRecord& r) noexcept {
    // Viewing an object through unsigned char is allowed by the aliasing rules. The pointer
    // carries no length, so callers must stay within SettingsRecordSize bytes and the record's
    // lifetime.
    return reinterpret_cast<const unsigned char*>(&r);
}

// Fills `settings` with the game's default rules, header included. Fields
// that no default routine names keep what the record held before. The user
// name comes from `userName`; the time stamp is the current local time.
void SetDefaultSettings(SettingsRecord& settings, std::string_view userName = {});

// A fresh defaults record built over a copy of `current`, so that fields no
// default routine names equal the current settings and never show as changed.
void MakeDefaultSettings(SettingsRecord& target, const SettingsRecord& current);

} // namespace kestrune
