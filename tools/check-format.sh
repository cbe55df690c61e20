#!/usr/bin/env bash
# Checks that every C++ file in the tree is formatted with the project's .clang-format; with --fix, formats
# them in place. Installs clang-format when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Some files are not formatted as .clang-format says: run tools/check-format.sh --fix" >&2
    exit 1
fi
echo "Formatting: ${#files[@]} files follow .clang-format"
