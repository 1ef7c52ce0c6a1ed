#!/usr/bin/env bash
# Builds the tree for 64-bit ARM (the phones' processor) with Debian's cross compiler in
# build/arm64 and runs the test suite there under qemu-aarch64: the battle's goldens and
# per-step digests, the codec and the cipher (on the ARMv8 AES instructions, which the
# emulator has, and on the library) then give what they give on x86-64.
#   scripts/test-arm64.sh [CTEST ARGS...]   e.g. -R '^battle/' for the battle alone
# Installs the cross compiler, qemu-user and the libraries' arm64 packages first
# (scripts/install-deps.sh arm64). VEK_JOBS sets the build's and ctest's jobs (default:
# the cores).
#
# Left out: what starts another arm64 program from inside a test, which the kernel runs
# only through a binfmt handler for the emulator, and a machine need not have one: the
# end-to-end tests (e2e/, which start the client; their whole-client walk would take
# hours under the emulator anyway) and the one death test that runs in a fresh process
# of the test program (core.CallUtilIds).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh arm64
jobs=${VEK_JOBS:-$(nproc)}

cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -j "$jobs" -E '^(e2e/|core\.CallUtilIds\.)' "$@"
