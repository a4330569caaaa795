#!/usr/bin/env bash
# Builds the Debian package from a built tree with cpack, unpacks it into a scratch root with
# dpkg-deb and checks it as an installed system would see it: its control fields, Qt 6
# dependencies and recommendations, exactly the programs and data files and nothing else (no
# tests, benchmarks or libraries), the copyright file and changelog, a valid desktop entry and
# AppStream metainfo, the icons, the manual pages and the bash completion, and tessaview-export
# run from the unpacked tree on a small generated map, to BMP and PNG. lintian checks it as
# Debian's archive would: any error, warning or info tag fails the test (pedantic ones are shown
# only).
# Usage: debian_package_test.sh BUILD_DIR SCRATCH_DIR VERSION
set -euo pipefail
build=$1 scratch=$2 version=$3

fail() {
  echo "debian_package: $*" >&2
  exit 1
}

# Everything happens in this test's own scratch directory, cpack's output and work files
# included, so that it never meets a package build of its own or another one in build/. cpack
# first brings the tree up to date (its preinstall step), which after the build does nothing.
rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/cpack/tessaview_"$version"_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "expected one tessaview_${version}_*.deb"
fi
deb=${debs[0]}

# The control fields a user sees in apt, and the Qt 6 libraries found by dpkg-shlibdeps.
diff <(printf 'Package: tessaview\nVersion: %s\nSection: graphics\n' "$version") \
  <(dpkg-deb -f "$deb" Package Version Section) || fail "unexpected control fields"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
for package in fonts-liberation2 qt6-translations-l10n qt6-wayland; do
  grep -qE "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done

# Every tag is shown, pedantic and experimental ones included, but those fail nothing. The
# overrides the package ships (usr/share/lintian/overrides/tessaview) say why they are wrong.
lintian --fail-on error,warning,info --tag-display-limit 0 -I -E --pedantic "$deb" \
  >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log"; fail "lintian found problems"; }
cat "$scratch/lintian.log"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"

sizes=(16x16 24x24 32x32 48x48 64x64 128x128 256x256)
expected_files=(
  usr/bin/tessaview
  usr/bin/tessaview-export
  usr/share/applications/org.example.tessaview.desktop
  usr/share/bash-completion/completions/tessaview-export
  usr/share/doc/tessaview/changelog.gz
  usr/share/doc/tessaview/copyright
  usr/share/icons/hicolor/scalable/apps/tessaview.svg
  usr/share/lintian/overrides/tessaview
  usr/share/man/man1/tessaview-export.1.gz
  usr/share/man/man1/tessaview.1.gz
  usr/share/metainfo/org.example.tessaview.metainfo.xml
)
for size in "${sizes[@]}"; do
  expected_files+=("usr/share/icons/hicolor/$size/apps/tessaview.png")
done
diff <(printf '%s\n' "${expected_files[@]}" | LC_ALL=C sort) \
  <(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "the package's files differ from the programs and data files (< expected, > packaged)"

# Each icon is a PNG of the size its directory names: the width and height are the big-endian
# numbers at bytes 16 to 23, in the IHDR chunk that follows the 8-byte signature.
for size in "${sizes[@]}"; do
  icon="$root/usr/share/icons/hicolor/$size/apps/tessaview.png"
  read -r -a bytes < <(od -An -j16 -N8 -tu1 "$icon")
  width=$((bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]))
  height=$((bytes[4] << 24 | bytes[5] << 16 | bytes[6] << 8 | bytes[7]))
  [ "${width}x${height}" = "$size" ] || fail "$size icon is ${width}x${height}"
done

# The desktop entry offers the program in "Open With" but claims no file type: a package that
# installs it must not make Tessaview the viewer of every BMP file.
desktop="$root/usr/share/applications/org.example.tessaview.desktop"
desktop-file-validate "$desktop" || fail "invalid desktop entry"
for line in 'Name=Tessaview' 'Exec=tessaview %f' 'Icon=tessaview'; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
grep -qE '^Comment=.+' "$desktop" || fail "desktop entry has no description"
grep -qE '^Categories=(.*;)?Graphics;' "$desktop" || fail "desktop entry is not in Graphics"
grep -qE '^Keywords=.+;$' "$desktop" || fail "desktop entry has no keywords"
grep -qE '^Keywords\[ru\]=.+;$' "$desktop" || fail "desktop entry has no Russian keywords"
if grep -E '^MimeType' "$desktop"; then fail "desktop entry claims file types"; fi

