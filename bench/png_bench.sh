#!/usr/bin/env bash
# Times the PNG export against the BMP export of the same map, in one run: a real picture's map of
# 10,000 tiles of 64 x 32, 100 cells wide (6,400 pixels wide), cut from one of Debian's GNOME
# backgrounds. The two exports run in turns, RUNS times each (default 5), with the page cache's
# dirty pages flushed before each, so that a machine whose load changes weighs on both alike.
# Prints for each the median wall time and processor time (user and system) and the PNG export's
# peak memory; the median of the runs' PNG / BMP wall-time ratios and the ratio of the processor
# times; and Pillow's PNG of the same pixels (its default, compress level 6: the time of the save
# alone, and the size), with our size / Pillow's.
#
# Usage: bench/png_bench.sh [RUNS]   (after scripts/build.sh; Pillow is optional)
# Pillow is installed for this benchmark only: apt-get install python3-pil time
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
tool=$PWD/build/src/cli/tessaview-export
work=${TMPDIR:-/tmp}/tessaview-png-bench
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
have_pillow=0; /usr/bin/python3 -c 'import PIL' 2>/dev/null && have_pillow=1
[ $have_pillow = 1 ] || echo "Pillow is missing (apt-get install python3-pil): skipped" >&2

mkdir -p "$work"
map=$work/map
[ -d "$map" ] || scripts/make_real_map.py /usr/share/backgrounds/gnome/wood-d.webp "$map" 100 10000

# export OUT: one export of the map to OUT; prints "wall-seconds processor-seconds peak-KiB".
export_once() {
  sync
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$tool" --quiet --columns 100 \
    "$map/t10001.bmp" "$1" >/dev/null 2>&1 || { echo "failed: export to $1" >&2; cat "$work/time" >&2; exit 1; }
  tail -n 1 "$work/time" | awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/runs"
for _ in $(seq "$runs"); do
  export_once "$work/out.bmp" >"$work/bmp-run"
  export_once "$work/out.png" >"$work/png-run"
  read -r bmp_wall bmp_cpu _ <"$work/bmp-run"
  read -r png_wall png_cpu png_kib <"$work/png-run"
  echo "$bmp_wall $bmp_cpu $png_wall $png_cpu $png_kib" >>"$work/runs"
done
field() { awk -v f="$1" '{ print $f }' "$work/runs" | median; }
bmp=$(field 1) bmp_cpu=$(field 2) png=$(field 3) png_cpu=$(field 4)
png_mib=$(awk '$5 > m { m = $5 } END { printf "%d", (m + 512) / 1024 }' "$work/runs")
ratio=$(awk '{ printf "%.3f\n", $3 / $1 }' "$work/runs" | median)
size=$(stat -c %s "$work/out.png")
picture=$("$tool" --info --columns 100 "$map/t10001.bmp" | sed -n 's/^size: //p')
printf 'picture: %s, %s runs of each, in turns\n' "$picture" "$runs"
printf 'BMP export: %s s (processor %s s)\n' "$bmp" "$bmp_cpu"
printf 'PNG export: %s s (processor %s s), %s MiB peak, %s bytes\n' "$png" "$png_cpu" "$png_mib" "$size"
printf 'PNG / BMP time: %.2f (the median of the runs'"'"' ratios: %s; of processor time: %.2f)\n' \
  "$(echo "$png / $bmp" | bc -l)" "$ratio" "$(echo "$png_cpu / $bmp_cpu" | bc -l)"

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
rm -f "$work"/out.* "$work"/pillow.png "$work"/runs "$work"/*-run "$work"/time
