#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for FUZZ_SECONDS (default 60) on seeds from the packaged files; any finding fails.
# Findings and the grown corpora stay under build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
TARGETS=(content_reader grid_reader image_rule server_html stored_values)

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVENDOLO_FUZZ=ON -DVENDOLO_SANITIZE=ON -DVENDOLO_BUILD_APP=OFF -DVENDOLO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "${VENDOLO_JOBS:-$(nproc)}" --target "${TARGETS[@]/#/fuzz_}"

seed() { # target, files...
  local dir="$BUILD_DIR/corpus/$1"
  shift
  mkdir -p "$dir"
  for f in "$@"; do cp "$f" "$dir/$(echo "$f" | tr '/' '_')"; done
}
seed content_reader assets/local/xml/*/*.xml assets/remote/Park.xml assets/data/*.xml \
  $(find tests/fixtures/content -name '*.xml')
seed grid_reader assets/maps/floor*.xml
seed image_rule tests/fuzz/seeds/image_rule/*
# Every picture address the packaged documents name, one per seed (at most 200; sed reads to the
# end, so no stage of the pipe is cut off early under pipefail).
grep -rhoE 'https?://[^<"]+' assets/local/xml | sort -u | sed -n '1,200p' | while read -r address; do
  printf '%s' "$address" > "$BUILD_DIR/corpus/image_rule/$(printf '%s' "$address" | md5sum | cut -c1-16)"
done
seed server_html tests/fuzz/seeds/server_html/* assets/local/xml/*/news.xml
seed stored_values tests/fuzz/seeds/stored_values/*

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
failed=0
for t in "${TARGETS[@]}"; do
  mkdir -p "$BUILD_DIR/findings/$t"
  echo "fuzz: $t for ${SECONDS_EACH}s"
  if ! "$BUILD_DIR/tests/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
      -max_len=1200000 -print_final_stats=1 -artifact_prefix="$BUILD_DIR/findings/$t/" \
      "$BUILD_DIR/corpus/$t" >"$BUILD_DIR/findings/$t.log" 2>&1; then
    echo "fuzz: $t found a fault:" >&2
    tail -40 "$BUILD_DIR/findings/$t.log" >&2
    failed=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$BUILD_DIR/findings/$t.log" | tail -2
  fi
done
exit $failed
