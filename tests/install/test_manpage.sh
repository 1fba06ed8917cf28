#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the manual page given as first argument: groff formats it without a warning, and it
# documents every option that the program given as second argument lists in its --help and every
# exit status it ends with.
set -euo pipefail
manpage="$1"
program="$(realpath "$2")"

if ! command -v groff >/dev/null; then
    echo "SKIP: groff is not installed"
    exit 77
fi
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== Formatted without warnings"
warnings="$(groff -ww -z -man "$manpage" 2>&1)" || fail "groff failed: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
if command -v man >/dev/null; then
    warnings="$(MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)" || fail "man -l failed: $warnings"
    [ -z "$warnings" ] || fail "man -l warns: $warnings"
fi

echo "== Sections"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
    grep -qx "\.SH \"\?$section\"\?" "$manpage" || fail "no section $section"
done

# The page's text between one .SH line and the next, with its escaped hyphens as typed.
section_text() {
    sed 's/\\-/-/g' "$manpage" | awk -v name="$1" '/^\.SH/ { inside = ($0 ~ name) } inside'
}

echo "== Every option of --help"
options="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)"
[ -n "$options" ] || fail "--help lists no option"
for option in $options; do
    section_text OPTIONS | grep -q -- "$option" || fail "the manual page does not document $option"
done

echo "== Every exit status"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status_of() {
    local status=0
    (cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@") \
        >/dev/null 2>&1 || status=$?
    echo "$status"
}
statuses=("$(status_of --version)" "$(status_of --no-such-option)" "$(status_of "$tmp/missing")"
    "$(status_of "$tmp")")
for status in "${statuses[@]}"; do
    section_text "EXIT STATUS" | grep -qx "\.B $status" ||
        fail "the program ends with status $status, which EXIT STATUS does not list"
done
echo "PASS"
