#!/bin/sh
# Writes a rules text of one unknown section with COUNT keys, none of which
# any setting takes.
#
#   make_many_keys.sh COUNT OUT
awk -v count="$1" 'BEGIN {
  printf "[Unknown]\r\n"
  for (i = 1; i <= count; i++) printf "Key%d=%d\r\n", i, i
}' > "$2"
