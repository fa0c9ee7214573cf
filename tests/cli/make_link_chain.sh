#!/bin/sh
# Makes a chain of COUNT symbolic links, link0 -> link1 -> ... -> TARGET.
#
#   make_link_chain.sh COUNT TARGET
count=$1 target=$2
i=0
while [ $((i + 1)) -lt "$count" ]; do
  ln -s "link$((i + 1))" "link$i" || exit 2
  i=$((i + 1))
done
ln -s "$target" "link$i"
