#!/usr/bin/env bash
# Installs what the build needs, builds, starts the local peers (tools/devserver) and
# runs the headless client against them with the demo content. Extra arguments go to
# the client (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

build/release/tools/devserver/vek-devserver &
peers=$!
trap 'kill "$peers" 2>/dev/null || true' EXIT
sleep 0.5 # let the peers bind their ports

build/release/app/vek-client --data build/release/content "$@"
