#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# merotron-convert's throughput and memory, in build-bench/: 10^4 to 10^7
# numbers on standard input, side by side with a floor program that only
# reads each line, parses it with std::from_chars and writes it back with
# std::to_chars at 15 digits, and with GNU units (`units -t -q` reading
# "N lb" / "kg" pairs) on 10^6 numbers; and, on one thread, the CPU time
# against the floor's on 10^6 numbers. Each time is the median of the
# rounds, the programs taking turns within each round; memory is the peak
# resident size. Prints the ratios against their targets.
# Usage: scripts/bench-convert.sh [rounds, default 5]  (bench.sh runs it as a step)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-5}"

# GNU units is installed for the comparison only.
scripts/install-deps.sh --tests libbenchmark-dev libxcb1-dev libxcb-damage0-dev units time
[ -f build-bench/CMakeCache.txt ] || cmake --preset bench
cmake --build --preset bench -j "$(nproc)" --target merotron-convert convert_floor

data=build-bench/convert-data
mkdir -p "$data"
for exponent in 4 5 6 7; do
  numbers="$data/numbers-1e$exponent.txt"
  [ -s "$numbers" ] || awk -v n="1e$exponent" 'BEGIN { srand(1); for (i = 0; i < n; i++) printf "%.6g\n", rand() * 1000 }' >"$numbers"
done
pairs="$data/units-1e6.txt"
[ -s "$pairs" ] || awk '{ print $1 " lb"; print "kg" }' "$data/numbers-1e6.txt" >"$pairs"

convert=(build-bench/convert/merotron-convert --separator=. polskie:funty metryczne:kilogramy)
# The same on one thread: what a single window's calculation costs per line.
single=(build-bench/convert/merotron-convert --threads 1 --separator=. polskie:funty metryczne:kilogramy)
floor=(build-bench/tests/bench/convert_floor)
units=(units -t -q)

# seconds <input> <command...>: the wall time of one run, output discarded.
seconds() {
  local input="$1" started ended
  shift
  started=$(date +%s%N)
  "$@" <"$input" >/dev/null
  ended=$(date +%s%N)
  echo "$(((ended - started) / 1000))"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1e6 }'; }
# cpu_microseconds <input> <command...>: user and system time of one run.
cpu_microseconds() {
  local input="$1" TIMEFORMAT='%3U %3S' used
  shift
  used=$({ time "$@" <"$input" >/dev/null; } 2>&1)
  awk -v t="$used" 'BEGIN { split(t, p, " "); printf "%d\n", (p[1] + p[2]) * 1e6 }'
}
peak_kib() {
  local input="$1"
  shift
  /usr/bin/time -f %M "$@" <"$input" 2>&1 >/dev/null | tail -n 1
}

echo "== merotron-convert: throughput against the floor, $rounds rounds, median wall time"
printf '%-10s %11s %11s %7s %13s %13s %8s %12s\n' lines "convert s" "floor s" ratio "lines/s" "1 thread s" ratio "peak KiB"
for exponent in 4 5 6 7; do
  numbers="$data/numbers-1e$exponent.txt"
  convert_times=()
  floor_times=()
  single_times=()
  for ((round = 0; round < rounds; round++)); do
    convert_times+=("$(seconds "$numbers" "${convert[@]}")")
    floor_times+=("$(seconds "$numbers" "${floor[@]}")")
    single_times+=("$(seconds "$numbers" "${single[@]}")")
  done
  convert_s=$(printf '%s\n' "${convert_times[@]}" | median)
  floor_s=$(printf '%s\n' "${floor_times[@]}" | median)
  single_s=$(printf '%s\n' "${single_times[@]}" | median)
  awk -v n="1e$exponent" -v c="$convert_s" -v f="$floor_s" -v s="$single_s" \
    -v m="$(peak_kib "$numbers" "${convert[@]}")" \
    'BEGIN { printf "%-10d %11.4f %11.4f %6.2fx %13.0f %13.4f %7.2fx %12d\n", n, c, f, c / f, n / c, s, s / f, m }'
  if [ "$exponent" = 6 ]; then million_floor=$floor_s; fi
