#!/usr/bin/env bash
# Installs what is missing, builds Tessaview and starts it: on the demo map the build cuts from a
# real picture (build/demo-map/), or with the arguments given (scripts/run.sh TILE).
# Without a display it starts inside a virtual one (Xvfb), so the command still works on a server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ $# -eq 0 ] && [ -f build/demo-map/t10001.bmp ]; then
  set -- build/demo-map/t10001.bmp
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec build/src/shell/tessaview "$@"
fi
echo "No display found: starting Tessaview inside Xvfb." >&2
exec xvfb-run -a build/src/shell/tessaview "$@"
