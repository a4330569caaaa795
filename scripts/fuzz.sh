#!/usr/bin/env bash
# Builds the BMP reader's fuzzer with clang in build-fuzz/ and runs it for SECONDS seconds
# (default 60) over a working copy of fuzz/corpus/ kept in build-fuzz/corpus/. Exits non-zero
# on any finding (crash, sanitizer report, timeout, memory limit); the input that caused it is
# left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz  # the "fuzz" preset's tree
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"
mkdir -p "$build/corpus" "$build/findings"
for seed in fuzz/corpus/*; do
  [ -e "$build/corpus/${seed##*/}" ] || cp "$seed" "$build/corpus/"
done
# The fuzzer's own output is long; keep it in a log and show it only when something was found.
log="$build/fuzz.log"
if ! "$build/fuzz/bmp_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/" -print_final_stats=1 "$build/corpus" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "fuzz: the BMP reader failed on an input; see $build/findings/ and $log" >&2
  exit 1
fi
echo "fuzz: $(grep -m1 '^Done' "$log"), no findings"
