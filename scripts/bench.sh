#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark with one command, in build-bench/: the number rules
# next to the raw standard calls and a whole calculation (Google Benchmark),
# then start-up as a user sees it: the time to the first pixels of the window
# on an X server and the peak memory, next to a plain Qt program with the same
# widgets and to a bare Qt window, printed as ratios; last, what a huge paste
# costs in the real window; and merotron-convert's throughput against a
# floor program and GNU units (scripts/bench-convert.sh, which runs alone too).
# Usage: scripts/bench.sh [start-up rounds, default 40]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-40}"

scripts/install-deps.sh --tests libbenchmark-dev libxcb1-dev libxcb-damage0-dev
cmake --preset bench
cmake --build --preset bench -j "$(nproc)"

echo "== Number rules and a whole calculation"
build-bench/tests/bench/number_rules_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# ---- Start-up: to the first pixels on an X server -------------------------
# On a virtual X server of its own, with a session bus of its own, each round
# starts the three programs one after another, the order turned each round,
# and each is compared with the same-widget floor of its round.
echo "== Start-up to the first pixels on an X server (Xvfb), $runs rounds"
startup_report=build-bench/startup.txt
xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" dbus-run-session -- \
  build-bench/tests/bench/first_pixels --runs "$runs" --also bare_window \
  same_widgets=build-bench/tests/bench/same_widgets \
  merotron=build-bench/window/merotron \
  bare_window=build-bench/tests/bench/bare_window 2>/dev/null | tee "$startup_report"

echo "== Ratios, merotron / same widgets (medians of the paired rounds)"
awk '
  $1 == "merotron" && !done { time = $4; memory = $8; done = 1 }
  function verdict(ratio, limit) { return ratio <= limit ? "ok" : "MISSED" }
  END {
    printf "to the first pixels %.3f x  (target at most 1.05 x) %s\n", time, verdict(time, 1.05)
    printf "peak memory         %.3f x  (target at most 1.03 x) %s\n", memory, verdict(memory, 1.03)
  }' "$startup_report"

# A huge paste in the real window, offscreen: time per step and memory.
echo "== The input box's bound: 10 MiB pastes refused, 32 767 characters pasted, keys at that length, the copy path"
build-bench/tests/bench/huge_paste 10

echo "== merotron-convert: a column of numbers"
scripts/bench-convert.sh
