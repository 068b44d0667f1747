#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark with one command, in build-bench/: the number rules
# next to the raw standard calls and a whole calculation (Google Benchmark),
# then merotron's start-up to its first shown window and its peak memory,
# next to a bare Qt window with a menu bar, offscreen, printed as ratios.
# Usage: scripts/bench.sh [start-up runs per program, default 40]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-40}"

scripts/install-deps.sh hyperfine libbenchmark-dev time
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEROTRON_BUILD_BENCHMARKS=ON
cmake --build build-bench -j "$(nproc)" --target number_rules_bench bare_window merotron

echo "== Number rules and a whole calculation"
build-bench/tests/bench/number_rules_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Both programs leave right after their first window is shown.
export QT_QPA_PLATFORM=offscreen MEROTRON_EXIT_AFTER_SHOW=1
bare=build-bench/tests/bench/bare_window
program=build-bench/window/merotron

echo "== Start-up to the first shown window, $runs runs each"
hyperfine -N --style basic --warmup 5 --runs "$runs" --export-csv build-bench/startup.csv \
  -n bare_window "$bare" -n merotron "$program"

# Median peak resident memory in KiB over the runs.
peak_memory() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1
  done | sort -n | awk '{ kib[NR] = $1 } END { print kib[int((NR + 1) / 2)] }'
}
bare_kib=$(peak_memory "$bare")
program_kib=$(peak_memory "$program")

echo "== Ratios, merotron / bare window"
awk -F, -v bare_kib="$bare_kib" -v program_kib="$program_kib" '
  $1 == "bare_window" { bare = $4 }
  $1 == "merotron" { program = $4 }
  function verdict(ratio, limit) { return ratio <= limit ? "ok" : "MISSED" }
  END {
    time_ratio = program / bare
    memory_ratio = program_kib / bare_kib
    printf "start-up time (median) %5.1f ms / %5.1f ms  = %.2f x  (target at most 1.10 x) %s\n",
      program * 1000, bare * 1000, time_ratio, verdict(time_ratio, 1.10)
    printf "peak memory (median)   %5.1f MiB / %4.1f MiB = %.2f x  (target at most 1.10 x) %s\n",
      program_kib / 1024, bare_kib / 1024, memory_ratio, verdict(memory_ratio, 1.10)
  }' build-bench/startup.csv

# A huge paste in the real window, offscreen: time per step and memory.
echo "== A huge paste: three 10 MiB pastes over the input, Enter, Backspace, the copy path"
cmake --build build-bench -j "$(nproc)" --target huge_paste
build-bench/tests/bench/huge_paste 10
