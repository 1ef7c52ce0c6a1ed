#!/usr/bin/env bash
# Resident memory of the release client at play and after each walk through the windows:
# the interface walk opens and closes every window a player's taps reach (or the share of
# them -p names), ROUNDS times over, back at the home city after each. Prints one row at
# play (round 0) and one per walk: resident memory, scene objects, routines, signal
# listeners, and the bundles the asset manager still holds by its rules (their assets are
# what a walk may add to the memory at play and keep).
#
# Goal: the first walk's memory within 10 % of the memory at play, the assets of the
# bundles still held aside (the table shows them); every walk after the second within 1 %
# (at least 2 MB) of the second's: no growth from walk to walk once the first two have
# filled what is filled once (the windows kept when closed, the allocator's pools), as
# scripts/soak.sh judges. Exit 1 when either is missed, fewer than three walks ran or a
# walk did not end.
#
#   bench/memory/walk-memory.sh [-r ROUNDS] [-p K/N] [-a ACCOUNT]
#     -r  walks in all (default 3)
#     -p  the share of the home city's and the HUD's buttons walked (default 1/1: every
#         window, some 15 minutes a walk in the release build)
#     -a  the demo account that walks (default demo)
# Everything lands in build/release/walk-memory/ (the client's log, its walk folder, table.tsv).
set -euo pipefail
cd "$(dirname "$0")/../.."

rounds=3 part=1/1 account=demo
while getopts "r:p:a:" option; do
  case "$option" in
    r) rounds=$OPTARG ;;
    p) part=$OPTARG ;;
    a) account=$OPTARG ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done

source scripts/peers.sh
build_client release
out=build/release/walk-memory
rm -rf "$out"
mkdir -p "$out"
start_peers release

status=0
build/release/app/vek-client --data build/release/content --save "$out/save" --user "$account" --server 1 \
  --role-name Walker --crawl "$out/walk" --crawl-part "$part" --crawl-rounds "$rounds" --log-level info \
  >"$out/client.log" 2>&1 || status=$?
stop_peers
[ "$status" -eq 0 ] || echo "walk-memory: the client ended with $status ($out/client.log)"

# vek-client: round N: rss R kB, O objects, T routines, L signal listeners, B bundles held
sed -nE 's/^vek-client: round ([0-9]+): rss ([0-9]+) kB, ([0-9]+) objects, ([0-9]+) routines, ([0-9]+) signal listeners, ([0-9]+) bundles held$/\1\t\2\t\3\t\4\t\5\t\6/p' \
  "$out/client.log" >"$out/rounds.tsv"
{
  printf 'round\trss kB\tobjects\troutines\tlisteners\tbundles held\n'
  cat "$out/rounds.tsv"
} | tee "$out/table.tsv" | column -t -s $'\t'

verdict=$(awk -F'\t' -v rounds="$rounds" '
  $1 == 0 { play = $2 }
  $1 == 1 { first = $2 }
  $1 == 2 { second = $2 }
  $1 > 2 && $2 - second > (second * 0.01 > 2048 ? second * 0.01 : 2048) {
    printf "walk %d holds %d kB, the second %d kB; ", $1, $2, second
  }
  END {
    if (NR != rounds + 1) { printf "%d rows, not %d", NR, rounds + 1; exit }
    if (rounds < 3) { printf "%d walks: at least three are needed to tell growth", rounds; exit }
    printf "walk-memory: the first walk holds %.3fx the memory at play (goal 1.10x)\n", first / play > "/dev/stderr"
    if (first > play * 1.10) printf "the first walk holds %d kB, more than 1.10x the %d kB at play", first, play
  }' "$out/rounds.tsv")
if [ -n "$verdict" ] || [ "$status" -ne 0 ]; then
  echo "walk-memory: missed: ${verdict:-the walk did not end}"
  exit 1
fi
echo "walk-memory: met"
