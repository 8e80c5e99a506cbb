# Sourced by the sample checks: runs a check, which must fail with status 1 and print exactly the
# findings expected, else shows what it printed and ends the script.
# erwarte_funde WHAT EXPECTED COMMAND...
erwarte_funde() {
  local was=$1 erwartet=$2 ausgabe status fehler
  shift 2
  fehler=$(mktemp)
  ausgabe=$("$@" 2>"$fehler")
  status=$?
  if [ "$status" -ne 1 ] || [ "$ausgabe" != "$erwartet" ]; then
    echo "$was gave status $status and:"
    echo "$ausgabe"
    cat "$fehler"
    echo "expected status 1 and:"
    echo "$erwartet"
    rm -f "$fehler"
    exit 1
  fi
  rm -f "$fehler"
}
