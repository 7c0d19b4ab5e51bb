#!/usr/bin/env bash
# Renders every screen of the app through the screenshot tour, in both languages, into a folder:
#   tools/tour/capture.sh OUT_DIR [WxH]
# The app is taken from $VENDOLO_BIN (default build/src/app/vendolo, else build/src/vendolo).
# Runs offline (the origin is a closed loopback port) so that the pictures depend on the packaged
# content only.
set -euo pipefail
out=${1:?usage: capture.sh OUT_DIR [WxH]}
size=${2:-360x640}
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin=${VENDOLO_BIN:-}
if [ -z "$bin" ]; then
  for b in "$root/build/src/app/vendolo" "$root/build/src/vendolo"; do [ -x "$b" ] && bin=$b && break; done
fi
[ -x "$bin" ] || { echo "capture: no app binary (set VENDOLO_BIN)" >&2; exit 1; }
mkdir -p "$out"
source "$root/tools/tour/screens.sh"
export QT_QPA_PLATFORM=offscreen VENDOLO_ORIGIN=http://127.0.0.1:9 XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
jobs=()
for lang in ita eng; do
  for s in "${TOUR_SCREENS[@]}"; do jobs+=("$lang ${s}"); done
done
printf '%s\n' "${jobs[@]}" | xargs -P "${TOUR_JOBS:-8}" -L 1 bash -c '
  lang=$0; s=$1; name="${s//\//_}-$lang.png"
  "'"$bin"'" --tour "$s" --language "$lang" --size "'"$size"'" --out "'"$out"'/$name" >/dev/null 2>&1 ||
    echo "capture: $s ($lang) failed" >&2'
echo "capture: $(ls "$out" | wc -l) pictures in $out"
