#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test: a
# one-minute run of the BMP reader's fuzzer, then the unit and widget tests (headless), once in
# the release build and once more in the sanitizer build, where any AddressSanitizer,
# LeakSanitizer or UBSan report fails the test that made it. Both builds take warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
scripts/build.sh
scripts/fuzz.sh 60
ctest --preset release --parallel "$(nproc)"
cmake --preset asan -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan --parallel "$(nproc)"
