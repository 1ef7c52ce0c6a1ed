#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need.
# Safe to run again: packages already present are skipped quickly.
# Prints one line per step; apt's own output goes to a log file that a failure names.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  protobuf-compiler libprotobuf-dev
  libssl-dev libcurl4-openssl-dev libzip-dev nlohmann-json3-dev libasio-dev
  libcairo2-dev libpango1.0-dev fonts-noto-cjk fonts-dejavu-core
  liblua5.1-0-dev lua-lpeg-dev libopencore-amrnb-dev
  clang libclang-rt-14-dev clang-format lld universal-ctags
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
log="${TMPDIR:-/tmp}/vek-install-deps.log"
: >"$log"

run_step() {
  local what=$1
  shift
  echo "install-deps: $what"
  if ! "$@" >>"$log" 2>&1; then
    echo "install-deps: failed while $what; the full output is in $log" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

run_step "updating the package lists" $sudo apt-get update -q
run_step "installing ${missing[*]}" $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: done (${#missing[@]} packages)"
