#!/bin/sh
# Checks that a rules fragment says what its settings file says: for every
# bundled example, `--format ini FILE > f.ini` and then the csv report of
# f.ini equal the csv report of FILE, with the same exit status; and the
# fragment of the shipped rules.ini with ants.ini laid over it, read back,
# gives the report of the two texts.
#
#   fragment_round_trip.sh TOOL EXAMPLES RULES SCRATCH
set -u
tool=$1 examples=$2 rules=$3 dir=$4
# KESTRUNE_LAUNCHER, when set, is the command that runs TOOL (wine64 for a
# Windows build).
# shellcheck disable=SC2086 # the launcher may be a command with arguments
run_tool() { ${KESTRUNE_LAUNCHER:-} "$tool" "$@"; }
rm -rf "$dir"
mkdir -p "$dir" || exit 2
cd "$dir" || exit 2
failed=0

same() { # actual expected what
  if ! cmp -s "$1" "$2"; then
    echo "$3: the fragment read back differs:" >&2
    diff -u --text "$2" "$1" | head -40 >&2
    failed=1
  fi
}

count=0
for file in "$examples"/*.vnt; do
  name=$(basename "$file" .vnt)
  run_tool --format ini "$file" > "$name.ini" 2>/dev/null
  status=$?
  if [ "$status" -gt 1 ]; then
    echo "$name: --format ini exit status $status" >&2
    failed=1
  fi
  run_tool --format csv "$file" > want.csv 2>/dev/null
  want_status=$?
  run_tool --format csv "$name.ini" > got.csv 2>/dev/null
  got_status=$?
  [ "$got_status" = "$want_status" ] || { echo "$name: exit status $got_status, expected $want_status" >&2; failed=1; }
  same got.csv want.csv "$name"
  if [ "$want_status" = 1 ] && [ ! -s "$name.ini" ]; then
    echo "$name: differs from the defaults, but its fragment is empty" >&2
    failed=1
  fi
  count=$((count + 1))
done
[ "$count" -ge 4 ] || { echo "only $count examples found in $examples" >&2; failed=1; }

run_tool --format ini --over "$rules/rules.ini" "$rules/ants.ini" > ants-fragment.ini 2>/dev/null
[ $? = 1 ] || { echo "rules.ini and ants.ini: --format ini found no differences" >&2; failed=1; }
run_tool --format csv --over "$rules/rules.ini" "$rules/ants.ini" > want.csv 2>/dev/null
run_tool --format csv ants-fragment.ini > got.csv 2>/dev/null
[ "$(wc -l < want.csv)" -gt 1 ] || { echo "rules.ini and ants.ini: no rows" >&2; failed=1; }
same got.csv want.csv "rules.ini and ants.ini"
exit $failed
