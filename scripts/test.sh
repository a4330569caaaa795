#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and widget tests
# (headless), then a one-minute run of the BMP reader's fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/fuzz.sh 60
