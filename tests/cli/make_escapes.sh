#!/bin/sh
# Writes Escapes.vnt: the bundled defaults with a description and an
# infantry name that a terminal would act on: an escape sequence that sets
# the window title, one that clears the screen, a CR LF followed by a forged
# report line, and the code page 1252 byte 0x9D, which UTF-8 writes as the
# C1 control U+009D. A report bound for a terminal shows them as "?";
# written to a file or a pipe it keeps them.
#
#   make_escapes.sh DEFAULTS OUT
set -eu
defaults=$1 out=$2

# counted OFFSET TEXT: a counted string (length byte, characters) at OFFSET.
counted() {
  length=$(printf '%b' "$2" | wc -c)
  printf "\\$(printf '%03o' "$length")" | dd of="$out" bs=1 seek="$1" conv=notrunc 2>/dev/null
  printf '%b' "$2" | dd of="$out" bs=1 seek=$(($1 + 1)) conv=notrunc 2>/dev/null
}

cp "$defaults" "$out"
chmod u+w "$out"
# FileDescription at record offset 2.
counted 2 '\033]0;owned\007Mod\033[2J\r\n|    Cost                       |1                              | down from      |1000                           |'
# The first of the infantry names, which start at record offset 8162.
counted 8162 'Rifle\033[31m\235man'
