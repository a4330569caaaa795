#!/usr/bin/env bash
# What --columns auto costs: on a map of 10,000 tiles (100 x 100 cells, 64 x 32, 24-bit) cut from
# a real picture, one of Debian's GNOME backgrounds, times in one run the export at the width
# given (--columns 100), the export at the width the pictures suggest (--columns auto: the
# suggestion, then the same export), and the suggestion alone (--info --columns auto against
# --info). Prints the median wall time of RUNS runs (default 5) and the peak memory of each, the
# width suggested, and the ratio of the auto export to the plain one (the target: at most 2).
#
# Usage: bench/columns_bench.sh [RUNS] [BACKGROUND.webp]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
background=${2:-/usr/share/backgrounds/gnome/adwaita-d.webp}
tool=$PWD/build/src/cli/tessaview-export
work=${TMPDIR:-/tmp}/tessaview-columns-bench
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
source bench/measure.sh

mkdir -p "$work"
map=$work/map-$(basename "$background" .webp)
# Six digits, as modules name their tiles (t1000001.bmp); the numbers alone make it 10 wide.
[ -d "$map" ] || scripts/make_real_map.py "$background" "$map" 100 10000 --digits 6
tile=$map/t1000001.bmp
suggested=$("$tool" --info --columns auto "$tile" | sed -n 's/^columns: //p')
"$tool" --quiet --columns 100 "$tile" "$work/out.bmp"  # warms the page cache

read -r plain plain_mib < <(measure "$tool" --quiet --columns 100 "$tile" "$work/out.bmp")
read -r auto auto_mib < <(measure "$tool" --quiet --columns auto "$tile" "$work/out.bmp")
read -r info info_mib < <(measure "$tool" --info "$tile")
read -r suggest suggest_mib < <(measure "$tool" --info --columns auto "$tile")

printf 'map: %s, 10000 tiles, 100 cells wide; suggested width: %s\n' "$(basename "$background")" \
  "$suggested"
printf '| run | time | peak memory |\n|---|---:|---:|\n'
printf '| export, --columns 100 | %s s | %s MiB |\n' "$plain" "$plain_mib"
printf '| export, --columns auto | %s s | %s MiB |\n' "$auto" "$auto_mib"
printf '| --info | %s s | %s MiB |\n' "$info" "$info_mib"
printf '| --info --columns auto | %s s | %s MiB |\n' "$suggest" "$suggest_mib"
printf 'export with --columns auto / export: %.2f (target: at most 2)\n' \
  "$(awk -v a="$auto" -v p="$plain" 'BEGIN { print a / p }')"
