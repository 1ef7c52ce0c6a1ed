#!/usr/bin/env bash
# Resident memory of the release client at play and after each walk through the windows:
# the interface walk opens and closes every window a player's taps reach (or the share of
# them -p names), ROUNDS times over, back at the home city after each. Prints one row at
# play (round 0) and one per walk: resident memory in all and apart its anonymous pages
# (heap, stacks), the pages of mapped files (code, fonts: the kernel's to drop and read
# again) and shared memory, scene objects, routines, signal listeners, the bundles the
# asset manager still holds by its rules (their assets are what a walk may add to the
# memory at play and keep), the events in the log console's ring and the heap the
# allocator hands out; every row is taken with the freed memory handed back to the system
# first, so that rows compare. After the last walk
# the client destroys every window the destroy rules keep hidden when closed, unloads the
# assets no longer used, hands freed memory back to the system and prints a row ("kept"):
# the memory without the kept windows, and how many windows went. Then the log console's
# ring goes, a bounded cache play fills too, and a row ("log") gives the memory without
# its events and how many went. Then the other caches that play fills too and that have a
# bound go as well, the window templates (one per window name) and what text drawing
# keeps between pictures (font map, fonts, glyphs), and a last row ("cached") gives the
# memory without them and how many templates went. Each row's mapped pages are also told
# file by file; the files the client maps to draw are the font files and fontconfig's
# caches, and the shared objects only the renderer's libraries bring in (readelf's needed
# lists from the libraries engine/render links, less those the client's other libraries
# need).
#
# Goal: the first walk's memory, less what the kept windows held (the last walk's memory
# minus the "kept" row's), what the ring's events cost for the events the first walk added
# (the "kept" row's minus the "log" row's, per event dropped), what the bounded caches
# held (the "log" row's minus the "cached" row's) and the pages the first walk brought
# into the files mapped to draw and that stay after the caches went, within 10 % of the
# memory at play: what is left is growth no rule keeps (the bundles still held aside are
# in the table; every figure taken off is named in the output, and so are the other files'
# pages the walk brought in, which count). And every walk after the
# second within 1 % (at least 2 MB) of the second's: no growth from walk to walk once the
# first two have filled what is filled once (the windows kept when closed, the allocator's
# pools), as scripts/soak.sh judges. Exit 1 when either is missed, fewer than three walks
# ran, a walk did not end or the "kept", "log" or "cached" row is missing.
#
#   bench/memory/walk-memory.sh [-r ROUNDS] [-p K/N] [-a ACCOUNT]
#     -r  walks in all (default 3)
#     -p  the share of the home city's and the HUD's buttons walked (default 1/1: every
#         window, some 15 minutes a walk in the release build)
#     -a  the demo account that walks (default demo)
# Everything lands in build/release/walk-memory/ (the client's log, its walk folder, table.tsv,
# files.tsv with the mapped pages file by file, drawing-files.txt).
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

# vek-client: round N: rss R kB, O objects, T routines, L signal listeners, B bundles held; anonymous A kB, file F kB, shared S kB; E log events; heap in use H kB
# vek-client: without the kept windows: rss R kB, ...; heap in use H kB, W windows destroyed
# vek-client: without the log events: rss R kB, ...; 0 log events; heap in use H kB, D log events dropped
# vek-client: without the templates and text caches: rss R kB, ...; heap in use H kB, T templates destroyed
# vek-client: file pages round N: K kB PATH (and "file pages cached:" after the last row)
awk '
  function figure(name,   at) {
    if (!match($0, "[0-9]+ " name)) return "-"
    at = substr($0, RSTART, RLENGTH)
    return substr(at, 1, index(at, " ") - 1)
  }
  function row(name, destroyed) {
    printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", name, figure("kB,"), figure("kB, file"),
      figure("kB, shared"), figure("kB; "), figure("objects"), figure("routines"), figure("signal listeners"),
      figure("bundles held"), figure("log events"), destroyed, figure("log events dropped"), heap()
  }
  function heap(   at) {
    if (!match($0, /heap in use [0-9]+/)) return "-"
    at = substr($0, RSTART, RLENGTH)
    return substr(at, 13)
  }
  /^vek-client: round [0-9]+: rss / { split($0, word, /[ :]+/); row(word[3], "-"); next }
  /^vek-client: without the kept windows: rss / { row("kept", figure("windows destroyed")); next }
  /^vek-client: without the log events: rss / { row("log", "-"); next }
  /^vek-client: without the templates and text caches: rss / { row("cached", figure("templates destroyed")); next }