done

echo "== merotron-convert against GNU units on 10^6 numbers, side by side"
units_times=()
convert_times=()
for ((round = 0; round < rounds; round++)); do
  units_times+=("$(seconds "$pairs" "${units[@]}")")
  convert_times+=("$(seconds "$data/numbers-1e6.txt" "${convert[@]}")")
done
units_s=$(printf '%s\n' "${units_times[@]}" | median)
million_convert=$(printf '%s\n' "${convert_times[@]}" | median)
awk -v u="$units_s" -v c="$million_convert" -v f="$million_floor" '
  function verdict(ok) { return ok ? "ok" : "MISSED" }
  BEGIN {
    printf "GNU units %.3f s, merotron-convert %.3f s, floor %.3f s\n", u, c, f
    printf "merotron-convert / GNU units: %.1f x faster  (target at least 30 x) %s\n", u / c, verdict(u / c >= 30)
    printf "merotron-convert / floor:     %.2f x          (target at most 1.5 x) %s\n", c / f, verdict(c / f <= 1.5)
  }'

echo "== merotron-convert on one thread against the floor: CPU time on 10^6 numbers, side by side"
single_cpu=()
floor_cpu=()
for ((round = 0; round < rounds; round++)); do
  single_cpu+=("$(cpu_microseconds "$data/numbers-1e6.txt" "${single[@]}")")
  floor_cpu+=("$(cpu_microseconds "$data/numbers-1e6.txt" "${floor[@]}")")
done
awk -v s="$(printf '%s\n' "${single_cpu[@]}" | median)" -v f="$(printf '%s\n' "${floor_cpu[@]}" | median)" '
  BEGIN {
    printf "one thread %.3f s, floor %.3f s CPU\n", s, f
    printf "one thread / floor:           %.2f x          (target at most 1.3 x) %s\n", s / f, s / f <= 1.3 ? "ok" : "MISSED"
  }'

# An open quote on every line (`x","`: each line's second field opens a quote
# that the next line closes and opens again, to the end) against plain lines
# of the same size, with --field 1: reading stays linear whatever the quotes.
echo "== an open quote on every line against plain lines of the same size, --field 1"
quotes="$data/open-quotes.csv"
plain="$data/plain-fields.csv"
[ -s "$quotes" ] || awk 'BEGIN { for (i = 0; i < 200003; i++) print "x\",\"" }' >"$quotes"
[ -s "$plain" ] || awk 'BEGIN { for (i = 0; i < 200003; i++) print "x,y," }' >"$plain"
fields=(build-bench/convert/merotron-convert --field 1 korce litry)
# Every line is reported as no number: the warnings go with the output.
quiet_seconds() {
  local input="$1" started ended
  shift
  started=$(date +%s%N)
  "$@" <"$input" >/dev/null 2>&1 || true
  ended=$(date +%s%N)
  echo "$(((ended - started) / 1000))"
}
quote_times=()
plain_times=()
for ((round = 0; round < rounds; round++)); do
  quote_times+=("$(quiet_seconds "$quotes" "${fields[@]}")")
  plain_times+=("$(quiet_seconds "$plain" "${fields[@]}")")
done
quote_s=$(printf '%s\n' "${quote_times[@]}" | median)
plain_s=$(printf '%s\n' "${plain_times[@]}" | median)
awk -v q="$quote_s" -v p="$plain_s" -v b="$(stat -c %s "$quotes")" '
  BEGIN {
    printf "%d bytes: open quotes %.3f s, plain lines %.3f s\n", b, q, p
    printf "open quotes / plain lines: %.2f x  (target at most 2 x) %s\n", q / p, q / p <= 2 ? "ok" : "MISSED"
  }'
