#!/bin/sh
# A signal that ends kestrune-report while it writes OUT removes OUT's
# temporary file and ends the run as the signal would: the old OUT stays
# whole and nothing is left beside it. The run is started with every
# signal at its default (a shell starts a background command with
# interrupt and quit ignored, which the tool keeps ignoring).
#
#   signal_removes_temporary.sh TOOL EXAMPLES SCRATCH SIGNAL
set -u
tool=$1 examples=$2 dir=$3 signal=$4
rm -rf "$dir"
mkdir -p "$dir" || exit 2
ln -s "$examples" "$dir/examples" || exit 2
cd "$dir" || exit 2
env --default-signal=INT true 2>/dev/null || { echo "skipped: env cannot reset signals here"; exit 77; }

# A batch long enough that OUT's temporary file exists for a while: its
# output leaves in pieces of 1 MiB, the first some way into the run.
echo examples/BigTanks.vnt > list.txt
i=0
while [ $i -lt 12 ]; do
  cat list.txt list.txt > twice.txt && mv twice.txt list.txt
  i=$((i + 1))
done
echo old > report.txt

env --default-signal "$tool" --files-from list.txt -o report.txt 2>stderr.txt &
pid=$!
seen=0
while kill -0 "$pid" 2>/dev/null; do
  if [ -n "$(find . -name '.report.txt.??????' -print)" ]; then
    seen=1
    kill -s "$signal" "$pid"
    break
  fi
done
wait "$pid"
status=$?
failed=0
if [ $seen = 0 ]; then
  echo "the run ended before its output was under way; nothing was tested" >&2
  failed=1
fi
if [ "$status" -le 128 ] || [ "$(kill -l "$status")" != "$signal" ]; then
  echo "exit status $status, expected the end by SIG$signal" >&2
  failed=1
fi
echo old | cmp -s - report.txt || { echo "report.txt was changed" >&2; failed=1; }
leftovers=$(find . -name '.*.??????' -print)
[ -n "$leftovers" ] && { echo "temporary files left behind: $leftovers" >&2; failed=1; }
exit $failed