' "$out/client.log" >"$out/rounds.tsv"
{
  printf 'round\trss kB\tanonymous kB\tfile kB\tshared kB\tobjects\troutines\tlisteners\tbundles held\tlog events\twindows or templates destroyed\tlog events dropped\theap in use kB\n'
  cat "$out/rounds.tsv"
} | tee "$out/table.tsv" | column -t -s $'\t'
sed -nE 's/^vek-client: file pages (round [0-9]+|cached): ([0-9]+) kB (.*)$/\1\t\2\t\3/p' "$out/client.log" >"$out/files.tsv"

# The files the client maps to draw: the font files and fontconfig's caches of them, and
# the shared objects that only the renderer's libraries bring in (those engine/render links,
# as pkg-config names them, and what they need in turn, less what the client's other
# libraries need too). Their pages are the kernel's to drop and read again; those the walks
# brought in and that stay after the text caches went are cached by rule like the caches.
needed() { readelf -d "$1" 2>/dev/null | sed -nE 's/.*\(NEEDED\).*\[(.*)\]$/\1/p'; }
declare -A path_of
while IFS= read -r path; do
  soname=$(readelf -d "$path" 2>/dev/null | sed -nE 's/.*\(SONAME\).*\[(.*)\]$/\1/p')
  [ -n "$soname" ] && path_of[$soname]=$path
done < <(cut -f3 "$out/files.tsv" | sort -u | grep '\.so')
closure() {
  local -A seen=()
  local queue=("$@") name
  while [ "${#queue[@]}" -gt 0 ]; do
    name=${queue[0]}
    queue=("${queue[@]:1}")
    if [ -n "${seen[$name]:-}" ]; then continue; fi
    seen[$name]=1
    if [ -n "${path_of[$name]:-}" ]; then queue+=($(needed "${path_of[$name]}")); fi
  done
  printf '%s\n' "${!seen[@]}"
}
renderer=() others=()
drawing_libs=" $(pkg-config --libs pangocairo cairo libpng | sed 's/-l\([^ ]*\)/lib\1.so/g') "
for name in $(needed build/release/app/vek-client); do
  case "$drawing_libs" in *" ${name%%.so*}.so "*) renderer+=("$name") ;; *) others+=("$name") ;; esac
done
comm -23 <(closure "${renderer[@]}" | sort) <(closure "${others[@]}" | sort) | while read -r name; do
  if [ -n "${path_of[$name]:-}" ]; then printf '%s\n' "${path_of[$name]}"; fi
done >"$out/drawing-files.txt"
cut -f3 "$out/files.tsv" | sort -u | grep -E '\.(ttf|ttc|otf|pfb|pcf(\.gz)?)$|/fontconfig/.*\.cache-[0-9]+$' >>"$out/drawing-files.txt" || true

