#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tessaview need,
# and only those that are missing, so it is quick and safe to run again.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  ccache                            # a compiler cache: builds after the first take seconds
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libdeflate-dev                    # PNG files: fast DEFLATE compression, CRC-32 and Adler-32
  zlib1g-dev                        # PNG files: joining separately compressed parts into one stream
  libpng-dev                        # the tests read back the PNG files with a decoder not ours
  pngcheck                          # the tests check the PNG files with a checker not ours
  imagemagick                       # a strict outside reader of the PNG files we write (identify)
  clang libclang-rt-14-dev          # libFuzzer with AddressSanitizer and UBSan
  clang-format                      # the formatting check of scripts/test.sh
  gnome-backgrounds webp            # real pictures (backgrounds, decoded by dwebp): the demo map
                                    # and the tests
  python3                           # cuts the demo map into tiles (scripts/make_real_map.py)
  fonts-dejavu-core                 # a sans-serif face for the windows, also headless
  fonts-liberation2                 # the face that stands in for "MS Sans Serif" at its metrics
  qt6-translations-l10n             # Qt's own dialogs in the desktop's language
  xvfb xauth                        # a display for starting the program on a bare machine
  openbox xdotool x11-utils x11-apps  # the end-to-end tests: a window manager, key presses and
                                      # clicks, window properties (xprop, xwininfo), screenshots (xwd)
  weston qt6-wayland                # the end-to-end tests under Wayland: a headless compositor with
                                    # its screenshot client, and Qt's Wayland platform
  bsdutils                          # script(1): the command-line test gives the tool a terminal
  dpkg-dev file desktop-file-utils  # building the .deb (cpack, dpkg-shlibdeps) and checking it
  lintian appstream                 # the package test: Debian's checks of the .deb, and of its
                                    # AppStream metainfo (appstreamcli)
  bash-completion                   # the completion test runs tessaview-export's completion in it
  libjs-leaflet                     # the viewer of the web page export: tessaview-export copies
                                    # its leaflet.js and leaflet.css beside each page
  chromium                          # the web page test opens the page in a real browser, headless
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
