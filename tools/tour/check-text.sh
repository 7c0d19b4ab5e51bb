#!/usr/bin/env bash
# Looks at every text of every screen of the tour, in both languages, at each size given (all the
# tour's sizes when none is): fails when a text in view is cut off or lies over another.
#   tools/tour/check-text.sh [WxH ...]
# The app is taken from $VENDOLO_BIN (default build/src/app/vendolo); $TOUR_JOBS runs at once (4).
# Runs offline, like capture.sh, so that what is looked at depends on the packaged content only.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tools/tour/screens.sh"
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=("${TOUR_SIZES[@]}")
bin=${VENDOLO_BIN:-$root/build/src/app/vendolo}
[ -x "$bin" ] || { echo "check-text: no app binary (set VENDOLO_BIN)" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen VENDOLO_ORIGIN=http://127.0.0.1:9
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
for size in "${sizes[@]}"; do
  for lang in ita eng; do
    for s in "${TOUR_SCREENS[@]}"; do echo "$size $lang $s"; done
  done
done | xargs -P "${TOUR_JOBS:-4}" -L 1 bash -c '
  size=$0 lang=$1 s=$2 name="$size-$lang-${s//\//_}"
  if ! "'"$bin"'" --tour "$s" --language "$lang" --size "$size" --wait 700 --check-text >"'"$log"'/$name" 2>&1; then
    echo "$lang $(grep -v "none cut" "'"$log"'/$name" || true)" > "'"$log"'/$name.failed"
  fi'
failed=$(ls "$log" | grep -c '\.failed$' || true)
total=$(ls "$log" | grep -vc '\.failed$' || true)
if [ "$failed" -gt 0 ]; then
  cat "$log"/*.failed
  echo "check-text: $failed of $total screens have texts cut off or covered"
  exit 1
fi
echo "check-text: $total screens, every text whole and apart"
