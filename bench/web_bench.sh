#!/usr/bin/env bash
# Times a map written as a web page by tessaview-export against libvips's dzsave making the same
# Google-layout pyramid of PNG tiles from the map's BMP export (the BMP export's own time not
# counted for vips), on a map of 10,000 tiles cut from one of Debian's GNOME backgrounds, 100
# cells wide. Prints the median wall time of RUNS runs (default 3), the peak memory, the tiles
# written and their bytes, and the ratio of the times, all from one run of the script.
#
# Usage: bench/web_bench.sh [RUNS]   (after scripts/build.sh)
# The peer is installed for this benchmark only: apt-get install libvips-tools time webp
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
tool=$PWD/build/src/cli/tessaview-export
work=${TMPDIR:-/tmp}/tessaview-web-bench
picture=/usr/share/backgrounds/gnome/adwaita-l.webp
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
command -v vips >/dev/null || { echo "needs vips: apt-get install libvips-tools" >&2; exit 1; }
[ -f "$picture" ] || { echo "needs $picture: apt-get install gnome-backgrounds" >&2; exit 1; }

mkdir -p "$work"
source bench/measure.sh

map=$work/map
[ -d "$map" ] || scripts/make_real_map.py "$picture" "$map/" 100 10000 --holes 11,21,31,41,51,61,71,81,91
first=$map/t10001.bmp
"$tool" --quiet "$first" "$work/map.bmp"

tiles() {  # the PNG tiles under a folder, and their bytes
  find "$1" -name '*.png' -printf '%s\n' | awk '{ n++; b += $1 } END { printf "%d %.1f\n", n, b / 1e6 }'
}

rm -rf "$work/page.html" "$work/page_files"
read -r ours ours_mib < <(measure "$tool" --quiet "$first" "$work/page.html")
read -r ours_tiles ours_mb < <(tiles "$work/page_files")
rm -rf "$work/vips"
read -r peer peer_mib < <(measure bash -c 'rm -rf "$1" "$1.dzi"; vips dzsave "$2" "$1" \
  --layout google --suffix .png' _ "$work/vips" "$work/map.bmp")
read -r peer_tiles peer_mb < <(tiles "$work/vips")

printf '| | time | peak memory | tiles | bytes |\n|---|---:|---:|---:|---:|\n'
printf '| tessaview-export OUT.html | %s s | %s MiB | %s | %s MB |\n' "$ours" "$ours_mib" \
  "$ours_tiles" "$ours_mb"
printf '| vips dzsave --layout google --suffix .png | %s s | %s MiB | %s | %s MB |\n' "$peer" \
  "$peer_mib" "$peer_tiles" "$peer_mb"
awk -v a="$ours" -v b="$peer" 'BEGIN { printf "tessaview / vips: %.2f\n", a / b }'
