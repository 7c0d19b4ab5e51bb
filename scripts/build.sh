#!/usr/bin/env bash
# Configures and builds the app, the tools, the tests and the benchmarks in build/ (or $BUILD_DIR),
# with VENDOLO_JOBS parallel jobs (every core when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$BUILD_DIR" -j "${VENDOLO_JOBS:-$(nproc)}"
