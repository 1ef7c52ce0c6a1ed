#!/usr/bin/env bash
# Runs the libFuzzer targets (preset "sanitize") for a while each and prints one line per
# target: executions, edges covered (of the edges instrumented) and faults found. Each
# run starts from the target's checked-in corpus and the inputs earlier runs found
# (build/sanitize/fuzz-runs/<target>/corpus). An input that made a target fail is in
# build/sanitize/fuzz-runs/<target>/artifacts/: fix the fault and add the input to
# tests/fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [-t seconds per target, default 60] [-j targets at once, default 1] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
parallel=1
while getopts "t:j:" option; do
  case $option in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    *) echo "usage: $0 [-t seconds] [-j parallel] [target...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

cmake --preset sanitize >/dev/null
# shellcheck disable=SC2046
cmake --build --preset sanitize -j "$(nproc)" --target $(printf 'vek_%s_fuzz ' "${targets[@]}") >/dev/null

runs=build/sanitize/fuzz-runs
run_target() {
  local name=$1 seconds=$2 runs=$3
  local folder=$runs/$name
  # The inputs found by an earlier run are kept, so runs add up; its faults are not.
  rm -rf "$folder/artifacts" "$folder/log"
  mkdir -p "$folder/corpus" "$folder/artifacts" "$folder/tmp"
  # Targets that read files write them under TMPDIR; a target that failed leaves them.
  TMPDIR=$folder/tmp build/sanitize/tests/fuzz/vek_${name}_fuzz -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$folder/artifacts/" "$folder/corpus" "tests/fuzz/corpus/$name" >"$folder/log" 2>&1 || true
  rm -rf "$folder/tmp"
  local executions edges total faults
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$folder/log" | awk '{print $2}' | tail -1)
  edges=$(grep -o ' cov: [0-9]*' "$folder/log" | awk '{print $2}' | tail -1)
  total=$(grep -o '([0-9]* inline 8-bit counters)' "$folder/log" | grep -o '[0-9]*' | head -1)
  faults=$(find "$folder/artifacts" -type f | wc -l)
  printf '%-18s %ss  executions %-11s edges %s of %s  faults %s\n' "$name" "$seconds" "${executions:-?}" \
    "${edges:-?}" "${total:-?}" "$faults"
}
export -f run_target
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$runs"
