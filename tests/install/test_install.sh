#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build given as argument into a temporary DESTDIR and a temporary prefix, checks
# the installed files with the desktop entry and AppStream validators, starts the program the way
# the menu entry does, compares its window's class under Xvfb with the entry's, and uninstalls
# both installs again.
set -euo pipefail
build="$1"
id=io.github.linkfold.Linkfold
sizes=(16 22 24 32 48 64 128 256)

for tool in desktop-file-validate appstreamcli Xvfb xdotool xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

tmp="$(mktemp -d)"
pid=
xvfb=
# The build's record of a real install, which the installs here replace, is put back at the end.
record="$build/linkfold-installed.cmake"
[ -f "$record" ] && cp -p "$record" "$tmp/record"
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    if [ -f "$tmp/record" ]; then
        cp -p "$tmp/record" "$record"
    else
        rm -f "$record"
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A PNG's width and height, from its IHDR chunk.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

echo "== DESTDIR install"
DESTDIR="$tmp/dest" cmake --install "$build" --prefix /usr >/dev/null
root="$tmp/dest/usr"
desktop="$root/share/applications/$id.desktop"
metainfo="$root/share/metainfo/$id.metainfo.xml"
manpage="$root/share/man/man1/linkfold.1.gz"
expected=(bin/linkfold "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/linkfold.1.gz
    share/doc/linkfold/copyright share/doc/linkfold/changelog.gz)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
installed="$(cd "$tmp/dest" && find . -type f -o -type l | sed 's|^\./||' | sort)"
wanted="$(printf 'usr/%s\n' "${expected[@]}" | sort)"
[ "$installed" = "$wanted" ] ||
    fail "installed files differ from the expected ones:$(diff <(echo "$wanted") <(echo "$installed") || true)"
[ -x "$root/bin/linkfold" ] || fail "bin/linkfold is not executable"
for size in "${sizes[@]}"; do
    actual="$(png_size "$root/share/icons/hicolor/${size}x${size}/apps/$id.png")"
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done
cmp -s "$root/share/icons/hicolor/scalable/apps/$id.svg" \
    "$(dirname "$0")/../../src/help/linkfold.svg" || fail "the scalable icon is not the program's SVG"

echo "== Validators"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no MIT licence"
grep -q "Copyright: 2026 The Linkfold developers" "$root/share/doc/linkfold/copyright" ||
    fail "the copyright file has not the copyright of LICENSE"

echo "== Names and versions agree"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
grep -q "<image>" "$metainfo" || fail "the metainfo shows no screenshot"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/linkfold" --version)"
release="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
date="$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
[ "$version" = "Linkfold $release" ] || fail "--version says '$version', the newest release is $release"
zcat "$manpage" | grep -q "^\.TH LINKFOLD 1 \"$date\" \"Linkfold $release\"" ||
    fail "the manual page is not of $release of $date"
zcat "$root/share/doc/linkfold/changelog.gz" | head -n 1 | grep -q "^linkfold ($release) " ||
    fail "the changelog does not start with $release"

echo "== Started as the menu entry starts it"
home="$tmp/home"
mkdir "$home"
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$desktop")"
(cd "$home" && exec env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
    PATH="$root/bin:$PATH" "${command[@]}") &
pid=$!
data="$home/.local/share/linkfold"
for _ in $(seq 100); do
    [ -f "$data/email.lf" ] && break
    sleep 0.1
done
[ -f "$data/email.lf" ] || fail "no data files in $data"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data has mode $(stat -c %a "$data")"
[ "$(ls -A "$home")" = .local ] || fail "files in the home folder: $(ls -A "$home")"

echo "== The window's class is the entry's StartupWMClass"
wmclass="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
[ -n "$wmclass" ] || fail "the desktop entry has no StartupWMClass"
# Xvfb picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
display=
for _ in $(seq 100); do
    display="$(head -n 1 "$tmp/display")"
    [ -n "$display" ] && break
    sleep 0.1
done
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
mkdir "$tmp/x11data"
# libxkbcommon-x11 hands strndup a field without a terminator within the bytes it reads; strndup
# stops at its bound, but AddressSanitizer's strict string checks report it.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
(cd "$tmp/x11data" && exec env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
    "$root/bin/linkfold" "$tmp/x11data") &
pid=$!
window=
for _ in $(seq 100); do
    window="$(DISPLAY=":$display" xdotool search --onlyvisible --name '^Linkfold$' 2>/dev/null |
        head -n 1)" || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no Linkfold window on the display"
# WM_CLASS(STRING) = "instance", "class"
class="$(DISPLAY=":$display" xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')"
[ "$class" = "$wmclass" ] || fail "the window's class is '$class', the entry's '$wmclass'"
kill -TERM "$pid"
wait "$pid" || true
pid=
echo "== Uninstalling the DESTDIR install"
cmake -P "$build/uninstall.cmake" >/dev/null
left="$(cd "$tmp/dest" && find . -type f -o -type l)"
[ -z "$left" ] || fail "files left after uninstalling: $left"
[ ! -e "$root/share/doc/linkfold" ] || fail "the documentation folder is left"

echo "== Prefix install"
prefix="$tmp/prefix"
hicolor="$prefix/share/icons/hicolor"
# Another program's icon and an icon cache that knows it: the install renews the cache, the
# uninstall leaves that program alone.
mkdir -p "$hicolor/48x48/apps" "$prefix/share/applications"
cp "$build/dist/icons/48x48/apps/$id.png" "$hicolor/48x48/apps/other.png"
gtk-update-icon-cache -q -t -f "$hicolor" 2>/dev/null || true
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/linkfold" ] || fail "no bin/linkfold under the prefix"
[ -f "$prefix/share/applications/$id.desktop" ] || fail "no desktop entry under the prefix"
if command -v update-desktop-database >/dev/null; then
    [ -f "$prefix/share/applications/mimeinfo.cache" ] || fail "the desktop database was not refreshed"
fi
if command -v gtk-update-icon-cache >/dev/null; then
    grep -q "$id" "$hicolor/icon-theme.cache" || fail "the icon cache does not know the new icon"
fi

echo "== Uninstalling the prefix install"
cmake -P "$build/uninstall.cmake" >/dev/null
left="$(cd "$prefix" && find . -type f ! -name mimeinfo.cache ! -name icon-theme.cache ! -name other.png)"
[ -z "$left" ] || fail "files left after uninstalling: $left"
[ -f "$hicolor/48x48/apps/other.png" ] || fail "the uninstall removed another program's icon"
if command -v gtk-update-icon-cache >/dev/null; then
    ! grep -q "$id" "$hicolor/icon-theme.cache" || fail "the icon cache still knows the removed icon"
    grep -q other "$hicolor/icon-theme.cache" || fail "the icon cache lost the other program's icon"
fi
echo "PASS"
