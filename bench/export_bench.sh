#!/usr/bin/env bash
# Times an export of generated maps of 1,000, 10,000 and 50,000 tiles (64 x 32, 24-bit, 100 cells
# wide) by tessaview-export, and on the same files by ImageMagick's montage, by a plain Pillow
# script, and by the floor: reading every tile once and writing a file of the export's size,
# flushed to disk as the export's is. Prints the median wall time of RUNS runs (default 3) and
# the peak memory of each.
#
# Usage: bench/export_bench.sh [RUNS]   (after scripts/build.sh; peers are optional)
# The peers are installed for this benchmark only: apt-get install imagemagick python3-pil time
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
tool=$PWD/build/src/cli/tessaview-export
work=${TMPDIR:-/tmp}/tessaview-export-bench
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
have_montage=0; command -v montage >/dev/null && have_montage=1
have_pillow=0; /usr/bin/python3 -c 'import PIL' 2>/dev/null && have_pillow=1
[ $have_montage = 1 ] || echo "ImageMagick's montage is missing (apt-get install imagemagick): skipped" >&2
[ $have_pillow = 1 ] || echo "Pillow is missing (apt-get install python3-pil): skipped" >&2

mkdir -p "$work"
# ImageMagick's default policy refuses pictures this large; this one lifts its limits. (montage
# expands the quoted pattern of tile names itself, in name order.)
cat >"$work/policy.xml" <<'XML'
<policymap>
  <policy domain="resource" name="width" value="1MP"/>
  <policy domain="resource" name="height" value="1MP"/>
  <policy domain="resource" name="area" value="4GP"/>
  <policy domain="resource" name="memory" value="8GiB"/>
  <policy domain="resource" name="map" value="8GiB"/>
  <policy domain="resource" name="disk" value="16GiB"/>
</policymap>
XML
cat >"$work/paste.py" <<'PY'
# The straightforward way with Pillow: paste each tile at its place, save the picture.
import sys
from PIL import Image
listing, out, columns = sys.argv[1], sys.argv[2], 100
tiles = open(listing).read().split()
rows = (len(tiles) + columns - 1) // columns
picture = Image.new("RGB", (columns * 64, rows * 32))
for i, path in enumerate(tiles):
    with Image.open(path) as tile:
        picture.paste(tile, ((i % columns) * 64, (i // columns) * 32))
picture.save(out, "BMP")
PY

source bench/measure.sh

floor() {  # reading every tile, then writing and flushing a file of the export's size
  xargs -0 cat <"$1" >/dev/null
  dd if=/dev/zero of="$2" bs=1M count="$3" conv=fsync status=none
}
export -f floor

printf '| tiles | picture | Tessaview | montage | Pillow | floor | Tessaview / floor |\n'
printf '|---:|---:|---:|---:|---:|---:|---:|\n'
for count in 1000 10000 50000; do
  map=$work/map-$count
  [ -d "$map" ] || bench/make_map.py "$map" "$count"
  (cd "$map" && find . -name '*.bmp' | sort | sed "s|^\.|$map|") >"$work/list-$count"
  tr '\n' '\0' <"$work/list-$count" >"$work/list0-$count"
  first=$(head -n 1 "$work/list-$count")
  read -r ours ours_mib < <(measure "$tool" --quiet "$first" "$work/out.bmp")
  size=$(stat -c %s "$work/out.bmp")
  picture=$("$tool" --info "$first" | sed -n 's/^size: //p')
  read -r base base_mib < <(measure bash -c 'floor "$@"' _ "$work/list0-$count" "$work/floor.bmp" \
    $(( (size + 1048575) / 1048576 )))
  mont="-"; pil="-"
  if [ $have_montage = 1 ]; then
    read -r t m < <(MAGICK_CONFIGURE_PATH=$work measure montage -mode concatenate -tile 100x \
      "$map/*.bmp" "BMP3:$work/montage.bmp")
    mont="$t s, $m MiB"
  fi
  if [ $have_pillow = 1 ]; then
    read -r t m < <(measure /usr/bin/python3 "$work/paste.py" "$work/list-$count" "$work/pillow.bmp")
    pil="$t s, $m MiB"
  fi
  printf '| %s | %s | %s s, %s MiB | %s | %s | %s s, %s MiB | %.2f |\n' "$count" "$picture" \
    "$ours" "$ours_mib" "$mont" "$pil" "$base" "$base_mib" "$(echo "$ours / $base" | bc -l)"
  rm -f "$work"/*.bmp
done
