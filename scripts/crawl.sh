#!/usr/bin/env bash
# Installs what the build needs, builds the client, the local peers and the demo content
# in the release preset, starts the peers and lets the client walk every window a player's
# taps reach, once for each demo account named (default: "demo", the lord of level 30 with
# a guild and a nation, and "fresh", a new lord). Each walk prints one line per window
# it reaches and writes under build/release/crawl/<account>/ a screenshot of every
# window, report.tsv (each window with the taps that led there), findings.txt (what a
# player should never meet), contact.png (every screenshot as a thumbnail) and index.html
# (the windows with their taps, screenshots and findings). Exit 1 when a walk did not end.
# Each walk keeps one clock with the peers (vek-client --peer-clock), so it runs as fast
# as the machine allows and meets the same windows in every run.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/peers.sh
build_client release
start_peers release

accounts=("$@")
[ ${#accounts[@]} -gt 0 ] || accounts=(demo fresh)
status=0
for account in "${accounts[@]}"; do
  out="build/release/crawl/$account"
  rm -rf "$out" "build/release/crawl-save/$account"
  echo "crawl: walking every window as \"$account\" into $out"
  build/release/app/vek-client --data build/release/content --save "build/release/crawl-save/$account" \
    --user "$account" --server 1 --role-name "Walker" --peer-clock "127.0.0.1:$peers_clock" \
    --crawl "$out" --log-level info 2>&1 |
    { grep --line-buffered -E 'crawl: (window|done)' || true; } |
    sed -u -e 's/^\[info\] //'
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  echo "crawl: $out/index.html"
done
exit "$status"
