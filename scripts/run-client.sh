#!/usr/bin/env bash
# Installs what the build needs, builds, and runs the headless client against the
# local peers and the demo content. Extra arguments go to the client (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

exec build/release/app/vek-client --data build/release/content "$@"
