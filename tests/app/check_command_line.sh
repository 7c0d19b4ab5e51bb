#!/usr/bin/env bash
# The app's command line: options that cannot be followed are refused with a message, a tour to a
# screen that does not exist ends with status 1, and one app runs per storage directory (a later
# start, with or without a link, brings the running one to the front and leaves).
# Usage: check_command_line.sh path/to/vendolo
set -uo pipefail
app=$1
work=$(mktemp -d)
running=
cleanup() {
  [ -n "$running" ] && kill "$running" 2>/dev/null && wait "$running" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen VENDOLO_ORIGIN=http://127.0.0.1:9 XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Each refused command: the status it must end with and a word its message must hold.
refused() { # words, command...
  local words=$1
  shift
  local status
  timeout 60 "$app" "$@" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "$* ended with $status, not 1"
  grep -q -- "$words" "$work/err" || fail "$* said: $(head -c 300 "$work/err")"
}
refused "no screen named" --tour nosuchscreen --out "$work/x.png"
refused "--size" --size abc --tour home --out "$work/x.png"
refused "--size" --size 720 --tour home --out "$work/x.png"
refused "--size" --size 0x640 --tour home --out "$work/x.png"
refused "--language" --language eng --storage-dir "$work/lang"
refused "--language" --language fra --tour home --storage-dir "$work/lang" --out "$work/x.png"
[ -e "$work/lang/stores/settings.json" ] && fail "a refused --language was stored"

# One app per storage directory.
QT_LOGGING_RULES="vendolo.main.debug=true" "$app" --storage-dir "$work/store" >"$work/first.log" 2>&1 &
running=$!
for _ in $(seq 100); do
  ls "$XDG_RUNTIME_DIR"/vendolo-links-* >/dev/null 2>&1 && grep -q . <(ls "$XDG_RUNTIME_DIR") && break
  sleep 0.2
done
sleep 1
for args in "" "vendolo://news"; do
  timeout 30 "$app" --storage-dir "$work/store" $args >"$work/second.log" 2>&1
  status=$?
  [ "$status" -eq 0 ] || fail "a second start ($args) ended with $status: $(head -c 300 "$work/second.log")"
done
kill -0 "$running" 2>/dev/null || fail "the first app did not keep running"
for _ in $(seq 50); do
  [ "$(grep -c 'brought to the front by a later start' "$work/first.log")" -ge 2 ] && break
  sleep 0.2
done
[ "$(grep -c 'brought to the front by a later start' "$work/first.log")" -ge 2 ] ||
  fail "the running app was not brought to the front twice: $(head -c 500 "$work/first.log")"
# Another storage directory is another app.
timeout 5 "$app" --storage-dir "$work/other" >/dev/null 2>&1
[ $? -eq 124 ] || fail "an app on another storage directory did not keep running"
exit $failed
