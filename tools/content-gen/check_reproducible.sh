#!/usr/bin/env bash
# Runs the content generator twice into fresh folders and compares every file byte for byte: the
# same description must give the same documents and pictures at every scale (fixed seeds, canvases
# filled before painting, no time stamps, whatever order the cores paint in), so that a rerun
# commits only what the description changed and every build paints the same 2× and 3× copies. The
# first run must also give what is committed under assets/ (the documents and the 1× pictures).
set -euo pipefail
GENERATOR=${1:?usage: check_reproducible.sh VENDOLO_CONTENT_GEN SOURCE_DIR}
SOURCE=${2:?usage: check_reproducible.sh VENDOLO_CONTENT_GEN SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
for run in one two; do
    "$GENERATOR" --description "$SOURCE/tools/content-gen/mall-content.json" --assets "$work/$run" --scales 1,2,3 >"$work/$run.log" 2>&1 \
        || { cat "$work/$run.log"; exit 1; }
done
status=0
diff -r "$work/one" "$work/two" >"$work/runs.diff" || { echo "two runs differ:"; cat "$work/runs.diff"; status=1; }
# Against the committed content: only files the generator writes (assets/ holds others too).
while IFS= read -r file; do
    cmp -s "$work/one/$file" "$SOURCE/assets/$file" || { echo "assets/$file is not what the generator writes"; status=1; }
done < <(cd "$work/one" && find . -type f ! -name '*@[23]x.*' | sed 's|^\./||' | sort)
[ $status -eq 0 ] && echo "content-gen: $(cd "$work/one" && find . -type f | wc -l) files, the same in both runs and in assets/"
exit $status
