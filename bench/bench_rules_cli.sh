#!/usr/bin/env bash
# bench/bench_rules_cli.sh [BUILD_DIR] [RUNS] [FILES]
#
# What reading rules text costs kestrune-report, as whole processes:
#
#  1. `kestrune-report rules.ini` on the game's shipped rules.ini (2978
#     lines laid over the defaults) next to `cmp -l A B` on two settings
#     files, the floor of what reading two files costs a process; median
#     wall time of each over RUNS runs (default 30), with hyperfine.
#  2. A batch of FILES (default 10000) generated map files (.mpr: a [Basic]
#     section with the map's Name= and a few rule sections whose values
#     vary from map to map) next to a batch of as many settings files (the
#     bundled examples, copied round-robin); files per second of each in
#     csv, median of 5 runs after one warm-up run that fills the page cache.
#
# The batches run pinned to one core (taskset -c 0) when taskset is there,
# fed by xargs 2000 files at a time, process starts included; reports go to
# a file in a temporary folder, standard error (the keys of [Basic], not
# compared) to /dev/null. Runs by hand only. Point it at a Release build:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_BUILD_UI=OFF
#   cmake --build build/release --target kestrune-report
#   bench/bench_rules_cli.sh build/release
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
runs="${2:-30}"
count="${3:-10000}"
batch_runs=5
per_call=2000
tool="$build/src/cli/kestrune-report"
rules="$root/tests/fixtures/rules/rules.ini"
a="$root/examples/BigTanks.vnt"
b="$root/examples/CrateMania.vnt"

if [ ! -x "$tool" ]; then
  echo "bench_rules_cli.sh: $tool is not built" >&2
  exit 2
fi
if ! command -v hyperfine >/dev/null 2>&1; then
  echo "bench_rules_cli.sh: hyperfine is needed" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# --- 1. One process: the shipped rules.ini against cmp -l ---------------
report_cmd=("$tool" "$rules")
cmp_cmd=(cmp -l "$a" "$b")
# Both exit 1 (differences found); only 2 and above is trouble.
for cmd in report_cmd cmp_cmd; do
  declare -n c=$cmd
  "${c[@]}" >/dev/null 2>&1 || [ $? -eq 1 ] || { echo "bench_rules_cli.sh: ${c[*]} failed" >&2; exit 2; }
done
hyperfine --warmup 3 --runs "$runs" -N -i --style none --export-json "$work/one.json" \
  -n "kestrune-report rules.ini" "${report_cmd[*]}" -n "cmp -l A B" "${cmp_cmd[*]}" >/dev/null 2>&1
echo "One process, $runs runs, timed with hyperfine"
python3 - "$work/one.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f'{r["command"]:<34} median {r["median"] * 1000:8.3f} ms   (min {r["min"] * 1000:.3f}, max {r["max"] * 1000:.3f})')
PY

# --- 2. Batches: generated maps against settings files --------------------
mkdir "$work/maps" "$work/settings"
vehicles=(V2RL 1TNK 3TNK 4TNK JEEP APC ARTY HARV MCV TRUK)
weapons=(Colt45 ZSU-23 Vulcan Maverick Camera FireballLauncher Sniper ChainGun Pistol M1Carbine)
for ((n = 0; n < count; n++)); do
  printf -v name '%s/maps/m%05d.mpr' "$work" "$n"
  v=${vehicles[n % ${#vehicles[@]}]}
  w=${weapons[n % ${#weapons[@]}]}
  printf '[Basic]\r\nName=Generated map %d\r\nPlayer=Greece\r\n\r\n[General]\r\nBuildSpeed=%d.%d\r\nOreGrows=%s\r\n\r\n[%s]\r\nStrength=%d\r\nCost=%d\r\nSpeed=%d\r\n\r\n[%s]\r\nDamage=%d\r\nROF=%d\r\nRange=%d.%d\r\n' \
    "$n" $((n % 3)) $((n % 10)) "$([ $((n % 2)) -eq 0 ] && echo yes || echo no)" \
    "$v" $((200 + n % 400)) $((500 + 25 * (n % 40))) $((4 + n % 9)) \
    "$w" $((10 + n % 90)) $((20 + n % 50)) $((n % 9 + 1)) $((n % 10)) >"$name"
done
mapfile -t base < <(ls "$root"/examples/*.vnt)
for ((b = 0; b < ${#base[@]}; b++)); do
  copies=()
  for ((n = b; n < count; n += ${#base[@]})); do
    printf -v name '%s/settings/s%05d.vnt' "$work" "$n"
    copies+=("$name")
    if [ ${#copies[@]} -eq 500 ]; then tee "${copies[@]}" <"${base[b]}" >/dev/null; copies=(); fi
  done
  if [ ${#copies[@]} -gt 0 ]; then tee "${copies[@]}" <"${base[b]}" >/dev/null; fi
done

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c 0); fi

pass() { # folder pattern
  (cd "$work/$1" && printf '%s\0' $2 |
    xargs -0 -n "$per_call" "${pin[@]}" "$tool" --format csv >"$work/out.$1" 2>/dev/null) || {
    status=$?
    [ "$status" -eq 123 ] || { echo "bench_rules_cli.sh: $1 run failed ($status)" >&2; exit 2; }
  }
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo
echo "Batches of $count files, csv, $per_call per process, ${pin[*]:-unpinned}, median of $batch_runs runs"
printf '%-16s %12s %14s %14s\n' files "median s" "files/second" "output bytes"
for kind in maps:'m*.mpr' settings:'s*.vnt'; do
  folder=${kind%%:*} pattern=${kind#*:}
  pass "$folder" "$pattern"
  lines=$(wc -l <"$work/out.$folder")
  if [ "$lines" -le "$count" ]; then
    echo "bench_rules_cli.sh: the $folder run wrote $lines lines for $count files; is $tool reading them?" >&2
    exit 2
  fi
  times=()
  for ((r = 0; r < batch_runs; r++)); do
    start=$(date +%s.%N)
    pass "$folder" "$pattern"
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')")
  done
  seconds=$(printf '%s\n' "${times[@]}" | median)
  rate=$(awk -v n="$count" -v s="$seconds" 'BEGIN { printf "%.0f", n / s }')
  printf '%-16s %12.3f %14.0f %14s\n' "$folder" "$seconds" "$rate" "$(wc -c <"$work/out.$folder")"
done
