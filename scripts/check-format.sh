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
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "format: ${#unformatted[@]} file(s) not formatted as .clang-format says:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "format: to fix them, run: clang-format -i ${unformatted[*]}" >&2
  exit 1
fi
echo "format: ${#files[@]} C++ files formatted as .clang-format says"
