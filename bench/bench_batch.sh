#!/usr/bin/env bash
# bench/bench_batch.sh [BUILD_DIR] [RUNS] [FILES]
#
# Throughput of kestrune-report's batch mode: makes FILES settings files
# (default 10000) in a temporary folder, reports on all of them in text, csv
# and json, and prints the files per second of each format (median over RUNS
# runs, default 5, after one warm-up run that fills the page cache).
#
# The files are the bundled examples plus, when kestrune-make-example is
# built, a few dozen variants made from generated recipes, copied round-robin
# up to FILES. The tool runs pinned to one core (taskset -c 0) when taskset
# is there, fed by xargs 2000 files at a time so that no command line comes
# near ARG_MAX; the time counted is the whole xargs run, process starts
# included. Reports go to a file in the temporary folder, messages to
# /dev/null. Point it at a Release build, e.g.:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_BUILD_UI=OFF
#   cmake --build build/release --target kestrune-report kestrune-make-example
#   bench/bench_batch.sh build/release
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
runs="${2:-5}"
count="${3:-10000}"
tool="$build/src/cli/kestrune-report"
maker="$build/tests/cli/kestrune-make-example"
per_call=2000

if [ ! -x "$tool" ]; then
  echo "bench_batch.sh: $tool is not built" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/base" "$work/files"

# The distinct files the batch is made of.
cp "$root"/examples/*.vnt "$work/base/"
variants=0
if [ -x "$maker" ]; then
  for i in $(seq 1 40); do
    recipe="$work/base/variant$i.recipe"
    {
      echo "FileDescription = Variant $i"
      echo "CrateSettings CrateMinimum = $((i % 7 + 2))"
      echo "Vehicles $((i % 29 + 1)) Strength = $((200 + 10 * i))"
      echo "Vehicles $((i % 29 + 1)) Cost = $((500 + 25 * i))"
      echo "Weapons $((i % 36 + 1)) Damage = $((20 + i))"
      echo "Weapons $((i % 36 + 1)) Range = $((i % 9 + 1)).5"
      echo "Infantry $((i % 24 + 1)) Strength = $((30 + i))"
      echo "Structures $((i % 50 + 1)) Cost = $((100 * i))"
      if [ $((i % 4)) -eq 0 ]; then echo "VehicleNames $((i % 29 + 1)) = Variant tank $i"; fi
    } > "$recipe"
    "$maker" "$recipe" "$work/base/variant$i.vnt"
    rm "$recipe"
    variants=$((variants + 1))
  done
fi
mapfile -t base < <(ls "$work/base"/*.vnt)
# File n is a copy of base file n mod the base count; each tee writes up to
# 500 copies of one base file, well within the open-file limit.
for ((b = 0; b < ${#base[@]}; b++)); do
  copies=()
  for ((n = b; n < count; n += ${#base[@]})); do
    printf -v name '%s/files/f%05d.vnt' "$work" "$n"
    copies+=("$name")
    if [ ${#copies[@]} -eq 500 ]; then tee "${copies[@]}" <"${base[b]}" >/dev/null; copies=(); fi
  done
  if [ ${#copies[@]} -gt 0 ]; then tee "${copies[@]}" <"${base[b]}" >/dev/null; fi
done

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c 0); fi

# One pass over every file; exit statuses 1 (differences) and 2 (xargs
# says 123) are expected, anything else is a failure of the run.
pass() { # format
  (cd "$work/files" && printf '%s\0' f*.vnt |
    xargs -0 -n "$per_call" "${pin[@]}" "$tool" --format "$1" >"$work/out.$1" 2>/dev/null) || {
    status=$?
    [ "$status" -eq 123 ] || { echo "bench_batch.sh: $1 run failed ($status)" >&2; exit 2; }
  }
}

median() { # numbers, one per line
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "kestrune-report batch: $count files (${#base[@]} distinct: the examples and $variants variants)," \
  "$per_call per process, ${pin[*]:-unpinned}, median of $runs runs"
printf '%-8s %12s %14s %14s\n' format "median s" "files/second" "output bytes"
for format in text csv json; do
  pass "$format"
  if [ ! -s "$work/out.$format" ]; then
    echo "bench_batch.sh: the $format run wrote nothing; is $tool runnable?" >&2
    exit 2
  fi
  times=()
  for ((r = 0; r < runs; r++)); do
    start=$(date +%s.%N)
    pass "$format"
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')")
  done
  seconds=$(printf '%s\n' "${times[@]}" | median)
  rate=$(awk -v n="$count" -v s="$seconds" 'BEGIN { printf "%.0f", n / s }')
  printf '%-8s %12.3f %14.0f %14s\n' "$format" "$seconds" "$rate" "$(wc -c <"$work/out.$format")"
done
