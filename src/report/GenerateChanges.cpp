/*
 * Compares two settings records field by field and writes the differences into a change grid under
 * category headings. GenerateChanges walks ReportCategoryOrder, adds a heading for each category,
 * lets CompareCategory pick the comparer, and drops the heading again when no row came after it.
 * The comparers hold no logic of their own: each pairs a constexpr row table with the matching
 * parts of the old and the new record and hands them to the shared row writers. The grid carries
 * the state from step to step, and its change row count, cleared at the start, tells whether
 * anything was found.
 */
#include "report/GenerateChanges.h"

#include <iterator>

#include "common/MessageSink.h"
#include "report/FieldComparison.h"
#include "settings/NameTables.h"
#include "settings/SettingsRecord.h"

namespace kestrune {

namespace {

using namespace comparison;

// The comparer tables, in the order their rows are written.

// clang-format off
using Crate = CrateSettingsRecord;
// Each entry pairs a label with the member it reads and the kind of its value. The label is free
// text, while the member is named at compile time, so renaming a member in the record stops the
// build here instead of giving a wrong row. The silver, wood and water crate contents are numbers
// shown through PowerupNameTable, the table that also names the elements in ComparePowerups, so
// both categories use the same words.
constexpr Row<Crate> CrateRows[] = {
    {"Crate Minimum ", Field<&Crate::CrateMinimum>, Integer},
    {"Crate Maximum ", Field<&Crate::CrateMaximum>, Integer},
    {"Crate Effect Radius ", Field<&Crate::CrateEffectRadius>, Real},
    {"Crate Regen Period ", Field<&Crate::CrateRegenPeriod>, Real},
    {"Unit Crate Type ", Field<&Crate::UnitCrateType>, Named(CrateUnitTable)},
    {"Water Crate Chance ", Field<&Crate::WaterCrateChance>, Integer},
    {"Solo Crate Money ", Field<&Crate::SoloCrateMoney>, Integer},
    {"Silver Crate ", Field<&Crate::SilverCrate>, Named(PowerupNameTable)},
    {"Wood Crate ", Field<&Crate::WoodCrate>, Named(PowerupNameTable)},
    {"Water Crate ", Field<&Crate::WaterCrate>, Named(PowerupNameTable)},
};

using SpecialWeapons = SpecialWeaponsRecord;
// The tech levels in this block are ordinary integer fields. That differs from infantry,
// structures and vehicles, whose tech levels lie outside their own records and are passed to
// CompareUnits separately.
constexpr Row<SpecialWeapons> SpecialWeaponRows[] = {
    {"Chronoshift Duration ", Field<&SpecialWeapons::ChronoshiftDuration>, Real},
    {"Chronoshift Kill Cargo ", Field<&SpecialWeapons::ChronoshiftKillCargo>, YesNo},
    {"Chronoshift Tech Level ", Field<&SpecialWeapons::ChronoshiftTechLevel>, Integer},
    {"GPS Tech Level ", Field<&SpecialWeapons::GPSTechLevel>, Integer},
    {"Gap Radius ", Field<&SpecialWeapons::GapRadius>, Real},
    {"Gap Regenegration Interval ", Field<&SpecialWeapons::GapRegenerationInterval>, Real},
    {"Iron Curtain Duration ", Field<&SpecialWeapons::IronCurtainDuration>, Real},
    {"Paratrooper Tech Level ", Field<&SpecialWeapons::ParatrooperTechLevel>, Integer},
    {"Parabomb Tech Level ", Field<&SpecialWeapons::ParabombTechLevel>, Integer},
    {"Radar Jammer Radius ", Field<&SpecialWeapons::RadarJammerRadius>, Real},
    {"Spy Plane Tech Level ", Field<&SpecialWeapons::SpyPlaneTechLevel>, Integer},
    {"Badger Bomber Count ", Field<&SpecialWeapons::BadgerBomberCount>, Integer},
};

using ChronoEffects = ChronoSideEffectsRecord;
// All entries are whole numbers, the chances as well as the damages, so none of them goes through
// the real-number kind.
constexpr Row<ChronoEffects> ChronoSideEffectRows[] = {
    {"Quake Chance ", Field<&ChronoEffects::QuakeChance>, Integer},
    {"Quake Damage ", Field<&ChronoEffects::QuakeDamage>, Integer},
    {"Vortex Chance ", Field<&ChronoEffects::VortexChance>, Integer},
    {"Vortex Damage ", Field<&ChronoEffects::VortexDamage>, Integer},
    {"Vortex Range ", Field<&ChronoEffects::VortexRange>, Integer},
    {"Vortex Speed ", Field<&ChronoEffects::VortexSpeed>, Integer},
};

using Repair = RepairSettingsRecord;
// The two rates are real numbers, while percentages and steps are integers. The kind has to follow
// the value held in the record, not the sound of the label.
constexpr Row<Repair> RepairRows[] = {
    {"Refund Percenatage ", Field<&Repair::RefundPercentage>, Integer},
    {"Reload Rate ", Field<&Repair::ReloadRate>, Real},
    {"Repair Percenatage ", Field<&Repair::RepairPercentage>, Integer},
    {"Repair Rate ", Field<&Repair::RepairRate>, Real},
    {"Repair Step ", Field<&Repair::RepairStep>, Integer},
    {"Unit Repair Percent ", Field<&Repair::UnitRepairPercent>, Integer},
    {"Unit Repair Step ", Field<&Repair::UnitRepairStep>, Integer},
};

using Combat = CombatSettingsRecord;
// Apart from the first and the last entry the labels run alphabetically. Sorting the table fully
// would move Turbo Boost and Incoming to other places in the written report, so a new entry should
// be placed with the output in mind.
constexpr Row<Combat> CombatRows[] = {
    {"Turbo Boost ", Field<&Combat::TurboBoost>, Real},
    {"Anti-Personnel Mine Damage ", Field<&Combat::AntiPersonnelMineDamage>, Integer},
    {"Anti-Vehicle Mine Damage ", Field<&Combat::AntiVehicleMineDamage>, Integer},
    {"Atom Bomb Damage ", Field<&Combat::AtomBombDamage>, Integer},
    {"Ballistic Scatter ", Field<&Combat::BallisticScatter>, Real},
    {"Bridge Strength ", Field<&Combat::BridgeStrength>, Integer},
    {"C4 Delay ", Field<&Combat::C4Delay>, Real},
    {"Crush Radius ", Field<&Combat::CrushRadius>, Real},
    {"Explosion Spread ", Field<&Combat::ExplosionSpread>, Real},
    {"Fire Supress ", Field<&Combat::FireSuppress>, YesNo},
    {"Homing Scatter ", Field<&Combat::HomingScatter>, Real},
    {"Maximum Damage ", Field<&Combat::MaximumDamage>, Integer},
    {"Minimum Damage ", Field<&Combat::MinimumDamage>, Integer},
    {"Ore Explosive ", Field<&Combat::OreExplosive>, YesNo},
    {"Player Auto Crush ", Field<&Combat::PlayerAutoCrush>, YesNo},
    {"Player Return Fire ", Field<&Combat::PlayerReturnFire>, YesNo},
    {"Player Scatter ", Field<&Combat::PlayerScatter>, YesNo},
    {"Prone Damage ", Field<&Combat::ProneDamage>, Integer},
    {"Tree Targeting ", Field<&Combat::TreeTargeting>, YesNo},
    {"Incoming ", Field<&Combat::Incoming>, Integer},
};

using Income = IncomeSettingsRecord;
// Similar labels do not imply the same kind: Growth Rate is an integer here, while Ore Truck Rate
// and Survivor Rate are real. The label for Ore Grows occurs again in MultiplayerRows, and only
// the category heading above the rows tells the two apart.
constexpr Row<Income> IncomeRows[] = {
    {"Bail Count ", Field<&Income::BailCount>, Integer},
    {"Build Speed ", Field<&Income::BuildSpeed>, Real},
    {"Build Up Time ", Field<&Income::BuildUpTime>, Real},
    {"Gem Value ", Field<&Income::GemValue>, Integer},
    {"Gold (Ore) Value ", Field<&Income::GoldOreValue>, Integer},
    {"Growth Rate ", Field<&Income::GrowthRate>, Integer},
    {"Ore Grows ", Field<&Income::OreGrows>, YesNo},
    {"Ore Spreads ", Field<&Income::OreSpreads>, YesNo},
    {"Ore Truck Rate ", Field<&Income::OreTruckRate>, Real},
    {"Separate Aircraft ", Field<&Income::SeparateAircraft>, YesNo},
    {"Survivor Rate ", Field<&Income::SurvivorRate>, Real},
};

using AudioVisual = AudioVisualSettingsRecord;
// The delays differ in kind: the message and savour delays are real, but SpeakDelay is an integer.
// The two condition thresholds are integers as well.
constexpr Row<AudioVisual> AudioVisualRows[] = {
    {"Ally Reveal ", Field<&AudioVisual::AllyReveal>, YesNo},
    {"Condition Red ", Field<&AudioVisual::ConditionRed>, Integer},
    {"Condition Yellow ", Field<&AudioVisual::ConditionYellow>, Integer},
    {"Drop Zone Radius ", Field<&AudioVisual::DropZoneRadius>, Integer},
    {"Show Enemy Health ", Field<&AudioVisual::ShowEnemyHealth>, YesNo},
    {"Gravity ", Field<&AudioVisual::Gravity>, Integer},
    {"Idle Action Frequency ", Field<&AudioVisual::IdleActionFrequency>, Real},
    {"Message Delay ", Field<&AudioVisual::MessageDelay>, Real},
    {"Movie Time ", Field<&AudioVisual::MovieTime>, Real},
    {"Named Civilians ", Field<&AudioVisual::NamedCivilians>, YesNo},
    {"Savour Delay ", Field<&AudioVisual::SavourDelay>, Real},
    {"Shroud Rate ", Field<&AudioVisual::ShroudRate>, Real},
    {"SpeakDelay ", Field<&AudioVisual::SpeakDelay>, Integer},
    {"Timer Warning ", Field<&AudioVisual::TimerWarning>, Real},
    {"Flash Low Power ", Field<&AudioVisual::FlashLowPower>, YesNo},
};

using Computer = ComputerSettingsRecord;
// DamageDelay is the one delay in this block that is an integer; the base defence, submerge,
// suspend and team delays are real.
constexpr Row<Computer> ComputerRows[] = {
    {"Curley Shuffle ", Field<&Computer::CurleyShuffle>, YesNo},
    {"Base Bias ", Field<&Computer::BaseBias>, Real},
    {"Base Defence Delay ", Field<&Computer::BaseDefenceDelay>, Real},
    {"Close Enough ", Field<&Computer::CloseEnough>, Real},
    {"Damage Delay ", Field<&Computer::DamageDelay>, Integer},
    {"Game Speed Bias ", Field<&Computer::GameSpeedBias>, Real},
    {"Landing Zone Scan Radius ", Field<&Computer::LandingZoneScanRadius>, Integer},
    {"Mine Aware ", Field<&Computer::MineAware>, YesNo},
    {"Stray ", Field<&Computer::Stray>, Real},
    {"Submerge Delay ", Field<&Computer::SubmergeDelay>, Real},
    {"Suspend Delay ", Field<&Computer::SuspendDelay>, Real},
    {"Suspend Priority ", Field<&Computer::SuspendPriority>, Integer},
    {"Team Delay ", Field<&Computer::TeamDelay>, Real},
};

using Misc = MiscSettingsRecord;
// With so few entries this category is often a good test of the heading rule: if neither flag
// gives a row, GenerateChanges removes the heading and the category leaves no trace in the grid.
constexpr Row<Misc> MiscRows[] = {
    {"Fine Difficulty Control ", Field<&Misc::FineDifficultyControl>, YesNo},
    {"MCV Undeploy ", Field<&Misc::MCVUndeploy>, YesNo},
};

using Recharge = RechargeTimesRecord;
// The labels name just the weapon. That the number is a recharge time follows from the category
// heading, so these rows make little sense if they are written without it.
constexpr Row<Recharge> RechargeRows[] = {
    {"Chronoshift ", Field<&Recharge::Chronoshift>, Real},
    {"GPS ", Field<&Recharge::GPS>, Real},
    {"Iron Curtain ", Field<&Recharge::IronCurtain>, Real},
    {"Atom Bomb ", Field<&Recharge::AtomBomb>, Real},
    {"Para Bomb ", Field<&Recharge::ParaBomb>, Real},
    {"Para Trooper ", Field<&Recharge::ParaTrooper>, Real},
    {"Saboteur ", Field<&Recharge::Saboteur>, Real},
    {"Sonar Pulse ", Field<&Recharge::SonarPulse>, Real},
    {"Spy Plane ", Field<&Recharge::SpyPlane>, Real},
};

using AI = AISettingsRecord;
// Each ratio stands directly above the limit for the same kind of building, and a new pair should
// keep to that so the report stays readable. The entries are real numbers up to Infantry Reserve;
// the credit reserve is an integer and the last two are yes/no flags.
constexpr Row<AI> AIRows[] = {
    {"Attack Interval ", Field<&AI::AttackInterval>, Real},
    {"Attack Delay ", Field<&AI::AttackDelay>, Real},
    {"Patrol Scan ", Field<&AI::PatrolScan>, Real},
    {"Path Delay ", Field<&AI::PathDelay>, Real},
    {"Ore Near Scan ", Field<&AI::OreNearScan>, Real},
    {"Ore Far Scan ", Field<&AI::OreFarScan>, Real},
    {"Auto Create Time ", Field<&AI::AutoCreateTime>, Real},
    {"Infantry Base Multiplyer ", Field<&AI::InfantryBaseMultiplier>, Real},
    {"Power Surplus ", Field<&AI::PowerSurplus>, Real},
    {"Base Add Size ", Field<&AI::BaseAddSize>, Real},
    {"Refinery Ratio ", Field<&AI::RefineryRatio>, Real},
    {"Refinery Limit ", Field<&AI::RefineryLimit>, Real},
    {"Barracks Ratio ", Field<&AI::BarracksRatio>, Real},
    {"Barracks Limit ", Field<&AI::BarracksLimit>, Real},
    {"War Factory Ratio ", Field<&AI::WarFactoryRatio>, Real},
    {"War Factory Limit ", Field<&AI::WarFactoryLimit>, Real},
    {"Defense Ratio ", Field<&AI::DefenseRatio>, Real},
    {"Defense Limit ", Field<&AI::DefenseLimit>, Real},
    {"AA Ratio ", Field<&AI::AARatio>, Real},
    {"AA Limit ", Field<&AI::AALimit>, Real},
    {"Tesla Ratio ", Field<&AI::TeslaRatio>, Real},
    {"Tesla Limit ", Field<&AI::TeslaLimit>, Real},
    {"Helipad Ratio ", Field<&AI::HelipadRatio>, Real},
    {"Helipad Limit ", Field<&AI::HelipadLimit>, Real},
    {"Airstrip Ratio ", Field<&AI::AirstripRatio>, Real},
    {"Airstrip Limit ", Field<&AI::AirstripLimit>, Real},
    {"Power Emergency Percentage ", Field<&AI::PowerEmergencyPercentage>, Real},
    {"Infantry Reserve ", Field<&AI::InfantryReserve>, Real},
    {"Credit Reserve ", Field<&AI::CreditReserve>, Integer},
    {"Comp Easy Bonus ", Field<&AI::CompEasyBonus>, YesNo},
    {"Pananoid ", Field<&AI::Paranoid>, YesNo},
};

using IQ = IQSettingsRecord;
// Every entry is an integer, even where the label reads like a switch. Content Scan, for example,
// is a number here but a yes/no flag in DifficultyRows, so entries cannot be copied between the
// two tables without changing the kind.
constexpr Row<IQ> IQRows[] = {
    {"Number of IQ Levels ", Field<&IQ::NumberOfIQLevels>, Integer},
    {"Super Weapons ", Field<&IQ::SuperWeapons>, Integer},
    {"Production ", Field<&IQ::Production>, Integer},
    {"Guard Area ", Field<&IQ::GuardArea>, Integer},
    {"Repair Sell ", Field<&IQ::RepairSell>, Integer},
    {"Auto Crush ", Field<&IQ::AutoCrush>, Integer},
    {"Scatter ", Field<&IQ::Scatter>, Integer},
    {"Content Scan ", Field<&IQ::ContentScan>, Integer},
    {"Aircraft ", Field<&IQ::Aircraft>, Integer},
    {"Harvester ", Field<&IQ::Harvester>, Integer},
    {"Sell Back ", Field<&IQ::SellBack>, Integer},
};

using Difficulty = DifficultyRecord;
// One table serves all difficulty elements, since CompareDifficulty applies it to each old and new
// pair. Cost is a real number here and in CountryRows, whereas the Cost of infantry, structures
// and vehicles is an integer.
constexpr Row<Difficulty> DifficultyRows[] = {
    {"Fire Power ", Field<&Difficulty::FirePower>, Real},
    {"Ground Speed ", Field<&Difficulty::GroundSpeed>, Real},
    {"Air Speed ", Field<&Difficulty::AirSpeed>, Real},
    {"Build Time Speed ", Field<&Difficulty::BuildTimeSpeed>, Real},
    {"Armour ", Field<&Difficulty::Armour>, Real},
    {"Rate of Fire ", Field<&Difficulty::RateOfFire>, Real},
    {"Cost ", Field<&Difficulty::Cost>, Real},
    {"Repair Delay ", Field<&Difficulty::RepairDelay>, Real},
    {"Build Delay ", Field<&Difficulty::BuildDelay>, Real},
    {"Build Slow Down ", Field<&Difficulty::BuildSlowDown>, YesNo},
    {"Destroy Walls ", Field<&Difficulty::DestroyWalls>, YesNo},
    {"Content Scan ", Field<&Difficulty::ContentScan>, YesNo},
};

using Multiplayer = MultiplayerSettingsRecord;
// Only the two money bounds are numbers. The rest, including AI Players, are flags, so that row
// answers yes or no and gives no player count.
constexpr Row<Multiplayer> MultiplayerRows[] = {
    {"Minimum Money ", Field<&Multiplayer::MinimumMoney>, Integer},
    {"Maximum Money ", Field<&Multiplayer::MaximumMoney>, Integer},
    {"Shadow Grow ", Field<&Multiplayer::ShadowGrow>, YesNo},
    {"Bases ", Field<&Multiplayer::Bases>, YesNo},
    {"Ore Grows ", Field<&Multiplayer::OreGrows>, YesNo},
    {"Crates ", Field<&Multiplayer::Crates>, YesNo},
    {"AI Players ", Field<&Multiplayer::AIPlayers>, YesNo},
    {"CaptureTheFlag ", Field<&Multiplayer::CaptureTheFlag>, YesNo},
};

using Country = CountryRecord;
// The labels repeat the first seven of DifficultyRows in the same order. The tables still stay
// separate, because every entry names a member of its own record type; a label changed in one
// should normally be changed in the other too.
constexpr Row<Country> CountryRows[] = {
    {"Fire Power ", Field<&Country::FirePower>, Real},
    {"Ground Speed ", Field<&Country::GroundSpeed>, Real},
    {"Air Speed ", Field<&Country::AirSpeed>, Real},
    {"Build Time Speed ", Field<&Country::BuildTimeSpeed>, Real},
    {"Armour ", Field<&Country::Armour>, Real},
    {"Rate of Fire ", Field<&Country::RateOfFire>, Real},
    {"Cost ", Field<&Country::Cost>, Real},
};

using Infantry = InfantryRecord;
// A secondary weapon may be absent, so it uses NamedOrNone, while the prerequisite and the primary
// weapon use Named. The image has a kind of its own, InfantryImage, where structures and vehicles
// look their image up in their ordinary name table.
constexpr Row<Infantry> InfantryRows[] = {
    {"Prerequisite ", Field<&Infantry::Prerequisite>, Named(StructureNameTable)},
    {"Primary Weapon ", Field<&Infantry::PrimaryWeapon>, Named(WeaponNameTable)},
    {"Secondary Weapon ", Field<&Infantry::SecondaryWeapon>, NamedOrNone(WeaponNameTable)},
    {"Strength ", Field<&Infantry::Strength>, Integer},
    {"Armour Type ", Field<&Infantry::ArmourType>, Named(ArmourNameTable)},
    {"Sight ", Field<&Infantry::Sight>, Integer},
    {"Speed ", Field<&Infantry::Speed>, Integer},
    {"Owner(s) ", Field<&Infantry::Owners>, Named(SideNameTable)},
    {"Cost ", Field<&Infantry::Cost>, Integer},
    {"Is Canine ", Field<&Infantry::IsCanine>, YesNo},
    {"Points ", Field<&Infantry::Points>, Integer},
    {"Explodes ", Field<&Infantry::Explodes>, YesNo},
    {"Double Owned ", Field<&Infantry::DoubleOwned>, YesNo},
    {"Infiltrates ", Field<&Infantry::Infiltrates>, YesNo},
    {"Ammo ", Field<&Infantry::Ammo>, Integer},
    {"FraidyCat ", Field<&Infantry::FraidyCat>, YesNo},
    {"Image ", Field<&Infantry::Image>, InfantryImage},
    {"Self Healing ", Field<&Infantry::SelfHealing>, YesNo},
    {"Crushable ", Field<&Infantry::Crushable>, YesNo},
    {"Uses C4 ", Field<&Infantry::UsesC4>, YesNo},
};

using Structure = StructureRecord;
// The second prerequisite and the secondary weapon are the optional fields and use NamedOrNone.
// Prerequisites and the image are both looked up in StructureNameTable, so a structure that
// borrows the look of another is reported with that other structure's name.
constexpr Row<Structure> StructureRows[] = {
    {"Prerequisite 1 ", Field<&Structure::Prerequisite1>, Named(StructureNameTable)},
    {"Prerequisite 2 ", Field<&Structure::Prerequisite2>, NamedOrNone(StructureNameTable)},
    {"Primary Weapon ", Field<&Structure::PrimaryWeapon>, Named(WeaponNameTable)},
    {"Secondary Weapon ", Field<&Structure::SecondaryWeapon>, NamedOrNone(WeaponNameTable)},
    {"Strength ", Field<&Structure::Strength>, Integer},
    {"Armour Type ", Field<&Structure::ArmourType>, Named(ArmourNameTable)},
    {"Sight ", Field<&Structure::Sight>, Integer},
    {"Owner(s) ", Field<&Structure::Owners>, Named(SideNameTable)},
    {"Cost ", Field<&Structure::Cost>, Integer},
    {"Points ", Field<&Structure::Points>, Integer},
    {"Explodes ", Field<&Structure::Explodes>, YesNo},
    {"Ammo ", Field<&Structure::Ammo>, Integer},
    {"Image ", Field<&Structure::Image>, Named(StructureNameTable)},
    {"Requires Power ", Field<&Structure::RequiresPower>, YesNo},
    {"Power ", Field<&Structure::Power>, Integer},
    {"Capturable ", Field<&Structure::Capturable>, YesNo},
    {"Crewed ", Field<&Structure::Crewed>, YesNo},
    {"Bib Attached ", Field<&Structure::BibAttached>, YesNo},
    {"Base Normal ", Field<&Structure::BaseNormal>, YesNo},
    {"Adjacent ", Field<&Structure::Adjacent>, Integer},
    {"Waterbound ", Field<&Structure::Waterbound>, YesNo},
    {"Sensors ", Field<&Structure::Sensors>, YesNo},
    {"Repairable ", Field<&Structure::Repairable>, YesNo},
    {"Unsellable ", Field<&Structure::Unsellable>, YesNo},
    {"Invisible ", Field<&Structure::Invisible>, YesNo},
    {"Storage ", Field<&Structure::Storage>, Integer},
};

using Vehicle = VehicleRecord;
// Two name tables must be kept apart here: the prerequisites of a vehicle are structures, but its
// image is a vehicle. Looking the image number up in StructureNameTable would show a building's
// name for it. As with structures, the second prerequisite and the secondary weapon may be none.
constexpr Row<Vehicle> VehicleRows[] = {
    {"Prerequisite 1 ", Field<&Vehicle::Prerequisite1>, Named(StructureNameTable)},
    {"Prerequisite 2 ", Field<&Vehicle::Prerequisite2>, NamedOrNone(StructureNameTable)},
    {"Primary Weapon ", Field<&Vehicle::PrimaryWeapon>, Named(WeaponNameTable)},
    {"Secondary Weapon ", Field<&Vehicle::SecondaryWeapon>, NamedOrNone(WeaponNameTable)},
    {"Strength ", Field<&Vehicle::Strength>, Integer},
    {"Armour Type ", Field<&Vehicle::ArmourType>, Named(ArmourNameTable)},
    {"Sight ", Field<&Vehicle::Sight>, Integer},
    {"Owner(s) ", Field<&Vehicle::Owners>, Named(SideNameTable)},
    {"Cost ", Field<&Vehicle::Cost>, Integer},
    {"Speed ", Field<&Vehicle::Speed>, Integer},
    {"Points ", Field<&Vehicle::Points>, Integer},
    {"Explodes ", Field<&Vehicle::Explodes>, YesNo},
    {"Ammo ", Field<&Vehicle::Ammo>, Integer},
    {"Image ", Field<&Vehicle::Image>, Named(VehicleNameTable)},
    {"Self Healing ", Field<&Vehicle::SelfHealing>, YesNo},
    {"Crewed ", Field<&Vehicle::Crewed>, YesNo},
    {"Sensors ", Field<&Vehicle::Sensors>, YesNo},
    {"Passengers ", Field<&Vehicle::Passengers>, Integer},
    {"Cloakable ", Field<&Vehicle::Cloakable>, YesNo},
    {"No Moving Fire ", Field<&Vehicle::NoMovingFire>, YesNo},
    {"Tracked ", Field<&Vehicle::Tracked>, YesNo},
};

using Weapon = WeaponRecord;
// Projectile and warhead are shown through the description tables that CompareProjectiles and
// CompareWarheads use for their elements, so a weapon row and the category it points to agree on
// the name. Rate of Fire is an integer here, unlike the real-valued field with the same label in
// DifficultyRows and CountryRows.
constexpr Row<Weapon> WeaponRows[] = {
    {"Animation ", Field<&Weapon::Animation>, Named(WeaponAnimTable)},
    {"Burst ", Field<&Weapon::Burst>, Real},
    {"Camera ", Field<&Weapon::Camera>, YesNo},
    {"Charges ", Field<&Weapon::Charges>, YesNo},
    {"Damage ", Field<&Weapon::Damage>, Integer},
    {"Projectile ", Field<&Weapon::Projectile>, Named(ProjectileDescriptionTable)},
    {"Rate of Fire ", Field<&Weapon::RateOfFire>, Integer},
    {"Range ", Field<&Weapon::Range>, Real},
    {"Report ", Field<&Weapon::Report>, Named(SoundDescriptionTable)},
    {"Speed ", Field<&Weapon::Speed>, Integer},
    {"Warhead ", Field<&Weapon::Warhead>, Named(WarheadDescriptionTable)},
    {"Supress ", Field<&Weapon::Suppress>, YesNo},
    {"TurboBoost ", Field<&Weapon::TurboBoost>, YesNo},
};

using Projectile = ProjectileRecord;
// Most entries are flags. The exceptions are the arming delay, the frame count and the rate of
// turn, which are integers, and the image, which has its own ProjectileImageTable; the description
// table names projectiles, not their pictures.
constexpr Row<Projectile> ProjectileRows[] = {
    {"Anti Air ", Field<&Projectile::AntiAir>, YesNo},
    {"Anti Ground ", Field<&Projectile::AntiGround>, YesNo},
    {"Anti Sub ", Field<&Projectile::AntiSub>, YesNo},
    {"Animates ", Field<&Projectile::Animates>, YesNo},
    {"Arcing ", Field<&Projectile::Arcing>, YesNo},
    {"Arming Delay ", Field<&Projectile::ArmingDelay>, Integer},
    {"Degenerates ", Field<&Projectile::Degenerates>, YesNo},
    {"Dropping ", Field<&Projectile::Dropping>, YesNo},
    {"Frames ", Field<&Projectile::Frames>, Integer},
    {"Gigundo ", Field<&Projectile::Gigundo>, YesNo},
    {"High ", Field<&Projectile::High>, YesNo},
    {"Image ", Field<&Projectile::Image>, Named(ProjectileImageTable)},
    {"Inaccurate ", Field<&Projectile::Inaccurate>, YesNo},
    {"Inviso ", Field<&Projectile::Inviso>, YesNo},
    {"Parachuted ", Field<&Projectile::Parachuted>, YesNo},
    {"Proximity ", Field<&Projectile::Proximity>, YesNo},
    {"Rate Of Turn ", Field<&Projectile::RateOfTurn>, Integer},
    {"Ranged ", Field<&Projectile::Ranged>, YesNo},
    {"Rotates ", Field<&Projectile::Rotates>, YesNo},
    {"Shadow ", Field<&Projectile::Shadow>, YesNo},
    {"Translucent ", Field<&Projectile::Translucent>, YesNo},
    {"Underwater ", Field<&Projectile::Underwater>, YesNo},
};
// clang-format on

using Warhead = WarheadRecord;
// The five Versus rows read single elements of one array, so the index in Element and the armour
// in the label must stay in step: index 2 belongs to Light, index 3 to Heavy. The labels are
// written out by hand, which means that a change in the order or the wording of ArmourNameTable
// has to be repeated here.
constexpr Row<Warhead> WarheadRows[] = {
    {"Spread ", Field<&Warhead::Spread>, Real},
    {"Damages Walls ", Field<&Warhead::DamagesWalls>, YesNo},
    {"Damages Wood ", Field<&Warhead::DamagesWood>, YesNo},
    {"Damages Ore ", Field<&Warhead::DamagesOre>, YesNo},
    // "Versus " + ArmourNameTable entry k + " ", k = 0..4
    {"Versus None ", Element<&Warhead::Versus, 0>, Real},
    {"Versus Wood ", Element<&Warhead::Versus, 1>, Real},
    {"Versus Light ", Element<&Warhead::Versus, 2>, Real},
    {"Versus Heavy ", Element<&Warhead::Versus, 3>, Real},
    {"Versus Concrete ", Element<&Warhead::Versus, 4>, Real},
    {"Explosion Anim ", Field<&Warhead::ExplosionAnim>, Named(ExplosionAnimTable)},
    {"Infantry Death Anim ", Field<&Warhead::InfantryDeathAnim>, Named(InfantryDeathAnimTable)},
};

using LandType = LandTypeRecord;
// The percent sign is part of the label and the kind is a plain integer, so the sign belongs to
// the setting column and not to the value.
constexpr Row<LandType> LandTypeRows[] = {
    {"Foot % ", Field<&LandType::FootPercent>, Integer},
    {"Tracked % ", Field<&LandType::TrackedPercent>, Integer},
    {"Wheel % ", Field<&LandType::WheelPercent>, Integer},
    {"Float % ", Field<&LandType::FloatPercent>, Integer},
    {"Can Build on Land? ", Field<&LandType::CanBuildOnLand>, YesNo},
};

// The value's label is the current description without its marker.
std::string_view DescriptionLabel(const PowerupRecord& current) noexcept {
    // The result is a view and owns no characters, so the record it was taken from must stay alive
    // and unchanged while the label is in use.
    const std::string_view description = current.Description.view();
    // An empty description is returned as it is, because substr(1) on an empty view throws, and an
    // exception leaving a noexcept function ends the program. A text of one character is fine and
    // gives an empty label; "*Money" gives "Money".
    return description.empty() ? description : description.substr(1);
}

using Powerup = PowerupRecord;
// The last entry has no fixed label: its text comes from DescriptionLabel, which takes it from the
// powerup record, since the meaning of PowerupValue differs from one powerup to the next. The
// empty braces only fill the place of the label.
constexpr Row<Powerup> PowerupRows[] = {
    {"Number of Shares ", Field<&Powerup::NumberOfShares>, Integer},
    {"Image ", Field<&Powerup::Image>, Named(PowerupImageTable)},
    {{}, Field<&Powerup::PowerupValue>, Real, &DescriptionLabel},
};

// ---------------------------------------------------------------------------
// The comparers

template <class Rec, std::size_t N>
void CompareBlock(const Row<Rec> (&rows)[N], const Rec& oldBlock, const Rec& newBlock, ChangeGrid& grid) {
    // Rec is deduced from the table and from both blocks, so a table handed over with the block of
    // another category does not compile. All the flat blocks share the ShowNumber choice for
    // values out of range, which is why the comparers below do not pass one.
    WriteRows<Rec>(rows, oldBlock, newBlock, grid, OutOfRange::ShowNumber);
}

// The comparers share one signature so that CompareCategory can call them alike. The old record
// always comes first and the new one second; both have the same type, so the compiler would not
// notice a swap, and the report would then show the old and new values in each other's place.
void CompareCrateSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(CrateRows, o.CrateSettings, n.CrateSettings, g);
}
void CompareSpecialWeapons(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(SpecialWeaponRows, o.SpecialWeapons, n.SpecialWeapons, g);
}
// The block is compared once as a whole, without element headings, because the record holds a
// single set of side effects.
void CompareChronoSideEffects(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(ChronoSideEffectRows, o.ChronoSideEffects, n.ChronoSideEffects, g);
}
void CompareRepairSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(RepairRows, o.RepairSettings, n.RepairSettings, g);
}
void CompareCombatSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(CombatRows, o.CombatSettings, n.CombatSettings, g);
}
void CompareIncomeSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(IncomeRows, o.IncomeSettings, n.IncomeSettings, g);
}
// To add a setting to a flat block like this one, an entry in its row table is enough; the
// comparer itself needs no change.
void CompareAudioVisualSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(AudioVisualRows, o.AudioVisualSettings, n.AudioVisualSettings, g);
}
void CompareComputerSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(ComputerRows, o.ComputerSettings, n.ComputerSettings, g);
}
void CompareMiscSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(MiscRows, o.MiscSettings, n.MiscSettings, g);
}
void CompareRechargeTimes(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(RechargeRows, o.RechargeTimes, n.RechargeTimes, g);
}
// These values apply to the computer players as a whole and come from one block, whereas the
// per-level values are handled by CompareDifficulty.
void CompareAISettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(AIRows, o.AISettings, n.AISettings, g);
}
void CompareIQSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(IQRows, o.IQSettings, n.IQSettings, g);
}
void CompareDifficulty(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // Inside the angle brackets Difficulty is the alias for the element type, while o.Difficulty
    // is the member holding the elements. The name table supplies a name for each element, so its
    // order must match the order of the elements in the record.
    CompareElements<Difficulty>(o.Difficulty, n.Difficulty, DifficultyRows, DifficultyNameTable, g);
}
void CompareMultiplayerSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(MultiplayerRows, o.MultiplayerSettings, n.MultiplayerSettings, g);
}
void CompareCountries(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // Works like CompareDifficulty, with the country names in place of the level names.
    // CountryNameTable must follow the element order of Countries, or values would appear under
    // the wrong country.
    CompareElements<Country>(o.Countries, n.Countries, CountryRows, CountryNameTable, g);
}
void CompareInfantry(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // The names and tech levels are members of the settings record beside the infantry records, so
    // they are passed in old and new pairs. Infantry uses DataError for values out of range, while
    // structures and vehicles use ShowNumber; keep that difference in mind when copying one of
    // these calls.
    CompareUnits<Infantry>(o.Infantry, n.Infantry, o.InfantryNames, n.InfantryNames, o.InfantryTechLevels,
                           n.InfantryTechLevels, InfantryRows, InfantryNameTable, OutOfRange::DataError, g);
}
void CompareStructures(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // StructureNameTable has two uses in this comparison: here it names the structures themselves,
    // and in StructureRows it names their prerequisites and image. Reordering it therefore affects
    // both.
    CompareUnits<Structure>(o.Structures, n.Structures, o.StructureNames, n.StructureNames, o.StructureTechLevels,
                            n.StructureTechLevels, StructureRows, StructureNameTable, OutOfRange::ShowNumber, g);
}
void CompareVehicles(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // The argument order is records, names, tech levels, each as old before new. Both members of a
    // pair have the same type, so a swapped pair would go unnoticed by the compiler.
    CompareUnits<Vehicle>(o.Vehicles, n.Vehicles, o.VehicleNames, n.VehicleNames, o.VehicleTechLevels,
                          n.VehicleTechLevels, VehicleRows, VehicleNameTable, OutOfRange::ShowNumber, g);
}
void CompareWeapons(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // Weapons have no separate names or tech levels in this call, so CompareElements is enough and
    // the fixed WeaponNameTable identifies them. The same table names the weapons in the infantry,
    // structure and vehicle rows.
    CompareElements<Weapon>(o.Weapons, n.Weapons, WeaponRows, WeaponNameTable, g);
}
void CompareProjectiles(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // The elements are named by ProjectileDescriptionTable, the table behind the Projectile row of
    // a weapon, so a reader can follow a weapon to its projectile by name.
    CompareElements<Projectile>(o.Projectiles, n.Projectiles, ProjectileRows, ProjectileDescriptionTable, g);
}
void CompareWarheads(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // The element names match the Warhead row of a weapon, as both come from
    // WarheadDescriptionTable.
    CompareElements<Warhead>(o.Warheads, n.Warheads, WarheadRows, WarheadDescriptionTable, g);
}
void CompareLandTypes(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // LandTypeNameTable is matched to LandTypes by position, as for the other element lists.
    CompareElements<LandType>(o.LandTypes, n.LandTypes, LandTypeRows, LandTypeNameTable, g);
}
void ComparePowerups(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // PowerupNameTable names the element, and DescriptionLabel then names its value from the
    // record, so two powerups can show different labels for the same member.
    CompareElements<Powerup>(o.CratePowerups, n.CratePowerups, PowerupRows, PowerupNameTable, g);
}

