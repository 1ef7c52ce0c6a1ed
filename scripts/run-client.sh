#!/usr/bin/env bash
# Installs what the build needs, builds the client, the local peers (tools/devserver) and
# the demo content (nothing else: no tests, no benchmarks), starts the peers and, once
# they say their ports are bound, plays the road to play headless against them: the demo
# account "demo" signs in on server 1, the client prints each flow state as it enters
# it, stops in the playing state (17), writes the screen it shows to
# build/release/play.png and exits 0 (1 when it stops short, naming the state).
# With --window the road is the player's own: the client opens a window on the display,
# shows the login screen of the demo account and plays, run by the mouse and keyboard,
# until the window is closed.
# Extra arguments go to the client after these (see --help); a later option wins.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/peers.sh
build_client release
start_peers release

road=(--until-state 17 --screenshot build/release/play.png)
for argument in "$@"; do
  [ "$argument" = --window ] && road=()
done
build/release/app/vek-client --data build/release/content --user demo --server 1 "${road[@]}" "$@"
