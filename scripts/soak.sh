#!/usr/bin/env bash
# A long soak of the client under the address and undefined-behaviour sanitizers (not run
# by CI). Builds the sanitize client, the local peers and the demo content, then
#   1. walks every window once (vek-client --crawl) against peers that keep their
#      connections: the reference;
#   2. walks every window round after round, rounds starting until MINUTES of real time
#      have passed, against peers that close the game and chat connections every
#      DROP seconds (vek-devserver --drop-every): the client reconnects, logs in again and
#      the walk goes on.
# After each round, back at the home city, the client prints its resident memory, its scene
# objects, running routines and signal listeners (vek-client --crawl-rounds); the script
# prints them as a table and fails on
#   - any sanitizer report, of the client or of the peers;
#   - an error line (as the walk test counts them: [error], [exception], [assert], "is NULL",
#     "no translation") of the soak that the reference does not have, lines matched with
#     every run of digits masked, since ids, counts and times differ from run to run;
#   - growth after the first round, which fills what is filled once (caches, loaded
#     textures and templates, the allocator's pools and the sanitizer's quarantine of freed
#     memory): the last round's objects, routines and listeners may not exceed the second
#     round's by more than 1 % (at least 5, for what a moment at the home city holds:
#     a tween, a toast), its memory not by more than 5 % or 32 MB; at least three rounds
#     are needed to tell.
# Everything lands in build/sanitize/soak/ (the logs, each run's walk folder, table.tsv).
#
#   scripts/soak.sh [-t MINUTES] [-d DROP] [-a ACCOUNT] [-p K/N]
#     -t  real time in which rounds start (default 30)
#     -d  seconds between the peers' drops of the connections (default 180)
#     -a  the demo account that walks (default demo)
#     -p  the share of the home city's and the HUD's buttons walked, and what they lead to
#         (default 1/6; 1/1 walks every window, which takes some 35 minutes a round)
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=30 drop=180 account=demo part=1/6
while getopts "t:d:a:p:" option; do
  case "$option" in
    t) minutes=$OPTARG ;;
    d) drop=$OPTARG ;;
    a) account=$OPTARG ;;
    p) part=$OPTARG ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done

source scripts/peers.sh
build_client sanitize

out=build/sanitize/soak
rm -rf "$out"
mkdir -p "$out"
# A quarantine of freed memory far smaller than the sanitizer's 256 MB default: the default
# fills over a good many rounds and reads as growth, while a use after free is still caught
# within the last 32 MB freed.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=32 UBSAN_OPTIONS=print_stacktrace=1

# walk NAME [vek-client options...]: one client run against the peers started last.
walk() {
  local name=$1
  shift
  local status=0
  build/sanitize/app/vek-client --data build/sanitize/content --save "$out/save-$name" --user "$account" \
    --server 1 --role-name Walker --crawl "$out/$name" --crawl-part "$part" --log-level info "$@" \
    >"$out/$name.log" 2>&1 || status=$?
  echo "soak: the $name walk ended with $status ($out/$name.log)"
  [ "$status" -eq 0 ] || ended_badly+=("$name ($status)")
}

ended_badly=()
echo "soak: the reference walk, one round without drops"
start_peers sanitize 2>"$out/peers-reference.log"
walk reference
stop_peers

echo "soak: rounds for $minutes minutes, the connections dropped every $drop s"
peers_out="$out/drops.log"
start_peers sanitize --drop-every "$drop" 2>"$out/peers-soak.log"
walk soak --crawl-rounds 100000 --crawl-for $((minutes * 60))
stop_peers

failed=0
fail() {
  echo "soak: FAIL: $*"
  failed=1
}

[ ${#ended_badly[@]} -eq 0 ] || fail "walks that did not end well: ${ended_badly[*]}"

sanitizer='ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer)'
for log in reference soak peers-reference peers-soak; do
  if grep -qE "$sanitizer" "$out/$log.log"; then
    fail "a sanitizer report in $out/$log.log:"
    grep -E -m 5 "$sanitizer" "$out/$log.log"
  fi
done

errors() {
  grep -E '^\[(error|exception|assert)\]|is NULL|no translation' "$1" | sed -E 's/[0-9]+/#/g' | sort -u || true
}
errors "$out/reference.log" >"$out/reference-errors.txt"
errors "$out/soak.log" >"$out/soak-errors.txt"
comm -13 "$out/reference-errors.txt" "$out/soak-errors.txt" >"$out/new-errors.txt"
if [ -s "$out/new-errors.txt" ]; then
  fail "$(wc -l <"$out/new-errors.txt") error line(s) the reference walk does not have ($out/new-errors.txt):"
  head -n 20 "$out/new-errors.txt"
fi

# vek-client: round N: rss R kB, O objects, T routines, L signal listeners, ... (round 0: at play)
sed -nE 's/^vek-client: round ([1-9][0-9]*): rss ([0-9]+) kB, ([0-9]+) objects, ([0-9]+) routines, ([0-9]+) signal listeners,.*$/\1\t\2\t\3\t\4\t\5/p' \
  "$out/soak.log" >"$out/rounds.tsv"
{
  printf 'round\trss kB\tobjects\troutines\tlisteners\n'
  cat "$out/rounds.tsv"
} | tee "$out/table.tsv" | column -t -s $'\t'
echo "soak: $(wc -l <"$out/drops.log") drops; the client entered play $(grep -c '^vek-client: flow state 17 ' "$out/soak.log" || true) times"

rounds=$(wc -l <"$out/rounds.tsv")
if [ "$rounds" -lt 3 ]; then
  fail "$rounds round(s): at least three are needed to tell growth after the first"
else
  growth=$(awk -F'\t' '
    NR == 2 { for (i = 2; i <= 5; i++) second[i] = $i }
    { for (i = 2; i <= 5; i++) last[i] = $i }
    END {
      split("rss kB,objects,routines,listeners", name, ",")
      if (last[2] - second[2] > (second[2] * 0.05 > 32768 ? second[2] * 0.05 : 32768))
        printf "memory grows from %d kB in round 2 to %d kB in round %d\n", second[2], last[2], NR
      for (i = 3; i <= 5; i++)
        if (last[i] - second[i] > (second[i] * 0.01 > 5 ? second[i] * 0.01 : 5))
          printf "%s grow from %d in round 2 to %d in round %d\n", name[i - 1], second[i], last[i], NR
    }' "$out/rounds.tsv")
  [ -z "$growth" ] || fail "$growth"
fi
[ "$failed" -eq 0 ] && echo "soak: passed"
exit "$failed"
