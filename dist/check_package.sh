#!/usr/bin/env bash
# Builds the Debian package from a build directory, unpacks it into a temporary root with dpkg -x,
# checks that the desktop finds what it needs there, and runs the installed binary's self-test
# offscreen, which must read the packaged content it carries (not the source tree's).
set -euo pipefail
BUILD_DIR=$(cd "${1:?usage: check_package.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$BUILD_DIR" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/vendolo_*.deb)
dpkg-deb --field "$deb" Package Version Depends
dpkg -x "$deb" "$work/root"

root="$work/root/usr"
app_id=example.vendolo.Vendolo
for f in bin/vendolo share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg share/vendolo/assets/maps/locations.json \
         share/vendolo/assets/local/xml/ita/stores.xml; do
    [ -e "$root/$f" ] || { echo "check_package: $f is missing" >&2; exit 1; }
done
[ ! -e "$root/share/vendolo/assets/server" ] || { echo "check_package: the dev server copy was packaged" >&2; exit 1; }
grep -q '^MimeType=.*x-scheme-handler/vendolo;' "$root/share/applications/$app_id.desktop"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$root/share/applications/$app_id.desktop"; fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$root/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 \
        || appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml"
fi

export QT_QPA_PLATFORM=offscreen VENDOLO_ORIGIN=http://127.0.0.1:9 QT_LOGGING_RULES="vendolo.settings.debug=true"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/xdg}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$root/bin/vendolo" --self-test >"$work/self-test.log" 2>&1 || { cat "$work/self-test.log"; exit 1; }
grep -q "packaged content in \"$root/share/vendolo/assets\"" "$work/self-test.log" \
    || { echo "check_package: the installed app did not read its own packaged content" >&2; cat "$work/self-test.log"; exit 1; }
grep "self-test:" "$work/self-test.log"
echo "check_package: $(basename "$deb") installs and runs"
