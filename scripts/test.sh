#!/usr/bin/env bash
# Installs what the build needs, checks the C++ formatting, builds, and runs the whole
# test suite once, in the sanitize build: clang with the address and undefined-behaviour
# sanitizers, which also compiles the libFuzzer targets (scripts/fuzz.sh runs them). One
# build that runs every test under the sanitizers catches more than a plain build and costs
# half of two. VEK_TEST_PRESET=dev runs the suite in the GCC dev build instead, the quick
# check while working; build both before landing a change of many files (CONTRIBUTING.md).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
jobs=$(nproc)
preset=${VEK_TEST_PRESET:-sanitize}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
