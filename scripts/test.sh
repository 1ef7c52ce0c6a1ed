#!/usr/bin/env bash
# Installs what the build needs, checks the C++ formatting, builds, and runs the whole
# test suite: the dev build, then the unit tests again under the address and UB sanitizers.
# Last, the fuzz preset compiles the whole tree with clang (nothing is fuzzed here:
# scripts/fuzz.sh runs the targets).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
jobs=$(nproc)

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

if [ "${VEK_SKIP_ASAN:-0}" != 1 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
fi

if [ "${VEK_SKIP_FUZZ_BUILD:-0}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
fi
