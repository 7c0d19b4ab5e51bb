#!/usr/bin/env bash
# The app's own start with the XDG folders: the folder an earlier version left is moved into the
# config, data and cache folders before any store is read, the receipts name their moved
# photographs, and nothing is left in the old place.
set -euo pipefail
APP=${1:?usage: check_folders.sh VENDOLO}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=offscreen VENDOLO_ORIGIN=http://127.0.0.1:9
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
old=$XDG_DATA_HOME/Vendolo/Vendolo
mkdir -p "$old/stores" "$old/tickets" "$old/local/xml/eng"
printf '{"language": "eng"}' >"$old/stores/settings.json"
printf '{"parkingData": {"color": 255, "number": "12", "letter": ""}}' >"$old/stores/parking.json"
printf '{"tickets": [{"id": 1, "desc": "Shoes", "date": "01/12/2026", "pic": "%s"}]}' "$old/tickets/a.jpg" \
    >"$old/stores/tickets.json"
printf 'photo' >"$old/tickets/a.jpg"
printf '<?xml version="1.0" encoding="UTF-8"?><data/>' >"$old/local/xml/eng/news.xml"

"$APP" --quit-after-first-frame >"$home/run.log" 2>&1 || { cat "$home/run.log"; exit 1; }

fail() { echo "check_folders: $*" >&2; cat "$home/run.log" >&2; exit 1; }
[ ! -e "$old" ] || fail "the old folder is still there: $(find "$old")"
grep -q '"eng"' "$XDG_CONFIG_HOME/vendolo/settings.json" || fail "no language in the config folder"
grep -q '"12"' "$XDG_DATA_HOME/vendolo/parking.json" || fail "no parking bay in the data folder"
grep -q "$XDG_DATA_HOME/vendolo/tickets/a.jpg" "$XDG_DATA_HOME/vendolo/tickets.json" || fail "the receipt names the old photograph"
[ "$(cat "$XDG_DATA_HOME/vendolo/tickets/a.jpg")" = photo ] || fail "the photograph was not moved"
[ -f "$XDG_CACHE_HOME/vendolo/local/xml/eng/news.xml" ] || fail "the content copy was not moved"
grep -q "moved 5 files" "$home/run.log" || fail "the move did not say what it moved"
echo "check_folders: the old folder was moved into $XDG_CONFIG_HOME, $XDG_DATA_HOME and $XDG_CACHE_HOME"
