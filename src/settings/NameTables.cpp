// The value name tables. Each array holds the texts from the table's first
// code to its last, in code order; the texts are the program's vocabulary
// and are kept exactly as the game's tools spell them, misspellings, a
// trailing blank and doubled ampersands included.
#include "settings/NameTables.h"

#include <iterator>

namespace kestrune {

// Turns numeric codes into texts. Each table joins a first code to an array of texts, and the
// lookup subtracts the first code to get the index: code 8 of a table starting at 1 is index 7.
// The range check has to come before that subtraction, since code 0 there would give -1, a huge
// index once unsigned. An unknown code yields null here, and TableText turns that null into an
// empty view. The arrays stay private to this source, and other code reaches them through the
// table objects defined at the end.
const std::string_view* TableEntry(const NameTable& table, long long code) noexcept {
    if (!table.contains(code)) return nullptr;
    return &table.texts[static_cast<std::size_t>(code - table.first)];
}

// Spares callers the null check. None of the tables below holds an empty string, so an empty
// result from them means the code was out of range, while a stored "None" comes back as that word.
// Use TableEntry where the difference has to be explicit.
std::string_view TableText(const NameTable& table, long long code) noexcept {
    const std::string_view* entry = TableEntry(table, code);
    return entry ? *entry : std::string_view{};
}

namespace {

// SideNameTable: codes 0..2.
// clang-format off
constexpr std::string_view kSideNameTexts[] = {
    "Allies", "Soviets", "Both",
};
// The length has to be last code minus first code plus one, here 2 - 0 + 1 = 3. The check also
// catches a forgotten comma, because the compiler would join the two neighbouring literals into
// one text and the count would drop by one. It does not see two texts that changed places.
static_assert(std::size(kSideNameTexts) == 3);

// YesNoTable: codes 0..1.
constexpr std::string_view kYesNoTexts[] = {
    "No", "Yes",
};
// The positions match the Bool8 flag byte, 0 for No and 1 for Yes; a damaged flag holding 2 has no
// text here.
static_assert(std::size(kYesNoTexts) == 2);

// DifficultyNameTable: codes 1..3.
constexpr std::string_view kDifficultyNameTexts[] = {
    "Easy", "Normal", "Difficult",
};
// Codes start at 1, so Difficult, code 3, sits at index 2 and code 0 has no entry.
static_assert(std::size(kDifficultyNameTexts) == 3);

// ArmourNameTable: codes 0..4.
constexpr std::string_view kArmourNameTexts[] = {
    "None", "Wood", "Light", "Heavy", "Concrete",
};
// ArmourType in the infantry records holds these codes; all the default infantry rows use 0, which
// reads "None".
static_assert(std::size(kArmourNameTexts) == 5);

// CrateUnitTable: codes 0..13.
constexpr std::string_view kCrateUnitTexts[] = {
    /*   0 */ "Random",
    /*   1 */ "V2 Rocket Launcher",
    /*   2 */ "Light Tank",
    /*   3 */ "Heavy Tank",
    /*   4 */ "Medium Tank",
    /*   5 */ "Mammoth Tank",
    /*   6 */ "Mobile Radar Jammer",
    /*   7 */ "Mobile Gap Generator",
    /*   8 */ "Mobile Artillery",
    /*   9 */ "Harvester",
    /*  10 */ "Mobile Construction Vehicle",
    /*  11 */ "Ranger",
    /*  12 */ "Armoured Personnel Carrier",
    /*  13 */ "Mine Layer",
};
// Codes 1 to 13 carry the same names as codes 1 to 13 of the vehicle table, with Random put in
// front as code 0. Nothing compares the two lists, so a renamed vehicle has to be changed in both.
static_assert(std::size(kCrateUnitTexts) == 14);

// PowerupNameTable: codes 1..17.
constexpr std::string_view kPowerupNameTexts[] = {
    /*   1 */ "Armour",
    /*   2 */ "Cloak (Stealth)",
    /*   3 */ "Darkness",
    /*   4 */ "Explosion",
    /*   5 */ "Firepower",
    /*   6 */ "HealBase",
    /*   7 */ "ICBM (Nuke)",
    /*   8 */ "Money",
    /*   9 */ "Napalm",
    /*  10 */ "Parabomb",
    /*  11 */ "Reveal",
    /*  12 */ "Sonar",
    /*  13 */ "Speed",
    /*  14 */ "Squad",
    /*  15 */ "Unit",
    /*  16 */ "Invulnerability",
    /*  17 */ "Time Quake",
};
// Seventeen texts from code 1, which puts Time Quake, code 17, at index 16.
static_assert(std::size(kPowerupNameTexts) == 17);

// PowerupImageTable: codes 0..13.
constexpr std::string_view kPowerupImageTexts[] = {
    "NONE", "TQUAKE", "INVULBOX", "SPEED", "SONARBOX", "EARTH", "PARABOX", "DOLLAR", "MISSILE2", "INVUN", "FPOWER", "EMPULSE", "STEALTH2", "ARMOR",
};
// Images are numbered independently of the powerups: TQUAKE is code 1 here, while Time Quake is
// code 17 in the table above, so a powerup code must not be used to look up an image.
static_assert(std::size(kPowerupImageTexts) == 14);

// StructureNameTable: codes 0..50.
constexpr std::string_view kStructureNameTexts[] = {
    /*   0 */ "None",
    /*   1 */ "Iron Curtain",
    /*   2 */ "Forward Comm Centre",
    /*   3 */ "Allied Technology Centre",
    /*   4 */ "ChronoSphere",
    /*   5 */ "Weapons factory",
    /*   6 */ "Ship Yard",
    /*   7 */ "Sub Pen",
    /*   8 */ "Pill Box",
    /*   9 */ "Camoflaged Pill Box",
    /*  10 */ "Tesla Coil",
    /*  11 */ "Turret",
    /*  12 */ "AA Gun",
    /*  13 */ "Flame Turret",
    /*  14 */ "Construction Yard",
    /*  15 */ "Refinery",
    /*  16 */ "Silo",
    /*  17 */ "Helipad",
    /*  18 */ "Radar Dome",
    /*  19 */ "Gap Generator",
    /*  20 */ "SAM Launcher",
    /*  21 */ "Nuke",
    /*  22 */ "Airstrip",
    /*  23 */ "Power Plant",
    /*  24 */ "Advanced Power Plant",
    /*  25 */ "Soviet Technology Centre",
    /*  26 */ "Soviet Barracks",
    /*  27 */ "Hospital",
    /*  28 */ "Bio-research Lab",
    /*  29 */ "Allied Barracks",
    /*  30 */ "Kennel",
    /*  31 */ "Repair Depot",
    /*  32 */ "Sandbag",
    /*  33 */ "Concrete Wall",
    /*  34 */ "Wire Fence",
    /*  35 */ "Auxilliary Decorative Building",
    /*  36 */ "Chain Link Fence",
    /*  37 */ "BarbWire Fence",
    /*  38 */ "Wood Fence",
    /*  39 */ "Barrel 1",
    /*  40 */ "Barrel 2 (Group)",
    /*  41 */ "Anti-vehicle Mine",
    /*  42 */ "Anti-personnel Mine",
    /*  43 */ "Fake Construction Site",
    /*  44 */ "Fake Weapons Factory",
    /*  45 */ "Fake Ship Yard",
    /*  46 */ "Fake Sub Pen",
    /*  47 */ "Fake Radar Dome",
    /*  48 */ "Queen Ant",
    /*  49 */ "Larva",
    /*  50 */ "Larvae",
};
// Infantry prerequisites are codes of this table: the Attack Dog's default 30 reads "Kennel" and
// Tanya's 3 reads "Allied Technology Centre". Add new texts only at the end and raise the count,
// because an insertion in the middle would silently give the stored codes behind it another
// meaning.
static_assert(std::size(kStructureNameTexts) == 51);

// VehicleNameTable: codes 1..29.
constexpr std::string_view kVehicleNameTexts[] = {
    /*   1 */ "V2 Rocket Launcher",
    /*   2 */ "Light Tank",
    /*   3 */ "Heavy Tank",
    /*   4 */ "Medium Tank",
    /*   5 */ "Mammoth Tank",
    /*   6 */ "Mobile Radar Jammer",
    /*   7 */ "Mobile Gap Generator",
    /*   8 */ "Mobile Artillery",
    /*   9 */ "Harvester",
    /*  10 */ "Mobile Construction Vehicle",
    /*  11 */ "Ranger",
    /*  12 */ "Armoured Personnel Carrier",
    /*  13 */ "Mine Layer",
    /*  14 */ "Convoy Truck",
    /*  15 */ "Submarine",
    /*  16 */ "Destroyer",
    /*  17 */ "Cruiser",
    /*  18 */ "Water Transport",
    /*  19 */ "Gun Boat",
    /*  20 */ "Badger Bomber",
    /*  21 */ "Spy Plane",
    /*  22 */ "Mig Jet Fighter",
    /*  23 */ "Yak Prop Fighter",
    /*  24 */ "Chinook Transport Helicopter",
    /*  25 */ "Longbow Helicopter",
    /*  26 */ "Hind Helicopter",
    /*  27 */ "Warrior Ant",
    /*  28 */ "Fire Ant",
    /*  29 */ "Scout Ant",
};
// There is no "None" entry, so code 0 is out of range here, unlike in the structure and weapon
// tables.
static_assert(std::size(kVehicleNameTexts) == 29);

// InfantryNameTable: codes 1..24.
constexpr std::string_view kInfantryNameTexts[] = {
    /*   1 */ "Attack Dog",
    /*   2 */ "Rifle Soldier",
    /*   3 */ "Grenadier",
    /*   4 */ "Rocket Soldier",
    /*   5 */ "FlameThrower",
    /*   6 */ "Engineer",
    /*   7 */ "Spy",
    /*   8 */ "Thief",
    /*   9 */ "Tanya",
    /*  10 */ "Field Medic",
    /*  11 */ "Delphi",
    /*  12 */ "Chan",
    /*  13 */ "Einstein",
    /*  14 */ "Field General",
    /*  15 */ "Civilian - Joe",
    /*  16 */ "Civilian - Barry",
    /*  17 */ "Civilian - Shelly",
    /*  18 */ "Civilian - Maria",
    /*  19 */ "Civilian - Karen",
    /*  20 */ "Civilian - Steve",
    /*  21 */ "Civilian - Phil",
    /*  22 */ "Civilian - Dwight",
    /*  23 */ "Civilian - Erik",
    /*  24 */ "Civilian - Scientist",
};
// The count has to equal InfantryCount, and the order has to be that of the default infantry rows.
// Number 9 picks index 8 in both, so the name Tanya goes with the row that has the UsesC4 flag.
static_assert(std::size(kInfantryNameTexts) == 24);

// LandTypeNameTable: codes 1..9.
constexpr std::string_view kLandTypeNameTexts[] = {
    "Clear", "Rough", "Road", "Water", "Rock", "Wall", "Ore", "Beach", "River",
};
// Runs parallel to the default land type rows, with LandTypeCount as the shared length: number 4
// is Water here and the row with 100 percent float there.
static_assert(std::size(kLandTypeNameTexts) == 9);

// WeaponNameTable: codes 0..36.
constexpr std::string_view kWeaponNameTexts[] = {
    /*   0 */ "None",
    /*   1 */ "Tanya's Pistol",
    /*   2 */ "Anti-Aircraft Gun",
    /*   3 */ "Pillbox Gun",
    /*   4 */ "Air to Surface Missile (Jet)",
    /*   5 */ "Camera",
    /*   6 */ "Flame Turret Fireball",
    /*   7 */ "Flamethrower Fireball",
    /*   8 */ "Sniper (like C&&C)",
    /*   9 */ "ChainGun (Hind)",
    /*  10 */ "Civilian Pistol",
    /*  11 */ "Rifle Bullet",
    /*  12 */ "Bazooka Missle (Anti-Tank)",
    /*  13 */ "Air to Surface Missile (Helo)",
    /*  14 */ "Hand Grenade",
    /*  15 */ "Small Anti-Armour Cannon ",
    /*  16 */ "Light Anti-Armour Cannon",
    /*  17 */ "Medium Anti-Armour Cannon",
    /*  18 */ "Large Anti-Armour Cannon",
    /*  19 */ "Turret Cannon",
    /*  20 */ "Anti-Tank Missile (Mammoth)",
    /*  21 */ "Artillery Cannon",
    /*  22 */ "Vehicle Mounted Gun",
    /*  23 */ "Napalm",
    /*  24 */ "Tesla Coil \"Zap\"",
    /*  25 */ "Anti Aircraft Missile (Sam Site)",
    /*  26 */ "Bazooka Missle (Anti-Air)",
    /*  27 */ "8 Inch Crusier Cannon",
    /*  28 */ "Anti-Aircraft Missile (Boat Based)",
    /*  29 */ "Torpedo",
    /*  30 */ "2 Inch cannon",
    /*  31 */ "Depth Charge",
    /*  32 */ "Parachute Bomb",
    /*  33 */ "Dog Bite",
    /*  34 */ "Medic Healing",
    /*  35 */ "Scud Laucher",
    /*  36 */ "Mandible",
};
// The infantry weapon fields hold these codes: the Rocket Soldier's 26 and 12 read as the anti-air
// and the anti-tank bazooka. A secondary weapon of -1 lies before the first code and has no entry,
// which is different from code 0 with its text "None". The blank at the end of code 15 counts in
// comparisons, so a trimmed text does not match it.
static_assert(std::size(kWeaponNameTexts) == 37);

// SoundDescriptionTable: codes 0..126.
constexpr std::string_view kSoundDescriptionTexts[] = {
    /*   0 */ "None",
    /*   1 */ "\"Of course\" Einstein",
    /*   2 */ "A beep",
    /*   3 */ "A bleep (deepish in pitch)",
    /*   4 */ "A very short beep",
    /*   5 */ "Air to surface missile (jet)",
    /*   6 */ "An explosion",
    /*   7 */ "An explosion",
    /*   8 */ "An explosion",
    /*   9 */ "An explosion",
    /*  10 */ "An explosion",
    /*  11 */ "Another fire sound?",
    /*  12 */ "Bazooka missile (anti-tank) / longbow, mammoth tank",
    /*  13 */ "Big explosion",
    /*  14 */ "Bleep sound",
    /*  15 */ "Bleep sound",
    /*  16 */ "Bleep sound",
    /*  17 */ "Bleep sound",
    /*  18 */ "Bleep sound",
    /*  19 */ "Bleep sound",
    /*  20 */ "Cannon shot (light / medium / large anti-armour cannons)",
    /*  21 */ "Cannon shot (small anti-armour cannon)",
    /*  22 */ "Cannon shot (very loud)",
    /*  23 */ "Civilian pistol",
    /*  24 */ "Concrete wall being destroyed?",
    /*  25 */ "Construction sounds",
    /*  26 */ "Cruiser firing sound",
    /*  27 */ "Dog : \"woof\"",
    /*  28 */ "Dog : death",
    /*  29 */ "Dog : growl",
    /*  30 */ "Dog : growl mk.2",
    /*  31 */ "Dog : whine",
    /*  32 */ "Steam press",
    /*  33 */ "Einstein: \"incredible\"",
    /*  34 */ "Einstein: \"ya?\"",
    /*  35 */ "Einstein: \"yes\"",
    /*  36 */ "Engineer : \"affirmative\"",
    /*  37 */ "Engineer : \"engineering\"",
    /*  38 */ "Engineer : \"moving out\"",
    /*  39 */ "Engineer : \"yes sir\"",
    /*  40 */ "Explosion",
    /*  41 */ "Fireball sound",
    /*  42 */ "Girl : \"yeah?\"",
    /*  43 */ "Girl : \"ok\"",
    /*  44 */ "Guy : \"ok\"",
    /*  45 */ "Guy : \"yeah?\"",
    /*  46 */ "Heal base powerup sound",
    /*  47 */ "Infantry death sound 1",
    /*  48 */ "Infantry death sound 2",
    /*  49 */ "Infantry death sound 3",
    /*  50 */ "Infantry death sound 4",
    /*  51 */ "Infantry death sound 5",
    /*  52 */ "Infantry death sound 6",
    /*  53 */ "Infantry death sound 7",
    /*  54 */ "Infantry death sound 8",
    /*  55 */ "Infantry death sound 9",
    /*  56 */ "Iron curtain being fired",
    /*  57 */ "Long bleep sound",
    /*  58 */ "Machine gun sound (6 or 7 quick shots)",
    /*  59 */ "Medic: \"affirmative\"",
    /*  60 */ "Medic: \"medic reporting\"",
    /*  61 */ "Medic: \"moving out\"",
    /*  62 */ "Medic: \"yes sir\"",
    /*  63 */ "Medic's healing sound",
    /*  64 */ "Military voice: \"affirmative\"",
    /*  65 */ "Military voice: \"agreed\"",
    /*  66 */ "Military voice: \"at once\"",
    /*  67 */ "Military voice: \"awaiting orders\"",
    /*  68 */ "Military voice: \"ready and waiting\"",
    /*  69 */ "Military voice: \"reporting\"",
    /*  70 */ "Military voice: \"very well\"",
    /*  71 */ "Military voice: \"yes sir?\"",
    /*  72 */ "Mine detentation",
    /*  73 */ "Nothing",
    /*  74 */ "Pillbox / hind gun",
    /*  75 */ "Really large explosion",
    /*  76 */ "Rifle bullet (3 or 4 shots)",
    /*  77 */ "Russian voice: \"acknowledged\"",
    /*  78 */ "Sam missile firing",
    /*  79 */ "Sandbag being crushed",
    /*  80 */ "Short bleep",
    /*  81 */ "Short bleep",
    /*  82 */ "Shot falling into water",
    /*  83 */ "Single pistol (tanya's pistol)",
    /*  84 */ "Sniper shot",
    /*  85 */ "Something getting squashed",
    /*  86 */ "Sonar pulse",
    /*  87 */ "Sound of aagun firing",
    /*  88 */ "Sound of building being placed",
    /*  89 */ "Sound of chronosphere being used",
    /*  90 */ "Sound of grenade being thrown?",
    /*  91 */ "Sound of pillbox firing (machine gun sound)",
    /*  92 */ "Sound of radar coming on",
    /*  93 */ "Sound of radar going off",
    /*  94 */ "Sound of something being sold",
    /*  95 */ "Sound of something falling down/crumbling",
    /*  96 */ "Spy: \"commander\"",
    /*  97 */ "Spy: \"for king and country\"",
    /*  98 */ "Spy: \"indeed\"",
    /*  99 */ "Spy: \"on my way\"",
    /* 100 */ "Spy: \"yes sir\"",
    /* 101 */ "Submarine \"surfacing\"",
    /* 102 */ "Tanya death sound",
    /* 103 */ "Tanya laughing",
    /* 104 */ "Tanya: \"cha-ching!\"",
    /* 105 */ "Tanya: \"chew on this\"",
    /* 106 */ "Tanya: \"give it to me\"",
    /* 107 */ "Tanya: \"i'm there\"",
    /* 108 */ "Tanya: \"kiss it bye-bye\"",
    /* 109 */ "Tanya: \"let's rock\"",
    /* 110 */ "Tanya: \"shake it baby\"",
    /* 111 */ "Tanya: \"that's all you got?\"",
    /* 112 */ "Tanya: \"what's up?\"",
    /* 113 */ "Tanya: \"yeah?\"",
    /* 114 */ "Tanya: \"yes sir\"",
    /* 115 */ "Tesla coil charging up",
    /* 116 */ "Tesla coil firing",
    /* 117 */ "Thief: \"affirmative\"",
    /* 118 */ "Thief: \"moving out\"",
    /* 119 */ "Thief: \"ok\"",
    /* 120 */ "Thief: \"what?\"",
    /* 121 */ "Thief: \"yeah?\"",
    /* 122 */ "The parabomb being dropped",
    /* 123 */ "Torpedo being launched",
    /* 124 */ "Turret gun",
    /* 125 */ "Very short beep",
    /* 126 */ "Ant biting sound",
};
// Texts repeat, so a description cannot be turned back into one code: 6 to 10 all read "An
// explosion" and 14 to 19 all read "Bleep sound". Keep the code as the identity of a sound and use
// the text only to show it.
static_assert(std::size(kSoundDescriptionTexts) == 127);

// WeaponAnimTable: codes 0..3.
constexpr std::string_view kWeaponAnimTexts[] = {
    "None", "GUNFIRE", "MINIGUN", "SAMFIRE",
};
static_assert(std::size(kWeaponAnimTexts) == 4);

// WarheadDescriptionTable: codes 1..8.
constexpr std::string_view kWarheadDescriptionTexts[] = {
    /*   1 */ "General multiple arms small fire",
    /*   2 */ "High explosive",
    /*   3 */ "Armor piercing",
    /*   4 */ "Napalm / fire in general",
    /*   5 */ "Anti-infantry rifle bullet",
    /*   6 */ "Special case damage effect",
    /*   7 */ "Special case damage effect - infantry only",
    /*   8 */ "Nuclear Warhead",
};
// Has no "None" entry; the valid codes are 1 to 8, and 8 is index 7.
static_assert(std::size(kWarheadDescriptionTexts) == 8);

// InfantryDeathAnimTable: codes 0..5.
constexpr std::string_view kInfantryDeathAnimTexts[] = {
    /*   0 */ "Instant Death",
    /*   1 */ "Twirling death",
    /*   2 */ "Explodes",
    /*   3 */ "Flying Death",
    /*   4 */ "Burning",
    /*   5 */ "Electro",
};
// Code 0 is a real value here, "Instant Death", and not a "None" as in several other tables that
// start at 0. A zeroed field therefore reads as a valid choice.
static_assert(std::size(kInfantryDeathAnimTexts) == 6);

// ExplosionAnimTable: codes 0..6.
constexpr std::string_view kExplosionAnimTexts[] = {
    "None", "Piff", "Piffs", "Fire", "Frags", "Pops", "Nuke",
};
static_assert(std::size(kExplosionAnimTexts) == 7);

// ProjectileDescriptionTable: codes 1..18.
constexpr std::string_view kProjectileDescriptionTexts[] = {
    /*   1 */ "Invisible Flight to target",
    /*   2 */ "Special attack for Dog",
    /*   3 */ "Straight high speed ballistic shot",
    /*   4 */ "Anti aircraft artillery",
    /*   5 */ "Torpedo",
    /*   6 */ "Rocket over ground (Frog)",
    /*   7 */ "Small Homing Missle (HeatSeeker)",
    /*   8 */ "Small Missle (Laser guided)",
    /*   9 */ "Anti aircraft missile",
    /*  10 */ "Lobbed, tumbling grenade",
    /*  11 */ "Depth charge",
    /*  12 */ "Bomblet (dropped by plane)",
    /*  13 */ "Arcing, ballistic projectile",
    /*  14 */ "Parachute Bomb",
    /*  15 */ "GPS Satellite",
    /*  16 */ "Nuke flying up",
    /*  17 */ "Nuke flying down",
    /*  18 */ "Fireball",
};
// Descriptions and images are separate numberings of different length, 18 against 12: code 5 is
// "Torpedo" here but "DRAGON" in the image table below.
static_assert(std::size(kProjectileDescriptionTexts) == 18);

// ProjectileImageTable: codes 0..11.
constexpr std::string_view kProjectileImageTexts[] = {
    "None", "DOGBULLT", "120MM", "MISSILE", "V2", "DRAGON", "BOMB", "BOMBLET", "SPUTNIK", "ATOMICUP", "ATOMICDN", "FB1",
};
static_assert(std::size(kProjectileImageTexts) == 12);

// CountryNameTable: codes 1..8.
constexpr std::string_view kCountryNameTexts[] = {
    "England", "Germany", "France", "Ukraine", "USSR", "Greece", "Turkey", "Spain",
};
// clang-format on
static_assert(std::size(kCountryNameTexts) == 8);

} // namespace

// The first argument is the code of the first text and has to agree with the range noted at the
// array; the assertions check only the number of texts. With constinit the table must be built at
// compile time, so start-up code in other sources can use it without depending on initialisation
// order. A const object at namespace scope is local to its source unless an extern declaration
// comes first, so a new table needs one as well.
constinit const NameTable SideNameTable{0, kSideNameTexts};
constinit const NameTable YesNoTable{0, kYesNoTexts};
// With 0 instead of 1 this would still compile, but code 1 would then read "Normal" instead of
// "Easy" and code 3 would have no text.
constinit const NameTable DifficultyNameTable{1, kDifficultyNameTexts};
constinit const NameTable ArmourNameTable{0, kArmourNameTexts};
constinit const NameTable CrateUnitTable{0, kCrateUnitTexts};
constinit const NameTable PowerupNameTable{1, kPowerupNameTexts};
constinit const NameTable PowerupImageTable{0, kPowerupImageTexts};
constinit const NameTable StructureNameTable{0, kStructureNameTexts};
// Starting at 1 keeps vehicles in line with the crate units, where Random takes code 0: Harvester
// is 9 in both.
constinit const NameTable VehicleNameTable{1, kVehicleNameTexts};
// Starts at 1 like the numbers SetInfantryDefaults accepts, so one number serves both the name and
// the defaults.
constinit const NameTable InfantryNameTable{1, kInfantryNameTexts};
constinit const NameTable LandTypeNameTable{1, kLandTypeNameTexts};
// Starts at 0 because 0 is a stored value: the Engineer and the Spy have it as their primary
// weapon, and it has to read "None".
constinit const NameTable WeaponNameTable{0, kWeaponNameTexts};
constinit const NameTable SoundDescriptionTable{0, kSoundDescriptionTexts};
constinit const NameTable WeaponAnimTable{0, kWeaponAnimTexts};
constinit const NameTable WarheadDescriptionTable{1, kWarheadDescriptionTexts};
constinit const NameTable InfantryDeathAnimTable{0, kInfantryDeathAnimTexts};
constinit const NameTable ExplosionAnimTable{0, kExplosionAnimTexts};
constinit const NameTable ProjectileDescriptionTable{1, kProjectileDescriptionTexts};
constinit const NameTable ProjectileImageTable{0, kProjectileImageTexts};
// Codes run from 1 for England to 8 for Spain, so a zeroed country field has no text.
constinit const NameTable CountryNameTable{1, kCountryNameTexts};

} // namespace kestrune
