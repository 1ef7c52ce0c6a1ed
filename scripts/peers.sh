# Sourced by the scripts that run the client.

# Installs what the build needs and builds, in preset $1, only what a run needs: the client,
# the local peers and the demo content (no tests, no benchmarks), with $VEK_BUILD_JOBS
# jobs (default: one per processor).
build_client() {
  bash scripts/install-deps.sh
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "${VEK_BUILD_JOBS:-$(nproc)}" --target vek-client vek-devserver vek_content
}

# Starts the local peers of build/$1 (tools/devserver), with the further options given
# after it, and returns once they say every port is bound; they stop at stop_peers or when
# the calling script exits. The peers print one line per port, the account fallback last;
# what they print after that goes to $peers_out (default: nowhere), so that they never
# block on a full pipe. The port of their clock (vek-client --peer-clock) is left in
# $peers_clock.
start_peers() {
  exec 3< <(exec "build/$1/tools/devserver/vek-devserver" --print-ports "${@:2}")
  peers=$!
  trap 'kill "$peers" 2>/dev/null || true' EXIT
  local ready=0 name port
  while read -r name port <&3; do
    [ "$name" = clock ] && peers_clock=$port
    if [ "$name" = account-fallback ]; then
      ready=1
      break
    fi
  done
  if [ "$ready" -ne 1 ]; then
    echo "$(basename "$0"): the local peers stopped before binding their ports" >&2
    exit 1
  fi
  cat <&3 >"${peers_out:-/dev/null}" &
}

# Stops the peers start_peers started and returns once they are gone, their ports free.
stop_peers() {
  kill "$peers" 2>/dev/null || true
  tail --pid="$peers" -f /dev/null
  exec 3<&-
}
