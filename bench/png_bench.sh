#!/usr/bin/env bash
# Times the PNG export against the BMP export of the same map, in one run: a real picture's map of
# 10,000 tiles of 64 x 32, 100 cells wide (6,400 pixels wide), cut from one of Debian's GNOME
# backgrounds. Prints the median wall time of RUNS runs (default 3) of each, the PNG export's peak
# memory, and Pillow's PNG of the same pixels (its default, compress level 6: the time of the save
# alone, and the size), then the ratios: PNG / BMP time, our size / Pillow's.
#
# Usage: bench/png_bench.sh [RUNS]   (after scripts/build.sh; Pillow is optional)
# Pillow is installed for this benchmark only: apt-get install python3-pil time
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
tool=$PWD/build/src/cli/tessaview-export
work=${TMPDIR:-/tmp}/tessaview-png-bench
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
have_pillow=0; /usr/bin/python3 -c 'import PIL' 2>/dev/null && have_pillow=1
[ $have_pillow = 1 ] || echo "Pillow is missing (apt-get install python3-pil): skipped" >&2

mkdir -p "$work"
map=$work/map
[ -d "$map" ] || scripts/make_real_map.py /usr/share/backgrounds/gnome/wood-d.webp "$map" 100 10000
source bench/measure.sh

read -r bmp _ < <(measure "$tool" --quiet --columns 100 "$map/t10001.bmp" "$work/out.bmp")
read -r png png_mib < <(measure "$tool" --quiet --columns 100 "$map/t10001.bmp" "$work/out.png")
size=$(stat -c %s "$work/out.png")
picture=$("$tool" --info --columns 100 "$map/t10001.bmp" | sed -n 's/^size: //p')
printf 'picture: %s, %s runs\n' "$picture" "$runs"
printf 'BMP export: %s s\n' "$bmp"
printf 'PNG export: %s s, %s MiB peak, %s bytes\n' "$png" "$png_mib" "$size"
printf 'PNG / BMP time: %.2f\n' "$(echo "$png / $bmp" | bc -l)"

if [ $have_pillow = 1 ]; then
  # The same pixels, decoded from our BMP beforehand: only Pillow's encoding is timed.
  read -r pil_time pil_size < <(/usr/bin/python3 - "$work/out.bmp" "$work/pillow.png" "$runs" <<'PY'
import os, sys, time
from PIL import Image
source, out, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
picture = Image.open(source).convert("RGB")
times = []
for _ in range(runs):
    start = time.perf_counter()
    picture.save(out, "PNG", compress_level=6)
    times.append(time.perf_counter() - start)
print("%.2f %d" % (sorted(times)[(runs - 1) // 2], os.path.getsize(out)))
PY
)
  printf 'Pillow PNG (level 6): %s s, %s bytes\n' "$pil_time" "$pil_size"
  printf 'our size / Pillow size: %.3f\n' "$(echo "$size / $pil_size" | bc -l)"
  printf 'PNG export / Pillow save time: %.2f\n' "$(echo "$png / $pil_time" | bc -l)"
fi
rm -f "$work"/out.* "$work"/pillow.png
