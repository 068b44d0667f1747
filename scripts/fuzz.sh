#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang in build-fuzz/ and runs them all at the same
# time, each for the given number of seconds (default 60). A finding in any
# of them fails the script, with the failing input saved under
# build-fuzz/findings/ and the end of that fuzzer's log printed.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

scripts/install-deps.sh --tests clang libclang-rt-14-dev
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
fuzzers=(read_number_fuzzer format_number_fuzzer calculation_fuzzer bridge_fuzzer record_fuzzer)

for fuzzer in "${fuzzers[@]}"; do
  [ -x "build-fuzz/tests/fuzz/$fuzzer" ] || {
    echo "no fuzzer build-fuzz/tests/fuzz/$fuzzer: the fuzz preset did not build it" >&2
    exit 1
  }
done

mkdir -p build-fuzz/findings
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
echo "== ${fuzzers[*]}: ${seconds}s each, at the same time"
for fuzzer in "${fuzzers[@]}"; do
  corpus="build-fuzz/corpus/$fuzzer"
  mkdir -p "$corpus"
  dictionary=tests/fuzz/numbers.dict
  [ -f "tests/fuzz/$fuzzer.dict" ] && dictionary="tests/fuzz/$fuzzer.dict"
  build-fuzz/tests/fuzz/"$fuzzer" "$corpus" -dict="$dictionary" \
    -max_total_time="$seconds" -max_len=1024 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$fuzzer-" >"build-fuzz/findings/$fuzzer.log" 2>&1 &
  pids+=("$!")
done

failed=()
for i in "${!fuzzers[@]}"; do
  fuzzer=${fuzzers[$i]}
  log="build-fuzz/findings/$fuzzer.log"
  status=0
  wait "${pids[$i]}" || status=$?
  echo "== $fuzzer"
  if [ "$status" -eq 0 ]; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
    continue
  fi
  failed+=("$fuzzer")
  tail -n 40 "$log" >&2
  # libFuzzer names the input it saved; a fuzzer that ended without one
  # (it could not start, say) is reported as such.
  if input="$(grep -oE 'Test unit written to [^ ]+' "$log" | tail -n 1)"; then
    echo "$fuzzer found a failing input: ${input#Test unit written to }" >&2
  else
    echo "$fuzzer ended with exit code $status and saved no input: see $log" >&2
  fi
done
trap - EXIT
[ ${#failed[@]} -eq 0 ] || { echo "Fuzzing FAILED: ${failed[*]}" >&2; exit 1; }
echo "All fuzzers ran ${seconds}s each without a finding."
