#!/usr/bin/env bash
# Configures and builds the release tree in build/ (or $BUILD_DIR) with the "release" preset of
# CMakePresets.json, which also holds the sanitizer ("asan") and fuzzer ("fuzz") builds. A
# warning is an error here, as it is in every build the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake --preset release -B "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
