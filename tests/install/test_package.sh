#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package of the build given as first argument with cpack, checks its fields and
# files (and lintian's verdict where lintian is installed), unpacks it into a throw-away root and
# starts the program from there; then makes the source tarball and compares its files with the
# ones git tracks in the source folder given as second argument.
set -euo pipefail
build="$1"
source="$2"
version="$3"
id=io.github.linkfold.Linkfold

for tool in dpkg-deb dpkg-shlibdeps cpack; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== cpack -G DEB"
(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >/dev/null) ||
    fail "cpack could not make the package"
deb="$tmp/out/linkfold_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$tmp/out")"

echo "== Fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = linkfold ] || fail "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version)"
[ "$(field Section)" = utils ] || fail "the package's section is $(field Section)"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    field Depends | grep -q "$library" || fail "the package does not depend on $library: $(field Depends)"
done
metainfo="$build/dist/$id.metainfo.xml"
summary="$(sed -n 's|^ *<summary>\(.*\)</summary>|\1|p' "$metainfo" | head -n 1)"
[ "$(field Description | head -n 1)" = "$summary" ] ||
    fail "the package's synopsis is not the metainfo's summary"
first_words="$(tr '\n' ' ' <"$metainfo" | grep -o '<description> *<p>[^<]*' | head -n 1 |
    sed 's/.*<p> *//' | tr -s ' ' | cut -d' ' -f1-6)"
[ -n "$first_words" ] || fail "no description in the metainfo"
field Description | grep -qF "$first_words" || fail "the package's description is not the metainfo's"
field Description | awk 'length > 80 { bad = 1 } END { exit bad }' ||
    fail "a line of the description is longer than 80 characters"

echo "== Files"
listed="$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sed 's|^\./||' | sort)"
for file in usr/bin/linkfold "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/48x48/apps/$id.png" \
    usr/share/man/man1/linkfold.1.gz usr/share/doc/linkfold/copyright usr/share/doc/linkfold/changelog.gz; do
    grep -qx "$file" <<<"$listed" || fail "the package lacks $file"
done
grep -v '^usr/' <<<"$listed" && fail "the package holds files outside usr/"
grep -E 'icon-theme.cache|mimeinfo.cache' <<<"$listed" && fail "the package holds a desktop cache"

echo "== Unpacked and started"
dpkg-deb -x "$deb" "$tmp/root"
started="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/bin/linkfold" --version)" ||
    fail "the packaged program did not start"
[ "$started" = "Linkfold $version" ] || fail "the packaged program says '$started'"
file "$tmp/root/usr/bin/linkfold" | grep -q ', stripped' || fail "the packaged program is not stripped"
zcat "$tmp/root/usr/share/doc/linkfold/changelog.gz" | head -n 1 | grep -q "^linkfold ($version) " ||
    fail "the changelog does not start with $version"
grep -q "^Files: \*" "$tmp/root/usr/share/doc/linkfold/copyright" || fail "the copyright file is not machine-readable"

if command -v lintian >/dev/null; then
    echo "== lintian"
    lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"
else
    echo "== lintian is not installed: not run"
fi

echo "== Source tarball"
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "   not a git checkout: not compared"
    echo "PASS"
    exit 0
fi
(cd "$tmp" && cpack --config "$build/CPackSourceConfig.cmake" -B "$tmp/source" >/dev/null) ||
    fail "cpack could not make the source tarball"
tarball="$tmp/source/linkfold-$version.tar.gz"
[ -f "$tarball" ] || fail "no $(basename "$tarball")"
packed="$(tar -tzf "$tarball" | grep -v '/$' | sed "s|^linkfold-$version/||" | sort)"
tracked="$(cd "$source" && git ls-files | while IFS= read -r path; do [ -e "$path" ] && echo "$path"; done | sort)"
[ "$packed" = "$tracked" ] ||
    fail "the tarball's files differ from git's:$(diff <(echo "$tracked") <(echo "$packed") || true)"
echo "PASS"
