#!/bin/sh
# Checks that a batch run of kestrune-report says exactly what one run per
# file says, put together: the text reports one after another, the CSV rows
# under one header with the file in front, the JSON objects in one array, the
# messages in the same order, and the highest exit status. Each format runs
# with words, with arrows and against another file, over a list that mixes
# changed, equal, converted, short, refused and missing files and rules
# texts, with an equal file right after changed ones so rows left over from
# an earlier file would show. A long batch then crosses the output's chunk size, on standard output
# and into a file.
#
#   batch_matches_single.sh TOOL EXAMPLES SCRATCH
#
# KESTRUNE_LAUNCHER, when set, is the command that runs TOOL (wine64 for a
# Windows build); KESTRUNE_TARGET_SYSTEM is the system TOOL is built for
# (CMake's name: Linux, Windows).
set -u
tool=$1 examples=$2 dir=$3
# shellcheck disable=SC2086 # the launcher may be a command with arguments
run_tool() { ${KESTRUNE_LAUNCHER:-} "$tool" "$@"; }
rm -rf "$dir"
mkdir -p "$dir" || exit 2
ln -s "$examples" "$dir/examples" || exit 2
cd "$dir" || exit 2
printf '\007\000' > Seven.vnt
head -c 1400 examples/BigTanks.vnt > Short6.vnt
head -c 11457 examples/OldFormat.vnt > Short5.vnt
# Rules texts: two maps that change different settings, and one without a
# name with a key no field takes.
printf '[Basic]\r\nName=Hills\r\n[1TNK]\r\nStrength=500\r\n' > Hills.mpr
printf '[3TNK]\r\nCost=1100\r\n[ThemeControl]\r\nintro=yes\r\n' > Valley.ini
# OLD is read once in a batch, so it tells what it did not take once: the
# OLD of the check takes every key.
printf '[3TNK]\r\nCost=1000\r\n[1TNK]\r\nStrength=500\r\n' > Old.ini

files="examples/CrateMania.vnt examples/Defaults.vnt Seven.vnt examples/BigTanks.vnt Short6.vnt
  examples/Missing.vnt examples/OldFormat.vnt Short5.vnt examples/Defaults.vnt examples/BigTanks.vnt
  Hills.mpr Valley.ini examples/Defaults.vnt Valley.ini"
failed=0

same() { # actual expected what
  if ! cmp -s "$1" "$2"; then
    echo "$3: batch differs from the single runs put together:" >&2
    diff -u --text "$2" "$1" | head -40 >&2
    failed=1
  fi
}

check() { # format options...
  format=$1
  shift
  : > want.out
  : > want.err
  want_status=0
  reported=0
  for f in $files; do
    run_tool --format "$format" "$@" "$f" > one.out 2> one.err
    status=$?
    [ "$status" -gt "$want_status" ] && want_status=$status
    cat one.err >> want.err
    [ -s one.out ] || continue
    case $format in
      text) cat one.out >> want.out ;;
      csv)
        [ $reported = 0 ] && echo "file,category,object,setting,new,relation,old" >> want.out
        tail -n +2 one.out | sed "s|^|$f,|" >> want.out ;;
      json)
        if [ $reported = 0 ]; then printf '[\n' >> want.out; else printf ',\n' >> want.out; fi
        head -c -1 one.out >> want.out ;;
    esac
    reported=1
  done
  [ "$format" = json ] && printf '\n]\n' >> want.out

  # shellcheck disable=SC2086
  run_tool --format "$format" "$@" $files > batch.out 2> batch.err
  status=$?
  what="--format $format $*"
  if [ "$status" != "$want_status" ]; then
    echo "$what: exit status $status, expected $want_status" >&2
    failed=1
  fi
  same batch.out want.out "$what: standard output"
  same batch.err want.err "$what: standard error"
}

for format in text csv json; do
  check "$format"
  check "$format" --arrows
  check "$format" --against examples/CrateMania.vnt
  check "$format" --against Old.ini
done

# A batch far larger than one output chunk, on standard output and into -o.
# Each file's report is the same in a batch as alone, so the expected text is
# the pair's reports over and over.
pairs=400
run_tool examples/BigTanks.vnt > big.one 2>/dev/null
run_tool examples/CrateMania.vnt >> big.one 2>/dev/null
long="" i=0
: > want.long
while [ $i -lt $pairs ]; do
  long="$long examples/BigTanks.vnt examples/CrateMania.vnt"
  cat big.one >> want.long
  i=$((i + 1))
done
if [ "$(wc -c < want.long)" -le 1048576 ]; then
  echo "the long batch is too short to cross an output chunk" >&2
  failed=1
fi
# shellcheck disable=SC2086
run_tool $long > long.out 2>/dev/null
status=$?
[ "$status" = 1 ] || { echo "long batch: exit status $status, expected 1" >&2; failed=1; }
same long.out want.long "long batch on standard output"
# shellcheck disable=SC2086
run_tool -o long.txt $long > long.stdout 2>/dev/null
status=$?
[ "$status" = 1 ] || { echo "long batch into -o: exit status $status, expected 1" >&2; failed=1; }
[ -s long.stdout ] && { echo "long batch into -o wrote to standard output" >&2; failed=1; }
same long.txt want.long "long batch into -o"

# A file name in code page 1252 rather than UTF-8 (made on another system)
# still gives valid UTF-8 in the file column and the file member: byte E9 is
# e acute.
if [ "${KESTRUNE_TARGET_SYSTEM:-}" = Windows ]; then
  # Windows names are UTF-16: such a name cannot reach the program there.
  echo "a code page 1252 file name: not a Windows file name, not checked"
else
  cafe=$(printf 'Caf\351.vnt')
  cp examples/BigTanks.vnt "$cafe"
  run_tool --format csv "$cafe" examples/OldFormat.vnt > names.out 2>/dev/null
  {
    echo "file,category,object,setting,new,relation,old"
    run_tool --format csv examples/BigTanks.vnt 2>/dev/null | tail -n +2 | sed 's|^|Café.vnt,|'
    run_tool --format csv examples/OldFormat.vnt 2>/dev/null | tail -n +2 | sed 's|^|examples/OldFormat.vnt,|'
  } > want.names
  same names.out want.names "a code page 1252 file name in CSV"
  run_tool --format json "$cafe" examples/Defaults.vnt > names.out 2>/dev/null
  {
    printf '[\n'
    run_tool --format json examples/BigTanks.vnt 2>/dev/null | head -c -1 |
      sed 's|"file": "examples/BigTanks.vnt"|"file": "Café.vnt"|'
    printf ',\n'
    run_tool --format json examples/Defaults.vnt 2>/dev/null | head -c -1
    printf '\n]\n'
  } > want.names
  same names.out want.names "a code page 1252 file name in JSON"
fi

leftovers=$(find . -name '.*.??????' -print)
[ -n "$leftovers" ] && { echo "temporary files left behind: $leftovers" >&2; failed=1; }
exit $failed
