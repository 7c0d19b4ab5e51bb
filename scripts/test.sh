#!/usr/bin/env bash
# Sets everything up, builds, and runs every test (unit, Qt Quick, the app's self-test) and qmllint,
# VENDOLO_JOBS at a time (every core when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" --target all_qmllint
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${VENDOLO_JOBS:-$(nproc)}"
