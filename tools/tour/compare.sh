#!/usr/bin/env bash
# Compares two folders written by capture.sh picture by picture and lists those that differ in any
# pixel (byte-identical files are identical; others are decoded and compared when ImageMagick's
# `compare` is present). Exits 1 when any picture differs or is missing.
set -euo pipefail
a=${1:?usage: compare.sh BEFORE_DIR AFTER_DIR}
b=${2:?usage: compare.sh BEFORE_DIR AFTER_DIR}
status=0
for f in "$a"/*.png; do
  n=$(basename "$f")
  if [ ! -f "$b/$n" ]; then echo "missing: $n"; status=1; continue; fi
  cmp -s "$f" "$b/$n" && continue
  if command -v compare >/dev/null; then
    px=$(compare -metric AE "$f" "$b/$n" null: 2>&1 || true)
    [ "$px" = "0" ] && continue
    echo "differs: $n ($px pixels)"
  else
    echo "differs: $n"
  fi
  status=1
done
[ $status -eq 0 ] && echo "compare: all $(ls "$a"/*.png | wc -l) pictures identical"
exit $status