// The comparer of each category.
void CompareCategory(ReportCategory category, const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    // There is no default case, so compilers that check switches over enumerations can warn when a
    // new category has no comparer. Such a category would add no rows, and GenerateChanges would
    // simply drop its heading. The order of the cases has no effect on the report.
    switch (category) {
    case ReportCategory::CrateSettings:
        return CompareCrateSettings(o, n, g);
    case ReportCategory::SpecialWeapons:
        return CompareSpecialWeapons(o, n, g);
    case ReportCategory::ChronoShiftSideEffects:
        return CompareChronoSideEffects(o, n, g);
    case ReportCategory::RepairAndRefit:
        return CompareRepairSettings(o, n, g);
    case ReportCategory::CombatAndDamage:
        return CompareCombatSettings(o, n, g);
    case ReportCategory::IncomeAndProduction:
        return CompareIncomeSettings(o, n, g);
    case ReportCategory::AudioVisual:
        return CompareAudioVisualSettings(o, n, g);
    case ReportCategory::ComputerMovementAndControl:
        return CompareComputerSettings(o, n, g);
    case ReportCategory::Miscellaneous:
        return CompareMiscSettings(o, n, g);
    case ReportCategory::RechargeTimes:
        return CompareRechargeTimes(o, n, g);
    case ReportCategory::ArtificialIntelligence:
        return CompareAISettings(o, n, g);
    case ReportCategory::IQ:
        return CompareIQSettings(o, n, g);
    case ReportCategory::Difficulty:
        return CompareDifficulty(o, n, g);
    case ReportCategory::Multiplayer:
        return CompareMultiplayerSettings(o, n, g);
    case ReportCategory::Country:
        return CompareCountries(o, n, g);
    case ReportCategory::Infantry:
        return CompareInfantry(o, n, g);
    case ReportCategory::Structures:
        return CompareStructures(o, n, g);
    case ReportCategory::Vehicles:
        return CompareVehicles(o, n, g);
    case ReportCategory::Weapons:
        return CompareWeapons(o, n, g);
    case ReportCategory::Projectiles:
        return CompareProjectiles(o, n, g);
    case ReportCategory::Warheads:
        return CompareWarheads(o, n, g);
    case ReportCategory::LandTypes:
        return CompareLandTypes(o, n, g);
    case ReportCategory::CratePowerups:
        return ComparePowerups(o, n, g);
    }
}

} // namespace