verdict=$(awk -F'\t' -v rounds="$rounds" -v drawingFiles="$out/drawing-files.txt" -v filesTable="$out/files.tsv" '
  BEGIN {
    while ((getline path < drawingFiles) > 0) drawing[path] = 1
    while ((getline line < filesTable) > 0) {
      split(line, cell, "\t")
      pages[cell[1], cell[3]] = cell[2]
      files[cell[3]] = 1
    }
  }
  $1 == "kept" { kept = $2; keptAnon = $3; keptHeap = $13; keptRows++; next }
  $1 == "log" { ring = $2; ringAnon = $3; ringHeap = $13; ringRows++; dropped = $12; next }
  $1 == "cached" { cached = $2; cachedAnon = $3; cachedHeap = $13; cachedRows++; next }
  { walks++; last = $2; lastAnon = $3 }
  $1 == 0 { play = $2; playAnon = $3; playFile = $4; playEvents = $10; playHeap = $13 }
  $1 == 1 { first = $2; firstAnon = $3; firstFile = $4; firstEvents = $10; firstHeap = $13 }
  $1 == 2 { second = $2 }
  $1 > 2 && $2 - second > (second * 0.01 > 2048 ? second * 0.01 : 2048) {
    printf "walk %d holds %d kB, the second %d kB; ", $1, $2, second
  }
  END {
    if (walks != rounds + 1) { printf "%d rows, not %d", walks, rounds + 1; exit }
    if (rounds < 3) { printf "%d walks: at least three are needed to tell growth", rounds; exit }
    if (keptRows != 1) { printf "no row without the kept windows"; exit }
    if (ringRows != 1) { printf "no row without the log events"; exit }
    if (cachedRows != 1) { printf "no row without the templates and text caches"; exit }
    # The first walk brought into a drawing file what it holds more than at play and still
    # holds once the text caches went (what went with them is in the caches already).
    for (path in files) {
      grown = pages["round 1", path] - pages["round 0", path]
      stayed = pages["cached", path] - pages["round 0", path]
      grew = grown < stayed ? grown : stayed
      if (grew <= 0) continue
      if (path in drawing) { drawn += grew; drawnBy[path] = grew } else { other += grew; otherBy[path] = grew }
    }
    held = last - kept
    # The ring held more events after the last walk than after the first: what it handed
    # back, event by event, for the events the first walk added to those at play.
    perEvent = dropped > 0 ? (kept - ring) / dropped : 0
    perEventAnon = dropped > 0 ? (keptAnon - ringAnon) / dropped : 0
    events = firstEvents > playEvents ? firstEvents - playEvents : 0
    logged = int(perEvent * events)
    caches = ring - cached
    left = first - held - logged - caches - drawn
    leftAnon = firstAnon - (lastAnon - keptAnon) - int(perEventAnon * events) - (ringAnon - cachedAnon)
    printf "walk-memory: at play %d kB: anonymous %d kB (heap in use %d kB), file %d kB; %d log events\n", play, playAnon, playHeap, playFile, playEvents > "/dev/stderr"
    printf "walk-memory: the first walk %d kB: anonymous %d kB (heap in use %d kB), file %d kB\n", first, firstAnon, firstHeap, firstFile > "/dev/stderr"
    printf "walk-memory: the kept windows held %d kB, anonymous %d kB (walk %d %d kB, without them %d kB)\n", held, lastAnon - keptAnon, rounds, last, kept > "/dev/stderr"
    printf "walk-memory: the log ring held %d kB for %d events (%.0f bytes each; without it too %d kB); the first walk added %d events to the %d at play: %d kB\n", kept - ring, dropped, perEvent * 1024, ring, events, playEvents, logged > "/dev/stderr"
    # The heap handed out drops by what the events held; the resident pages only by the
    # pages the events had to themselves: the rest stays resident among live neighbours.
    if (dropped > 0) printf "walk-memory: the log ring held %d kB of heap in use, %.0f bytes an event\n", keptHeap - ringHeap, (keptHeap - ringHeap) * 1024 / dropped > "/dev/stderr"
    printf "walk-memory: the templates and text caches held %d kB, anonymous %d kB (without them too %d kB)\n", caches, ringAnon - cachedAnon, cached > "/dev/stderr"
    printf "walk-memory: the files mapped to draw gained %d kB in the first walk and kept them:\n", drawn > "/dev/stderr"
    for (path in drawnBy) printf "walk-memory:   %6d kB %s\n", drawnBy[path], path | "sort -rn >&2"
    close("sort -rn >&2")
    printf "walk-memory: other files gained %d kB in the first walk, counted as growth:\n", other > "/dev/stderr"
    for (path in otherBy) printf "walk-memory:   %6d kB %s\n", otherBy[path], path | "sort -rn >&2"
    close("sort -rn >&2")
    printf "walk-memory: the first walk holds %d kB, %.3fx the memory at play; less the kept windows %d kB, %.3fx; less the log events and caches too %d kB, %.3fx; less the files mapped to draw %d kB, %.3fx (goal 1.10x)\n", first, first / play, first - held, (first - held) / play, first - held - logged - caches, (first - held - logged - caches) / play, left, left / play > "/dev/stderr"
    printf "walk-memory: anonymous memory alone: %d kB at play, %d kB after the first walk less the kept windows and caches, %.3fx\n", playAnon, leftAnon, leftAnon / playAnon > "/dev/stderr"
    printf "walk-memory: the heap in use after the last walk without the kept windows and caches %d kB, at play %d kB; the anonymous pages beyond it %d kB, at play %d kB\n", cachedHeap, playHeap, cachedAnon - cachedHeap, playAnon - playHeap > "/dev/stderr"
    if (left > play * 1.10) printf "the first walk holds %d kB without the kept windows, the caches and the files mapped to draw, more than 1.10x the %d kB at play", left, play
  }' "$out/rounds.tsv")
if [ -n "$verdict" ] || [ "$status" -ne 0 ]; then
  echo "walk-memory: missed: ${verdict:-the walk did not end}"
  exit 1
fi
echo "walk-memory: met"
