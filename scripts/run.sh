#!/usr/bin/env bash
# Installs what is missing, builds Tessaview and starts it.
# Without a display it starts inside a virtual one (Xvfb), so the command still works on a server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec build/src/shell/tessaview "$@"
fi
echo "No display found: starting Tessaview inside Xvfb." >&2
exec xvfb-run -a build/src/shell/tessaview "$@"
