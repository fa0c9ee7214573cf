#!/bin/sh
# Writes Formula.vnt: the bundled defaults with infantry names that a
# spreadsheet would run as formulas, so the CSV's guard against them (and
# --csv-raw without it) can be checked end to end.
#
#   make_formula.sh DEFAULTS OUT
set -eu
defaults=$1 out=$2

# name ELEMENT TEXT: infantry name ELEMENT (1-based) as its length byte and
# characters. InfantryNames start at record offset 8162, 31 bytes each.
name() {
  offset=$((8162 + ($1 - 1) * 31))
  printf "\\$(printf '%03o' "${#2}")" | dd of="$out" bs=1 seek="$offset" conv=notrunc 2>/dev/null
  printf '%s' "$2" | dd of="$out" bs=1 seek=$((offset + 1)) conv=notrunc 2>/dev/null
}

cp "$defaults" "$out"
chmod u+w "$out"
name 1 '=HYPERLINK("http://x","y")'
name 2 "+1+cmd|' /C calc'!A0"
name 3 '@SUM(1+1)'
name 4 '-2+3'
