#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs them,
# starting from the seed corpora. Usage: fuzz/run.sh [SECONDS] [TARGET...]
#
# Named TARGETs run SECONDS each (default 60). Without names every target
# runs, and the time of four targets (4 x SECONDS, what CI spent before the
# settings targets were split) is shared among them, at least 10 s each:
# the settings parts are fast targets of their own, which need less time
# each to explore.
#
# Seeds: fuzz/seeds/<target without fuzz_>; the settings targets also get
# the bundled examples and the damaged and formula files the cli tests make,
# and fuzz_compare the same files as patches over the defaults; the writers
# get fuzz/seeds/grid (rows of the cli CSV fixtures, spelled as
# FuzzSupport.h's GridReader reads a grid, and a few awkward rows).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
all=(fuzz_load fuzz_compare fuzz_text fuzz_csv fuzz_json fuzz_settings fuzz_clip fuzz_options fuzz_rules_text)
share=$seconds
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${all[@]}")
  share=$((4 * seconds / ${#targets[@]}))
  [ "$share" -ge 10 ] || share=10
fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRUNE_FUZZ=ON -DKESTRUNE_BUILD_TESTS=OFF -DKESTRUNE_BUILD_BENCHMARKS=OFF >/dev/null
extra=()
case " ${targets[*]} " in *" fuzz_clip "*) extra+=(kestrune_clip) ;; esac
cmake --build "$build" -j2 --target "${targets[@]}" "${extra[@]}"

# Settings files the end-to-end tests make, as seeds.
made="$build/seed-made"
mkdir -p "$made"
sh tests/cli/make_damaged.sh examples/Defaults.vnt "$made/Damaged.vnt"
sh tests/cli/make_formula.sh examples/Defaults.vnt "$made/Formula.vnt"

# The same files as fuzz_compare's patches: a choice byte, then for each
# byte that differs from the defaults its offset (two bytes, little-endian)
# and its value.
patches="$build/seed-patches"
mkdir -p "$patches"
for f in examples/*.vnt "$made"/*.vnt; do
  for choice in 0 3; do
    { printf "\\$(printf '%03o' "$choice")"
      cmp -l examples/Defaults.vnt "$f" 2>/dev/null | LC_ALL=C awk '{
        o = $1 - 1; v = 0; n = $3
        for (i = 1; i <= length(n); i++) v = v * 8 + substr(n, i, 1)
        printf "%c%c%c", o % 256, int(o / 256), v }' || true
    } > "$patches/$(basename "$f" .vnt)-$choice"
  done
done

for t in "${targets[@]}"; do
  seeds=()
  extra_options=()
  case "$t" in
    fuzz_load | fuzz_settings) seeds+=(fuzz/seeds/settings examples "$made") ;;
    fuzz_compare) seeds+=("$patches"); extra_options+=(-max_len=1024) ;;
    fuzz_text | fuzz_csv | fuzz_json) seeds+=(fuzz/seeds/grid) ;;
    fuzz_rules_text) seeds+=(fuzz/seeds/rules_text tests/fixtures/rules) ;;
    fuzz_clip)
      seeds+=(fuzz/seeds/clip)
      [ -f "$build/src/ui/vt.dat" ] && mkdir -p "$build/clip-seed" && cp "$build/src/ui/vt.dat" "$build/clip-seed/" && seeds+=("$build/clip-seed") ;;
    *) seeds+=("fuzz/seeds/${t#fuzz_}") ;;
  esac
  corpus="$build/corpus-${t#fuzz_}"
  mkdir -p "$corpus" "$build/artifacts"
  echo "fuzz: running $t for ${share}s"
  "$build/fuzz/$t" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 ${extra_options[@]+"${extra_options[@]}"} \
    -artifact_prefix="$build/artifacts/$t-" -print_final_stats=1 "$corpus" "${seeds[@]}" 2>"$build/$t.log" \
    || { tail -n 60 "$build/$t.log"; echo "fuzz: $t found a failure" >&2; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^#[0-9]+.*DONE' "$build/$t.log" || true
done
