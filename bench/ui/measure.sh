#!/usr/bin/env bash
# bench/ui/measure.sh [SETTINGS_FILE] [RUNS]
#
# Under Xvfb: time from launch to the first painted grid, and peak RSS, of
# the Kestrune window beside a minimal Qt Widgets window. Both are built
# here the same way (RelWithDebInfo, against a RelWithDebInfo Kestrune tree
# made in build/bench-ui-kestrune), so the difference is what the window
# itself costs. Prints one line per run and the median of each.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
file="${1:-$root/examples/BigTanks.vnt}"
runs="${2:-7}"
ktree="$root/build/bench-ui-kestrune"
btree="$root/build/bench-ui"

cmake -S "$root" -B "$ktree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRUNE_BUILD_TESTS=OFF -DKESTRUNE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$ktree" -j2 --target kestrune_ui kestrune_core >/dev/null
cmake -S "$root/bench/ui" -B "$btree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUNE_BUILD="$ktree" >/dev/null
cmake --build "$btree" -j2 >/dev/null

# A private, empty options store so stored options cannot change the run.
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT

run_one() { # program [args...] -> "ms kb"
  local out
  out="$(XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c 'unset QT_QPA_PLATFORM; export KESTRUNE_LAUNCH_NS=$(date +%s%N); exec /usr/bin/time -v "$@" 2>&1' _ "$@")"
  local ms kb
  ms="$(sed -n 's/^first_paint_ms //p' <<<"$out")"
  kb="$(sed -n 's/.*Maximum resident set size (kbytes): //p' <<<"$out")"
  echo "$ms $kb"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

for program in minimal_window kestrune_first_paint; do
  args=()
  [ "$program" = kestrune_first_paint ] && args=("$file")
  results=()
  for ((i = 1; i <= runs; i++)); do
    results+=("$(run_one "$btree/$program" "${args[@]}")")
  done
  printf '%s\n' "${results[@]}" | sed "s/^/$program run: ms kB /"
  echo "$program median first paint ms: $(printf '%s\n' "${results[@]}" | cut -d' ' -f1 | median)"
  echo "$program median peak RSS kB: $(printf '%s\n' "${results[@]}" | cut -d' ' -f2 | median)"
done
