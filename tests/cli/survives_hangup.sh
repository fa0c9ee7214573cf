#!/bin/sh
# A run of kestrune-report started with hang-ups ignored, as nohup starts
# it, gets a hang-up while it is writing OUT and still completes: the
# signal stays ignored, OUT is written whole, the status is that of the
# files. Without that, the clean-up handler would take over the signal and
# end the run.
#
#   survives_hangup.sh TOOL EXAMPLES SCRATCH
set -u
tool=$1 examples=$2 dir=$3
rm -rf "$dir"
mkdir -p "$dir" || exit 2
ln -s "$examples" "$dir/examples" || exit 2
cd "$dir" || exit 2

# A batch of 2048 files, long enough that OUT's temporary file exists for
# a while; the expected report is one file's, doubled eleven times.
"$tool" examples/BigTanks.vnt > want.txt 2>/dev/null
echo examples/BigTanks.vnt > list.txt
i=0
while [ $i -lt 11 ]; do
  cat want.txt want.txt > twice.txt && mv twice.txt want.txt
  cat list.txt list.txt > twice.txt && mv twice.txt list.txt
  i=$((i + 1))
done

sh -c 'trap "" HUP; exec "$0" --files-from list.txt -o report.txt' "$tool" 2> stderr.txt &
pid=$!
# The hang-up goes out once the output is under way: its temporary file
# exists, so the clean-up handler would be in place by now.
seen=0
while kill -0 "$pid" 2>/dev/null; do
  if [ -n "$(find . -name '.report.txt.??????' -print)" ]; then
    seen=1
    kill -HUP "$pid"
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
[ "$status" = 1 ] || { echo "exit status $status, expected 1" >&2; failed=1; }
cmp -s report.txt want.txt || { echo "report.txt is not the whole report" >&2; failed=1; }
[ -s stderr.txt ] && { echo "unexpected messages:" >&2; cat stderr.txt >&2; failed=1; }
leftovers=$(find . -name '.*.??????' -print)
[ -n "$leftovers" ] && { echo "temporary files left behind: $leftovers" >&2; failed=1; }
exit $failed
