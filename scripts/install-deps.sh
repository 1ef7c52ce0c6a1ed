#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need.
#   scripts/install-deps.sh          the packages of the native build
#   scripts/install-deps.sh arm64    those, and the cross build's for 64-bit ARM
#                                    (scripts/test-arm64.sh): the cross compiler, the
#                                    emulator and the libraries' arm64 -dev packages
# Safe to run again: packages already present are skipped quickly.
# Prints one line per step; apt's own output goes to a log file that a failure names.
set -euo pipefail

# The libraries the programs link, for the processor they are built for.
libraries=(
  libgtest-dev libgmock-dev libbenchmark-dev libprotobuf-dev
  libssl-dev libcurl4-openssl-dev libzip-dev zlib1g-dev
  libcairo2-dev libpango1.0-dev libpng-dev
  liblua5.1-0-dev lua-lpeg-dev libopencore-amrnb-dev
  libsdl2-dev libx11-dev libxtst-dev
)
packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  googletest protobuf-compiler nlohmann-json3-dev libasio-dev
  fonts-noto-cjk fonts-dejavu-core
  xvfb
  clang libclang-rt-14-dev clang-format lld universal-ctags
  "${libraries[@]}"
)
foreign=""
case "${1:-}" in
  "") ;;
  arm64)
    foreign=arm64
    packages+=(g++-aarch64-linux-gnu qemu-user "${libraries[@]/%/:arm64}")
    ;;
  *)
    echo "usage: $0 [arm64]" >&2
    exit 2
    ;;
esac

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

if [ -n "$foreign" ] && ! dpkg --print-foreign-architectures | grep -qx "$foreign"; then
  run_step "adding the $foreign architecture" $sudo dpkg --add-architecture "$foreign"
fi
run_step "updating the package lists" $sudo apt-get update -q
run_step "installing ${missing[*]}" $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: done (${#missing[@]} packages)"
