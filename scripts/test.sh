#!/usr/bin/env bash
# Installs what the build needs, checks the C++ formatting, builds, and runs the whole
# test suite twice: in the dev build (GCC), then in the sanitize build (clang with the
# address and undefined-behaviour sanitizers, which also compiles the libFuzzer targets;
# scripts/fuzz.sh runs them). VEK_SKIP_SANITIZE=1 skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
jobs=$(nproc)

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

if [ "${VEK_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -j "$jobs"
  ctest --preset sanitize -j "$jobs"
fi
