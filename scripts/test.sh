#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test: a
# one-minute run of the BMP reader's fuzzer, then the unit and widget tests (headless), once in
# the release build and once more in the sanitizer build, where any AddressSanitizer,
# LeakSanitizer or UBSan report fails the test that made it. Both builds take warnings as errors.
# Each step's time is printed after it, to see where a slow run goes.
set -euo pipefail
cd "$(dirname "$0")/.."
step() {
  local start=$SECONDS
  "$@"
  echo "== $* took $((SECONDS - start)) s"
}
step scripts/setup.sh
step scripts/check-format.sh
step scripts/build.sh
# The fuzzer runs on one processor beside the release tests, which spend much of their time
# waiting for virtual displays; its report follows theirs.
fuzz_log=$(mktemp)
trap 'wait; rm -f "$fuzz_log"' EXIT  # the fuzzer ends by itself within its minute
step scripts/fuzz.sh 60 >"$fuzz_log" 2>&1 &
fuzz=$!
step ctest --preset release --parallel "$(nproc)"
wait "$fuzz" || { cat "$fuzz_log"; exit 1; }
cat "$fuzz_log"
cmake --preset asan -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
step cmake --build --preset asan --parallel "$(nproc)"
step ctest --preset asan --parallel "$(nproc)"
