#!/usr/bin/env bash
# Builds the tree for 64-bit ARM (the phones' processor) with Debian's cross compiler in
# build/arm64 and runs the test suite there under qemu-aarch64: the battle's goldens and
# per-step digests, the codec and the cipher (on the ARMv8 AES instructions, which the
# emulator has, and on the library) then give what they give on x86-64.
#   scripts/test-arm64.sh [CTEST ARGS...]   e.g. -R '^battle/' for the battle alone
# Installs the cross compiler, qemu-user and the libraries' arm64 packages first
# (scripts/install-deps.sh arm64). VEK_JOBS sets the build's and ctest's jobs (default:
# the cores). The whole-client walk (e2e/devtools) takes hours under the emulator and is
# left out.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh arm64
jobs=${VEK_JOBS:-$(nproc)}

cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -j "$jobs" -E '^e2e/devtools\.' "$@"
