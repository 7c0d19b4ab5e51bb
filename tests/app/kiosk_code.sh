#!/bin/bash
# A kiosk's route screen, drawn by the app itself, read back by a real QR decoder (zbarimg): the
# code holds the route's link and nothing else. And a kiosk told to stand at no location of the
# mall refuses to start, saying why.
#   kiosk_code.sh path/to/vendolo
set -euo pipefail
app="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen VENDOLO_ORIGIN=http://127.0.0.1:9 XDG_RUNTIME_DIR="$work"
for view in "pathfinder T12 1080x1920" "pathfinder/otherFloor P39 1920x1080"; do
  read -r tour store size <<<"$view"
  "$app" --kiosk --kiosk-location T5 --tour "$tour" --size "$size" --language eng --out "$work/code.png" >/dev/null
  got=$(zbarimg --raw -q "$work/code.png" 2>/dev/null)
  want="vendolo://route?from=T5&to=$store"
  if [ "$got" != "$want" ]; then
    echo "kiosk_code: $tour at $size decodes to '$got', not '$want'" >&2
    exit 1
  fi
done
if "$app" --kiosk --kiosk-location X9 --tour home --out "$work/none.png" 2>"$work/err"; then
  echo "kiosk_code: an unknown kiosk location started" >&2
  exit 1
fi
grep -q 'kiosk location "X9" is not a location of the mall' "$work/err" || { cat "$work/err" >&2; exit 1; }
[ ! -e "$work/none.png" ]
echo "kiosk_code: both codes decode to their routes; X9 refused"
