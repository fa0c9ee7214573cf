#!/bin/bash
# Checks the bash completion of kestrune-report: loads it into this shell
# and asks it for the completions of a table of half-typed command lines,
# in a folder of settings files, rules texts and other files.
#
# With TOOL, also checks that every option its --help lists is completed.
#
#   bash_completion.sh COMPLETION_FILE SCRATCH [TOOL [LAUNCHER...]]
set -u
completion=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") scratch=$2
shift 2

rm -rf "$scratch"
mkdir -p "$scratch/Mods" || exit 2
cd "$scratch" || exit 2
touch Big.vnt Crates.VNT Template.vnp rules.ini Map.MPR notes.txt list.txt Mods/Inner.vnt -- -odd.vnt
# shellcheck source=/dev/null
source "$completion" || exit 2
[ "$(complete -p kestrune-report)" = "complete -F _kestrune_report kestrune-report" ] ||
  { echo "kestrune-report has no completion function"; exit 1; }

failed=0
# expect "EXPECTED WORDS" WORD... : the words of a command line, the last
# being the one under the cursor; EXPECTED in any order.
expect() {
  local want=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _kestrune_report kestrune-report "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ')
  # shellcheck disable=SC2086
  want=$(printf '%s\n' $want | sed '/^$/d' | sort | tr '\n' ' ')
  if [ "$got" != "$want" ]; then
    echo "FAILED: '$*' completes to '$got', expected '$want'"
    failed=1
  else
    echo "ok: '$*' -> $got"
  fi
}

expect "--against --over --arrows --format --csv-raw -o --files-from -0 -q --help --version" \
  kestrune-report -
expect "--format --files-from" kestrune-report --f
expect "-0" kestrune-report -0
expect "text csv json markdown html ini" kestrune-report --format ""
expect "markdown" kestrune-report --format m
expect "csv" kestrune-report --format = c
expect "text csv json markdown html ini" kestrune-report --format = ""
expect "Big.vnt Crates.VNT Template.vnp Mods -odd.vnt" kestrune-report ""
expect "Big.vnt" kestrune-report --arrows B
expect "Mods/Inner.vnt" kestrune-report Mods/
expect "Big.vnt Crates.VNT Template.vnp Mods -odd.vnt" kestrune-report --against ""
expect "rules.ini Map.MPR Mods" kestrune-report --over ""
expect "Big.vnt Crates.VNT Template.vnp list.txt Map.MPR notes.txt rules.ini Mods -odd.vnt" kestrune-report -o ""
expect "list.txt" kestrune-report --files-from l
expect "Big.vnt Crates.VNT Template.vnp Mods -odd.vnt" kestrune-report --format csv ""
# After "--" a word starting with "-" is a FILE too.
expect "-odd.vnt" kestrune-report --format csv -- -
expect "Big.vnt Crates.VNT Template.vnp Mods -odd.vnt" kestrune-report -- ""

if [ $# -gt 0 ]; then
  # The option lines of the help: two spaces, then "-x" or "--name", maybe
  # followed by ", --long".
  helped=$("$@" --help | sed -n 's/^  \(-[^ ,]*\)\(, \(-[^ ]*\)\)\{0,1\}.*/\1 \3/p')
  [ -n "$helped" ] || { echo "FAILED: no options found in the help of $*"; failed=1; }
  COMP_WORDS=(kestrune-report -)
  COMP_CWORD=1
  COMPREPLY=()
  _kestrune_report
  for option in $helped; do
    [ "$option" = -h ] && continue # the short form of --help is not offered
    case " ${COMPREPLY[*]} " in
      *" $option "*) ;;
      *) echo "FAILED: $option is in the help but not completed"; failed=1 ;;
    esac
  done
  echo "options of the help: $(echo $helped)"
fi
exit $failed
