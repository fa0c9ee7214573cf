#!/usr/bin/env bash
# bench/bench_cli.sh [BUILD_DIR] [RUNS]
#
# Times the whole kestrune-report process comparing two example files
# (`kestrune-report --against A B`) next to `cmp -l A B` on the same pair,
# as the floor of what reading two files costs a process. Prints the median
# wall time of each over RUNS runs (default 30) and its peak resident
# memory. Uses hyperfine when installed (BENCH_TIMER=time forces
# /usr/bin/time, which has only 10 ms resolution). Point it at a
# Release build, e.g.:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_BUILD_UI=OFF
#   cmake --build build/release --target kestrune-report
#   bench/bench_cli.sh build/release
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-30}"
tool="$build/src/cli/kestrune-report"
a="$root/examples/BigTanks.vnt"
b="$root/examples/CrateMania.vnt"

if [ ! -x "$tool" ]; then
  echo "bench_cli.sh: $tool is not built" >&2
  exit 2
fi
if [ ! -x /usr/bin/time ]; then
  echo "bench_cli.sh: /usr/bin/time is needed for the memory figures" >&2
  exit 2
fi

report_cmd=("$tool" --against "$a" "$b")
cmp_cmd=(cmp -l "$a" "$b")

# Both commands exit 1 (differences found); only 2 and above is trouble.
run_quiet() { "$@" >/dev/null 2>&1 || [ $? -eq 1 ]; }
run_quiet "${report_cmd[@]}"
run_quiet "${cmp_cmd[@]}"

median_ms() { # reads seconds, one per line; prints the median in ms
  sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f", m * 1000 }'
}

if [ "${BENCH_TIMER:-}" != time ] && command -v hyperfine >/dev/null 2>&1; then
  json="$(mktemp)"
  trap 'rm -f "$json"' EXIT
  hyperfine --warmup 3 --runs "$runs" -N -i --style none --export-json "$json" \
    -n kestrune-report "${report_cmd[*]}" -n cmp "${cmp_cmd[*]}" >/dev/null 2>&1
  report_median=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["median"])' "$json" |
    median_ms)
  cmp_median=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][1]["median"])' "$json" |
    median_ms)
  timer=hyperfine
else
  times_file="$(mktemp)"
  trap 'rm -f "$times_file"' EXIT
  times() { # prints the wall seconds of each run
    : >"$times_file"
    for _ in $(seq "$runs"); do
      /usr/bin/time -a -o "$times_file" -f %e "$@" >/dev/null 2>&1 || true
    done
    cat "$times_file"
  }
  report_median=$(times "${report_cmd[@]}" | median_ms)
  cmp_median=$(times "${cmp_cmd[@]}" | median_ms)
  timer="/usr/bin/time"
fi

peak_kb() { # median of the maximum resident set size over five runs
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
  done | sort -n | sed -n 3p
}

echo "Pair: $(basename "$a") against $(basename "$b"), $runs runs, timed with $timer"
printf '%-40s %12s %16s\n' "command" "median ms" "peak RSS KiB"
printf '%-40s %12s %16s\n' "kestrune-report --against A B" "$report_median" "$(peak_kb "${report_cmd[@]}")"
printf '%-40s %12s %16s\n' "cmp -l A B" "$cmp_median" "$(peak_kb "${cmp_cmd[@]}")"
