#!/usr/bin/env bash
# The demo map the build cuts for a newcomer: its tiles are there, their numbers give its width
# of 40 cells and its 30 rows, and tessaview-export writes it, to BMP and to PNG, without error;
# ImageMagick reads the PNG file without a warning.
# Usage: demo_map_test.sh TESSAVIEW_EXPORT DEMO_MAP_DIR SCRATCH_DIR
set -euo pipefail
export_tool=$1 map=$2 scratch=$3
fail() { echo "FAILED: $*" >&2; exit 1; }

tiles=$(find "$map" -maxdepth 1 -name 't1*.bmp' | wc -l)
[ "$tiles" -eq 1197 ] || fail "$tiles tiles in $map, not 1197 (1200 less the three gaps)"
for gap in t10011.bmp t10021.bmp t10031.bmp; do
  [ ! -e "$map/$gap" ] || fail "$gap should be a gap"
done

info=$("$export_tool" --info "$map/t10001.bmp")
expected=$'tiles: 1197\ncolumns: 40\nrows: 30\nsize: 2560x1280'
[ "$info" = "$expected" ] || fail "--info says: $info"

rm -rf "$scratch" && mkdir -p "$scratch"
"$export_tool" --quiet "$map/t10001.bmp" "$scratch/demo.bmp" "$map/t10001.bmp" "$scratch/demo.png"
size=$(stat -c %s "$scratch/demo.bmp")
[ "$size" -eq $((54 + 2560 * 1280 * 4)) ] || fail "demo.bmp is $size bytes"
read_png=$(identify -regard-warnings -format '%m %wx%h' "$scratch/demo.png" 2>&1) ||
  fail "ImageMagick refuses demo.png: $read_png"
[ "$read_png" = "PNG 2560x1280" ] || fail "ImageMagick reads demo.png as $read_png"