// Headings are written before it is known whether they are needed and taken back afterwards, which
// saves comparing each category twice.
void GenerateChanges(const SettingsRecord& oldRecord, const SettingsRecord& newRecord, ChangeGrid& grid,
                     RelationForm form, MessageSink* messages) {
    // The grid may still hold the rows of an earlier run. Without this reset, new rows would be
    // counted on top of them and the test for no changes at the end would fail.
    grid.setChangeRowCount(0);
    // The form is set before the first comparer runs, so one run uses a single form throughout.
    grid.useRelations(form);

    // The sequence comes from ReportCategoryOrder alone. A category missing from that list is
    // never compared, even if CompareCategory has a case for it.
    for (const ReportCategory category : ReportCategoryOrder) {
        AddCategoryHeading(category, grid);
        // The count is taken after the heading was added, so the heading itself does not pass for
        // a change.
        const int mark = grid.changeRowCount();
        CompareCategory(category, oldRecord, newRecord, grid);
        // An unchanged count means that the comparer wrote nothing: with a mark of 7, a count of 7
        // drops the heading and a count of 9 keeps it above two new rows. Dropping must happen
        // before the next heading is added, while the empty one is still the last row.
        if (grid.changeRowCount() == mark) DropEmptyHeading(grid);
    }

    // Row 0 holds the column titles and is not part of the change count, hence the extra row: 5
    // change rows make 6 grid rows. Without changes the grid keeps 2 rows, the titles and one
    // empty row.
    grid.setRowCount(grid.changeRowCount() >= 1 ? grid.changeRowCount() + 1 : 2);
    // The count can be 0 only because empty headings were removed in the loop. The sink is
    // optional, so a caller that passes null gets the empty grid without a message.
    if (grid.changeRowCount() == 0 && messages) messages->information(NoChangesMessage);
}

} // namespace kestrune
