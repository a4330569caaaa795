#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: a one-minute run of the BMP
# reader's fuzzer, then the unit and widget tests (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
scripts/fuzz.sh 60
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
