#!/usr/bin/env bash
# What -j gains: eight maps of 10,000 tiles (100 x 100 cells, 64 x 32, 24-bit), each cut from a
# different real picture (Debian's GNOME backgrounds), exported in one call one at a time (-j 1)
# and as many at once as there are processors (the default), as FORMAT (bmp or png) files. Also
# times the floor that no number of threads passes for BMP files: writing the same bytes to disk,
# flushed as the export flushes them. Prints the median wall time of RUNS runs (default 3), the
# peak memory, and the ratio of the default to -j 1 (the target: at most 0.6).
#
# Usage: bench/jobs_bench.sh [RUNS] [FORMAT]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
format=${2:-bmp}
tool=$PWD/build/src/cli/tessaview-export
work=${TMPDIR:-/tmp}/tessaview-jobs-bench
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
source bench/measure.sh

mkdir -p "$work"
args=()
for name in adwaita-d grid-l licorice-d pixels-l symbolic-d truchet-l vnc-d wood-l; do
  map=$work/map-$name
  [ -d "$map" ] ||
    scripts/make_real_map.py "/usr/share/backgrounds/gnome/$name.webp" "$map" 100 10000 --digits 6
  args+=("$map/t1000001.bmp" "$work/$name.$format")
done
"$tool" --quiet -j 1 "${args[@]}"  # warms the page cache

read -r one one_mib < <(measure "$tool" --quiet -j 1 "${args[@]}")
read -r all all_mib < <(measure "$tool" --quiet "${args[@]}")
floor_once() {
  for ((i = 1; i < ${#args[@]}; i += 2)); do
    dd if="${args[i]}" of="$work/floor" bs=4M conv=fdatasync status=none
  done
}
read -r floor _ < <(measure bash -c "$(declare -p args work); $(declare -f floor_once); floor_once")

printf 'eight maps to %s, %s processors\n' "$format" "$(nproc)"
printf '| run | time | peak memory |\n|---|---:|---:|\n'
printf '| -j 1 | %s s | %s MiB |\n' "$one" "$one_mib"
printf '| -j %s (default) | %s s | %s MiB |\n' "$(nproc)" "$all" "$all_mib"
printf '| writing the same bytes, flushed | %s s | |\n' "$floor"
printf 'default / -j 1: %.2f (target: at most 0.6)\n' \
  "$(awk -v a="$all" -v o="$one" 'BEGIN { print a / o }')"
