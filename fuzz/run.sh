#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for the given number of seconds (default 60), starting from the seed
# corpora. Usage: fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_settings fuzz_clip fuzz_options fuzz_rules_text)

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRUNE_FUZZ=ON -DKESTRUNE_BUILD_TESTS=OFF -DKESTRUNE_BUILD_BENCHMARKS=OFF >/dev/null
extra=()
case " ${targets[*]} " in *" fuzz_clip "*) extra+=(kestrune_clip) ;; esac
cmake --build "$build" -j2 --target "${targets[@]}" "${extra[@]}"

for t in "${targets[@]}"; do
  seeds=("fuzz/seeds/${t#fuzz_}")
  case "$t" in
    fuzz_settings) seeds+=(examples) ;;
    fuzz_rules_text) seeds+=(tests/fixtures/rules) ;;
    fuzz_clip) [ -f "$build/src/ui/vt.dat" ] && mkdir -p "$build/clip-seed" && cp "$build/src/ui/vt.dat" "$build/clip-seed/" && seeds+=("$build/clip-seed") ;;
  esac
  corpus="$build/corpus-${t#fuzz_}"
  mkdir -p "$corpus" "$build/artifacts"
  echo "fuzz: running $t for ${seconds}s"
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$t-" -print_final_stats=1 "$corpus" "${seeds[@]}" 2>"$build/$t.log" \
    || { tail -n 60 "$build/$t.log"; echo "fuzz: $t found a failure" >&2; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^#[0-9]+.*DONE' "$build/$t.log" || true
done
