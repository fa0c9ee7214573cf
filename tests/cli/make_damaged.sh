#!/bin/sh
# Writes Damaged.vnt: the bundled defaults with values that no editor
# writes, patched byte by byte at their record offsets, so the comparison
# of codes outside their tables, flags other than 0 and 1, oversized length
# bytes and special reals can be checked end to end.
#
#   make_damaged.sh DEFAULTS OUT
set -eu
defaults=$1 out=$2

# patch OFFSET HEXBYTE...: overwrites bytes of OUT from OFFSET (decimal).
patch() {
  offset=$1
  shift
  for byte in "$@"; do
    printf "\\$(printf '%03o' "0x$byte")" | dd of="$out" bs=1 seek="$offset" conv=notrunc 2>/dev/null
    offset=$((offset + 1))
  done
}
# text OFFSET TEXT: overwrites bytes of OUT from OFFSET with plain ASCII.
text() {
  printf '%s' "$2" | dd of="$out" bs=1 seek="$1" conv=notrunc 2>/dev/null
}

cp "$defaults" "$out"
chmod u+w "$out"

# CrateSettings (1278) UnitCrateType +12: 14, one past "Mine Layer".
patch 1290 0e
# SpecialWeapons (1299): ChronoshiftKillCargo +4 = 2, ChronoshiftTechLevel
# +5 = 0xFF (-1), GapRegenerationInterval +11 = the single after 0.1.
patch 1303 02 ff
patch 1310 ce cc cc 3d
# CombatSettings (1346) TurboBoost +0: a quiet NaN, never a difference.
patch 1346 00 00 c0 7f
# Weapons (1999), element 2 at 2021: Animation +0 = 0xFF (-1).
patch 2021 ff
# Projectiles (2791), element 1: Image +17 = 12, one past "FB1".
patch 2808 0c
# Warheads (3277): element 1 InfantryDeathAnim +13 = 0x80 (-128); element 7
# at 3361 Spread +0 = -0.0, equal to its 0.0.
patch 3290 80
patch 3361 00 00 00 80
# Structures (3389), element 5 at 3593: ArmourType +2 = 9.
patch 3595 09 00
# Vehicles (5939), element 1: SecondaryWeapon +28 = -7.
patch 5967 f9 ff
# Infantry (7157): element 5 at 7317 PrimaryWeapon +2 = -1 (no "None" rule
# for a primary weapon); element 6 at 7357 Image +26 = 99.
patch 7319 ff ff
patch 7383 63 00
# LandTypes (8117), element 9 at 8157: CanBuildOnLand +4 = 2.
patch 8161 02
# InfantryNames (8162), element 7 at 8348: length byte 255 over 30
# characters with quotes, a comma, control and code page 1252 bytes.
patch 8348 ff
text 8349 'Agent "Q", '
patch 8360 01 80 81 9f ff 09 5c
text 8367 ' Seven 00700'
# CratePowerups (530): element 8 at 838 PowerupValue +4 = 5000.0 and
# Description +8 with length byte 200 over its 35 characters; element 17
# at 1234 Image +2 = 14, one past "ARMOR".
patch 842 00 40 9c 45
patch 846 c8
text 847 '#Cash, "dollars" per crate '
patch 874 e9 80
text 876 ' ZZZZZ'
patch 1236 0e 00
