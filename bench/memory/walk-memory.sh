#!/usr/bin/env bash
# Resident memory of the release client at play and after each walk through the windows:
# the interface walk opens and closes every window a player's taps reach (or the share of
# them -p names), ROUNDS times over, back at the home city after each. Prints one row at
# play (round 0) and one per walk: resident memory, scene objects, routines, signal
# listeners, and the bundles the asset manager still holds by its rules (their assets are
# what a walk may add to the memory at play and keep). After the last walk the client
# destroys every window the destroy rules keep hidden when closed, unloads the assets no
# longer used, hands freed memory back to the system and prints a row ("kept"): the
# memory without the kept windows, and how many windows went. Then the caches that play
# fills too and that have a bound go as well, the window templates (one per window name)
# and what text drawing keeps between pictures (font map, fonts, glyphs), and a last row
# ("cached") gives the memory without them and how many templates went.
#
# Goal: the first walk's memory, less what the kept windows held (the last walk's memory
# minus the "kept" row's) and what the bounded caches held (the "kept" row's minus the
# "cached" row's), within 10 % of the memory at play: what is left is growth no rule keeps
# (the bundles still held aside are in the table). And every walk after the
# second within 1 % (at least 2 MB) of the second's: no growth from walk to walk once the
# first two have filled what is filled once (the windows kept when closed, the allocator's
# pools), as scripts/soak.sh judges. Exit 1 when either is missed, fewer than three walks
# ran, a walk did not end or the "kept" or "cached" row is missing.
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
# vek-client: without the kept windows: rss R kB, ... B bundles held, W windows destroyed
# vek-client: without the templates and text caches: rss R kB, ... B bundles held, T templates destroyed
figures='rss ([0-9]+) kB, ([0-9]+) objects, ([0-9]+) routines, ([0-9]+) signal listeners, ([0-9]+) bundles held'
sed -nE -e "s/^vek-client: round ([0-9]+): $figures\$/\1\t\2\t\3\t\4\t\5\t\6\t-/p" \
  -e "s/^vek-client: without the kept windows: $figures, ([0-9]+) windows destroyed\$/kept\t\1\t\2\t\3\t\4\t\5\t\6/p" \
  -e "s/^vek-client: without the templates and text caches: $figures, ([0-9]+) templates destroyed\$/cached\t\1\t\2\t\3\t\4\t\5\t\6/p" \
  "$out/client.log" >"$out/rounds.tsv"
{
  printf 'round\trss kB\tobjects\troutines\tlisteners\tbundles held\twindows or templates destroyed\n'
  cat "$out/rounds.tsv"
} | tee "$out/table.tsv" | column -t -s $'\t'

verdict=$(awk -F'\t' -v rounds="$rounds" '
  $1 == "kept" { kept = $2; keptRows++; next }
  $1 == "cached" { cached = $2; cachedRows++; next }
  { walks++; last = $2 }
  $1 == 0 { play = $2 }
  $1 == 1 { first = $2 }
  $1 == 2 { second = $2 }
  $1 > 2 && $2 - second > (second * 0.01 > 2048 ? second * 0.01 : 2048) {
    printf "walk %d holds %d kB, the second %d kB; ", $1, $2, second
  }
  END {
    if (walks != rounds + 1) { printf "%d rows, not %d", walks, rounds + 1; exit }
    if (rounds < 3) { printf "%d walks: at least three are needed to tell growth", rounds; exit }
    if (keptRows != 1) { printf "no row without the kept windows"; exit }
    if (cachedRows != 1) { printf "no row without the templates and text caches"; exit }
    held = last - kept
    caches = kept - cached
    left = first - held - caches
    printf "walk-memory: the kept windows held %d kB (walk %d %d kB, without them %d kB)\n", held, rounds, last, kept > "/dev/stderr"
    printf "walk-memory: the templates and text caches held %d kB (without them too %d kB)\n", caches, cached > "/dev/stderr"
    printf "walk-memory: the first walk holds %d kB, %.3fx the memory at play; less the kept windows %d kB, %.3fx; less the caches too %d kB, %.3fx (goal 1.10x)\n", first, first / play, first - held, (first - held) / play, left, left / play > "/dev/stderr"
    if (left > play * 1.10) printf "the first walk holds %d kB without the kept windows and the caches, more than 1.10x the %d kB at play", left, play
  }' "$out/rounds.tsv")
if [ -n "$verdict" ] || [ "$status" -ne 0 ]; then
  echo "walk-memory: missed: ${verdict:-the walk did not end}"
  exit 1
fi
echo "walk-memory: met"
