#!/usr/bin/env bash
# Sets everything up, starts the dev content server on loopback with the mall's server content and
# runs the app against it. With a display the app opens at phone size; without one it renders the
# home screen offscreen, writes a PNG and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bash scripts/build.sh >/dev/null

CONTENT=assets/server
[ -d "$CONTENT" ] || CONTENT=assets
SERVER_OUT=$(mktemp)
# The pictures' 2x and 3x copies, painted by the build, are served beside the pictures.
build/tools/content-server/vendolo-content-server --root "$CONTENT" --also build/picture-variants/server \
  --bind 127.0.0.1 --port 0 >"$SERVER_OUT" &
SERVER_PID=$!
trap 'kill $SERVER_PID 2>/dev/null || true; rm -f "$SERVER_OUT"' EXIT
for _ in $(seq 50); do [ -s "$SERVER_OUT" ] && break; sleep 0.1; done
ORIGIN=$(head -n 1 "$SERVER_OUT")
echo "content server at $ORIGIN"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build/src/app/vendolo --origin "$ORIGIN" --size "${VENDOLO_SIZE:-360x640}" "$@"
else
  OUT=${VENDOLO_PNG:-out/vendolo-home.png}
  QT_QPA_PLATFORM=offscreen build/src/app/vendolo --origin "$ORIGIN" --size "${VENDOLO_SIZE:-360x640}" \
    --language "${VENDOLO_LANGUAGE:-ita}" --tour "${VENDOLO_SCREEN:-home}" --wait 2500 --out "$OUT" "$@"
fi
