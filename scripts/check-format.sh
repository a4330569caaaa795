#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says; names each file that is
# not, and the command that formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
  echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2
  exit 1
}
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# Batches of files on every processor: one clang-format per file took half a minute. Each file
# that differs is named in the messages of its batch.
mapfile -t unformatted < <(
  printf '%s\0' "${files[@]}" |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run -Werror 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u
)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "format: ${#unformatted[@]} file(s) not formatted as .clang-format says:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "format: to fix them, run: clang-format -i ${unformatted[*]}" >&2
  exit 1
fi
echo "format: ${#files[@]} C++ files formatted as .clang-format says"
