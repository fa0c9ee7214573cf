#!/bin/sh
# Runs kestrune-report once, end to end, and compares its standard output,
# standard error, exit status and (optionally) the file it wrote with the
# expected files byte for byte.
#
#   run_case.sh TOOL FIXTURES EXAMPLES SCRATCH NAME STATUS [--prep CMD] [--check CMD]
#               [--stdin FILE] [--output FILE] [--via CMD] -- ARGS...
#
# The tool runs in a fresh SCRATCH/NAME folder that holds a link "examples"
# to the bundled examples, so paths in messages and reports are short and
# stable. The prep CMD runs there first (to make damaged input files); when
# it exits with 77 the case is skipped (status 77). The tool reads standard
# input from FILE (default /dev/null). The check CMD runs there after the
# tool and must succeed (to look at what the tool left behind). Both CMDs
# see FIXTURES in the environment. Expected texts are FIXTURES/NAME.out and
# FIXTURES/NAME.err (missing means empty), and FIXTURES/NAME.file for the
# written FILE. A temporary file of an atomic write must never be left.
# The via CMD, a command line, runs the tool (CMD TOOL ARGS...): to give it
# a terminal, a mount or another user.
#
# KESTRUNE_LAUNCHER, when set, is the command that runs TOOL: wine64 for a
# Windows build, whose outputs must match the same fixtures.
set -u
tool=$1 fixtures=$2 examples=$3 scratch=$4 name=$5 expected_status=$6
shift 6
prep="" check="" input=/dev/null output="" via=""
while [ $# -gt 0 ]; do
  case $1 in
    --prep) prep=$2; shift 2 ;;
    --check) check=$2; shift 2 ;;
    --stdin) input=$2; shift 2 ;;
    --output) output=$2; shift 2 ;;
    --via) via=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "run_case.sh: unexpected argument $1" >&2; exit 2 ;;
  esac
done

dir=$scratch/$name
# A case may leave a folder without write permission behind.
[ -d "$dir" ] && chmod -R u+rwx "$dir"
rm -rf "$dir"
mkdir -p "$dir" || exit 2
ln -s "$examples" "$dir/examples" || exit 2
cd "$dir" || exit 2
FIXTURES=$fixtures
export FIXTURES
if [ -n "$prep" ]; then
  sh -c "$prep"
  prep_status=$?
  [ "$prep_status" = 77 ] && { echo "skipped: $prep"; exit 77; }
  [ "$prep_status" = 0 ] || { echo "preparation failed: $prep" >&2; exit 2; }
fi

# shellcheck disable=SC2086 # the via and launcher may be commands with arguments
$via ${KESTRUNE_LAUNCHER:-} "$tool" "$@" >stdout.bin 2>stderr.bin <"$input"
status=$?
failed=0

if [ -n "$check" ] && ! sh -c "$check"; then
  echo "check failed: $check" >&2
  failed=1
fi

if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status" >&2
  failed=1
fi

compare() { # actual expected-fixture what
  expected=$fixtures/$2
  if [ ! -e "$expected" ]; then expected=/dev/null; fi
  if ! cmp -s "$1" "$expected"; then
    echo "$3 differs from $expected:" >&2
    diff -u --text "$expected" "$1" >&2
    failed=1
  fi
}
compare stdout.bin "$name.out" "standard output"
compare stderr.bin "$name.err" "standard error"
if [ -n "$output" ]; then
  if [ -e "$fixtures/$name.file" ]; then
    if [ ! -f "$output" ]; then
      echo "$output was not written" >&2
      failed=1
    else
      compare "$output" "$name.file" "$output"
    fi
  elif [ -f "$output" ]; then
    echo "$output was written but should not have been" >&2
    failed=1
  fi
fi
leftovers=$(find . -name '.*.??????' -print)
if [ -n "$leftovers" ]; then
  echo "temporary files left behind: $leftovers" >&2
  failed=1
fi
exit $failed
