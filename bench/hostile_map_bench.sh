#!/usr/bin/env bash
# Times tessaview-export on maps made to hurt it, each against a normal map of the same count in
# the same run: 1,000 tiles whose 54-byte headers claim 8192 x 8192 pixels; 300 good tiles each
# made a sparse 100 GB file; and 10,000 tiles 8,000 columns wide. Prints the median wall time of
# RUNS runs (default 3) and the peak memory of each, and the ratio of the times. The goal: each
# within 2x of its normal map's time, and under 64 MiB at its peak. The floor shows what writing
# alone costs: reading every tile's first 64 KiB once and writing a file of the export's size,
# flushed to disk as the export's is (the wide map's picture is eight times the normal one's).
#
# Usage: bench/hostile_map_bench.sh [RUNS]   (after scripts/build.sh; needs GNU time)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
tool=${TESSAVIEW_EXPORT:-$PWD/build/src/cli/tessaview-export}
work=${TMPDIR:-/tmp}/tessaview-hostile-bench
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
mkdir -p "$work"

source bench/measure.sh

floor() {  # reading the start of every tile once, then writing and flushing a file of SIZE bytes
  find "$1" -name '*.bmp' -exec head -q -c 65536 {} + >/dev/null
  dd if=/dev/zero of="$2" bs=1M count="$3" conv=fsync status=none
}
export -f floor

# make NAME ARGS...: the map NAME made by make_map.py with ARGS, once.
make() {
  local name=$1; shift
  [ -d "$work/$name" ] || bench/make_map.py "$work/$name" "$@"
}
make normal-1000 1000
make claim-1000 1000 --claim 8192x8192
make normal-300 300
if [ ! -d "$work/sparse-300" ]; then
  bench/make_map.py "$work/sparse-300" 300
  truncate -s 100G "$work/sparse-300"/*.bmp  # holes: no disk is used
fi
make normal-10000 10000
make wide-10000 10000 8000

printf '| map | picture | Tessaview | normal map | time ratio | under 64 MiB | floor | ratio to floor |\n'
printf '|---|---:|---:|---:|---:|---|---:|---:|\n'
row() {  # row WHAT MAP NORMAL
  local first normal_first picture
  first="$work/$2/t1000001.bmp"
  normal_first="$work/$3/t1000001.bmp"
  picture=$("$tool" --info "$first" | sed -n 's/^size: //p')
  read -r t m < <(measure "$tool" --quiet "$first" "$work/out.bmp")
  size=$(stat -c %s "$work/out.bmp")
  read -r nt nm < <(measure "$tool" --quiet "$normal_first" "$work/out.bmp")
  read -r ft _ < <(measure bash -c 'floor "$@"' _ "$work/$2" "$work/floor.bmp" \
    $(( (size + 1048575) / 1048576 )))
  printf '| %s | %s | %s s, %s MiB | %s s, %s MiB | %.2f | %s | %s s | %.2f |\n' "$1" "$picture" \
    "$t" "$m" "$nt" "$nm" "$(echo "$t / $nt" | bc -l)" "$([ "$m" -lt 64 ] && echo yes || echo NO)" \
    "$ft" "$(echo "$t / $ft" | bc -l)"
  rm -f "$work/out.bmp" "$work/floor.bmp"
}
row "1,000 tiles claiming 8192 x 8192 in 54 bytes" claim-1000 normal-1000
row "300 tiles as sparse 100 GB files" sparse-300 normal-300
row "10,000 tiles, 8,000 columns wide" wide-10000 normal-10000
