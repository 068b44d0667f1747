#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang in build-fuzz/ and runs each of them for the
# given number of seconds (default 60). A finding stops the script with the
# failing input saved under build-fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

scripts/install-deps.sh --tests clang libclang-rt-14-dev
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
fuzzers=(read_number_fuzzer format_number_fuzzer calculation_fuzzer bridge_fuzzer record_fuzzer)

mkdir -p build-fuzz/findings
for fuzzer in "${fuzzers[@]}"; do
  corpus="build-fuzz/corpus/$fuzzer"
  mkdir -p "$corpus"
  log="build-fuzz/findings/$fuzzer.log"
  echo "== $fuzzer for ${seconds}s"
  dictionary=tests/fuzz/numbers.dict
  [ -f "tests/fuzz/$fuzzer.dict" ] && dictionary="tests/fuzz/$fuzzer.dict"
  if ! build-fuzz/tests/fuzz/"$fuzzer" "$corpus" -dict="$dictionary" \
    -max_total_time="$seconds" -max_len=1024 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$fuzzer-" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "$fuzzer found a failing input: see build-fuzz/findings/" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
done
echo "All fuzzers ran ${seconds}s each without a finding."