# The metainfo is valid, names the desktop entry beside it and this version among its releases.
metainfo="$root/usr/share/metainfo/org.example.tessaview.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "invalid AppStream metainfo"
appstreamcli validate-tree --no-net "$root" || fail "metainfo and desktop entry do not agree"
for line in '<id>org.example.tessaview</id>' \
  '<launchable type="desktop-id">org.example.tessaview.desktop</launchable>' \
  "<release version=\"$version\" " '<binary>tessaview-export</binary>'; do
  grep -qF "$line" "$metainfo" || fail "metainfo lacks $line"
done

# The copyright file is in the machine-readable format; the changelog's latest entry is this
# version, compressed with neither a name nor a time stamp (gzip's flags byte 3 and the time at
# bytes 4 to 7 are all zero).
head -n1 "$root/usr/share/doc/tessaview/copyright" |
  grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright file is not machine-readable"
changelog="$root/usr/share/doc/tessaview/changelog.gz"
[ "$(zcat "$changelog" | dpkg-parsechangelog -l- -SVersion)" = "$version" ] ||
  fail "the changelog's latest entry is not $version"
[ "$(od -An -j3 -N5 -tu1 "$changelog" | tr -s ' ')" = " 0 0 0 0 0" ] ||
  fail "changelog.gz keeps a name or time stamp"

for page in tessaview tessaview-export; do
  zcat "$root/usr/share/man/man1/$page.1.gz" |
    grep -qF ".TH ${page^^} 1 \"\" \"Tessaview $version\"" ||
    fail "manual page $page(1) has no title line with the version"
done

# lintian checks the programs' relocations and position independence; whether their string
# functions are fortified it can only guess from the calls the compiler could check, which
# depend on the code. The build's own record says it: every file of the programs is compiled
# with the fortified functions and stack protection (but for the sanitizers' build, whose
# AddressSanitizer checks those functions itself).
commands=$(grep -E '"command": .*/src/' "$build/compile_commands.json")
[ -n "$commands" ] || fail "no compile commands for the programs in $build"
hardening='-fstack-protector-strong'
grep -q -- '-fsanitize=' <<<"$commands" || hardening="-D_FORTIFY_SOURCE=2 .*$hardening"
if grep -vE -- "$hardening" <<<"$commands"; then
  fail "files of the programs are compiled without the hardening flags"
fi

if ldd "$root/usr/bin/tessaview" | grep -F 'not found'; then fail "tessaview misses libraries"; fi
export_tool="$root/usr/bin/tessaview-export"
[ "$("$export_tool" --version)" = "tessaview-export $version" ] || fail "wrong --version"

# Twenty black 64 x 32 tiles, t1001.bmp to t1020.bmp: tiles 1 and 11 stand one row apart, so
# the grid is 10 columns by 2 rows. Each file is 24 bits per pixel: a 14-byte file header, a
# 40-byte information header, then 32 rows of 64 * 3 bytes (already a multiple of four). The
# header's fields are little-endian numbers.
le16() { printf '%b' "$(printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
write_tile() {
  local pixels=$((64 * 32 * 3))
  printf 'BM'; le32 $((54 + pixels)); le32 0; le32 54 # file size, reserved, pixel offset
  le32 40; le32 64; le32 32; le16 1; le16 24           # header size, width, height, planes, bits
  le32 0; le32 $pixels                                 # no compression, pixel bytes
  le32 0; le32 0; le32 0; le32 0                       # resolution, colour counts: none given
  head -c $pixels /dev/zero
}
mkdir "$scratch/tiles"
for number in $(seq 1001 1020); do write_tile >"$scratch/tiles/t$number.bmp"; done
diff <(printf 'tiles: 20\ncolumns: 10\nrows: 2\nsize: 640x384\n') \
  <("$export_tool" --info "$scratch/tiles/t1005.bmp") || fail "wrong --info output"
# The same map as a PNG file: its signature, then the header chunk's length (13), type, width
# (640) and height (384) as big-endian numbers, bit depth 8 and colour type 2 (RGB).
if ldd "$export_tool" | grep -F 'not found'; then fail "tessaview-export misses libraries"; fi
"$export_tool" "$scratch/tiles/t1005.bmp" "$scratch/map.png" || fail "the PNG export failed"
[ "$(head -c 26 "$scratch/map.png" | od -An -tx1 | tr -d ' \n')" = \
  "89504e470d0a1a0a0000000d4948445200000280000001800802" ] || fail "wrong PNG header"

echo "debian_package: $deb checked"
