#!/usr/bin/env bash
# Builds the Debian package from a build directory and checks it as Debian would: lintian
# --pedantic must report no error or warning that the package's own overrides do not name (with
# their reason), and the installed binary must carry the hardening of dpkg-buildflags. Then it
# unpacks the package with dpkg -x into a temporary root, checks that the desktop finds what it
# needs there (the desktop entry, the AppStream metainfo, the icon, the manual page with every
# option), and runs the installed binary's self-test offscreen, which must read the packaged
# content it carries (not the source tree's).
set -euo pipefail
BUILD_DIR=$(cd "${1:?usage: check_package.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

(cd "$BUILD_DIR" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/vendolo_*.deb)
dpkg-deb --field "$deb" Package Version Depends Recommends

# Lintian, pedantic: errors and warnings fail; what the package overrides is not shown.
status=0
lintian --pedantic --display-info --fail-on error,warning --color never "$deb" >"$work/lintian.log" 2>&1 || status=$?
sed 's/^/lintian: /' "$work/lintian.log"
# (It leaves with a non-zero status on any error or warning, and on a failure of its own.)
if [ $status -ne 0 ] || grep -qE '^(E|W): ' "$work/lintian.log"; then
    fail "lintian found errors or warnings without an override, or failed (status $status)"
fi

dpkg -x "$deb" "$work/root"
root="$work/root/usr"
app_id=org.example.vendolo
for f in bin/vendolo share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg share/vendolo/assets/maps/locations.json \
         share/vendolo/assets/local/xml/ita/stores.xml share/man/man1/vendolo.1.gz \
         bin/vendolo-publish share/man/man1/vendolo-publish.1.gz \
         share/doc/vendolo/copyright share/doc/vendolo/changelog.gz share/lintian/overrides/vendolo; do
    [ -e "$root/$f" ] || fail "$f is missing"
done
[ ! -e "$root/share/vendolo/assets/server" ] || fail "the dev server copy was packaged"

# The hardening of dpkg-buildflags: full RELRO (a GNU_RELRO segment and BIND_NOW), a
# position-independent executable, the stack protector and fortified libc calls. (Debian 12's
# dpkg-buildflags has no control-flow protection to ask for.) Fortification shows only where a
# call's buffer size is known: vendolo-publish, built alike, has no such call (its memcpy and fwrite
# calls are of sizes known at run time only), so only the app must show _chk calls.
for program in vendolo vendolo-publish; do
    bin="$root/bin/$program"
    nofortify=$([ $program = vendolo ] || echo --nofortify)
    if command -v hardening-check >/dev/null; then
        hardening-check --nocfprotection $nofortify "$bin" || fail "$program lacks some hardening"
    fi
    readelf -hlW "$bin" >"$work/headers.txt"
    readelf -dW --dyn-syms "$bin" >"$work/dynamic.txt"
    grep -q GNU_RELRO "$work/headers.txt" || fail "$program: no RELRO segment"
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' "$work/dynamic.txt" || fail "$program: not linked with -z now"
    grep -q 'DYN (Position-Independent Executable' "$work/headers.txt" || fail "$program: not a position-independent executable"
    grep -q '__stack_chk_fail' "$work/dynamic.txt" || fail "$program: no stack protector"
    [ -n "$nofortify" ] || grep -qE '__[a-z0-9_]+_chk@' "$work/dynamic.txt" || fail "$program: no fortified libc calls"
done
bin="$root/bin/vendolo"

grep -q '^MimeType=.*x-scheme-handler/vendolo;' "$root/share/applications/$app_id.desktop"
grep -q '^StartupWMClass=vendolo$' "$root/share/applications/$app_id.desktop" || fail "no StartupWMClass"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$root/share/applications/$app_id.desktop"; fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic --explain "$root/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 \
        || { cat "$work/appstream.log"; fail "the metainfo does not validate"; }
    grep -qE '^[EWIP]: ' "$work/appstream.log" && { cat "$work/appstream.log"; fail "appstreamcli --pedantic has remarks"; }
fi

export QT_QPA_PLATFORM=offscreen VENDOLO_ORIGIN=http://127.0.0.1:9 QT_LOGGING_RULES="vendolo.settings.debug=true"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/xdg}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ "$("$bin" --version)" = "vendolo $(dpkg-deb --field "$deb" Version)" ] || fail "--version does not say the package's version"
# Every option each program knows is in its manual page.
for program in vendolo vendolo-publish; do
    zcat "$root/share/man/man1/$program.1.gz" | sed 's/\\-/-/g' >"$work/$program.1"
    for option in $("$root/bin/$program" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z0-9-]+' | grep -oE -- '--[a-z0-9-]+'); do
        grep -q -- "$option" "$work/$program.1" || fail "the manual page of $program does not describe $option"
    done
done
"$bin" --self-test >"$work/self-test.log" 2>&1 || { cat "$work/self-test.log"; exit 1; }
grep -q "packaged content in \"$root/share/vendolo/assets\"" "$work/self-test.log" \
    || { echo "check_package: the installed app did not read its own packaged content" >&2; cat "$work/self-test.log"; exit 1; }
grep "self-test:" "$work/self-test.log"
echo "check_package: $(basename "$deb") passes lintian --pedantic, is hardened, installs and runs"
