# Sourced by the browser tests: waits up to `sekunden` for `bedingung` to hold; whether it did.
#   warte_bis SEKUNDEN BEDINGUNG...
warte_bis() {
  local sekunden=$1
  shift
  for _ in $(seq 1 $((sekunden * 4))); do
    "$@" && return 0
    sleep 0.25
  done
  return 1
}
