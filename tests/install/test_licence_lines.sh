#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs scripts/add-licence-lines on a small repository of one file of each kind and checks where
# each licence line went, that a second run changes nothing and that --check tells the two states
# apart. Given a source folder as well, checks that every file there has its line.
set -euo pipefail
script="$1"
source="${2:-}"

if ! command -v git >/dev/null; then
    echo "SKIP: git is not installed"
    exit 77
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ -n "$source" ]; then
    echo "== Every file of $source"
    git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || {
        echo "SKIP: $source is not a git checkout"
        exit 77
    }
    "$script" --check "$source" || fail "files without their licence line"
    echo "PASS"
    exit 0
fi

repo="$tmp/repo"
mkdir -p "$repo/src" "$repo/scripts" "$repo/dist" "$repo/fuzz/corpus"
cd "$repo"
printf '#pragma once\n' >src/a.h
printf '// SPDX-License-Identifier: MIT\n#include "a.h"\n' >src/a.cpp
printf '#define VERSION "@V@"\n' >src/version.h.in
printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0"/>\n' >src/form.ui
printf '<RCC>\n</RCC>\n' >src/help.qrc
printf 'project(x)\n' >CMakeLists.txt
printf '' >dist/empty.cmake
printf '.TH X 1\n' >dist/x.1.in
printf '#!/usr/bin/env bash\necho run\n' >scripts/run
printf '#!/usr/bin/env python3\nprint(1)\n' >scripts/walk.py
printf 'leak:libfontconfig\n' >scripts/lsan.supp
printf '# Adds "SPDX-License-Identifier: MIT" lines.\n' >scripts/sweep
printf 'data' >fuzz/corpus/seed
printf '# Title\n' >README.md
chmod +x scripts/run
git init -q .
git add .
printf 'int untracked;\n' >src/untracked.cpp

status=0
"$script" --check "$repo" >"$tmp/check" || status=$?
[ "$status" -eq 1 ] || fail "--check ended with $status on files without the line"
grep -q "src/a.h" "$tmp/check" || fail "--check does not name src/a.h"
grep -q "src/a.cpp" "$tmp/check" && fail "--check names src/a.cpp, which has the line"

"$script" "$repo" >/dev/null
expect() {
    local file="$1" expected="$2"
    [ "$(cat "$file")" = "$(printf "$expected")" ] || fail "$file is:
$(cat "$file")"
}
id="SPDX-License-Identifier: MIT"
expect src/a.h "// $id\n#pragma once"
expect src/a.cpp "// $id\n#include \"a.h\""
expect src/version.h.in "// $id\n#define VERSION \"@V@\""
expect src/form.ui "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- $id -->\n<ui version=\"4.0\"/>"
expect src/help.qrc "<!-- $id -->\n<RCC>\n</RCC>"
expect CMakeLists.txt "# $id\nproject(x)"
expect dist/empty.cmake "# $id"
expect dist/x.1.in ".\\\\\" $id\n.TH X 1"
expect scripts/run "#!/usr/bin/env bash\n# $id\necho run"
expect scripts/walk.py "#!/usr/bin/env python3\n# $id\nprint(1)"
expect scripts/lsan.supp "# $id\nleak:libfontconfig"
expect scripts/sweep "# $id\n# Adds \"$id\" lines."
expect fuzz/corpus/seed "data"
expect README.md "# Title"
expect src/untracked.cpp "int untracked;"
[ -x scripts/run ] || fail "scripts/run is no longer executable"
untracked="$(git status --porcelain --untracked-files=all | sed -n 's/^?? //p')"
[ "$untracked" = src/untracked.cpp ] || fail "files left beside the others: $untracked"

before="$(git diff | sha256sum)"
"$script" "$repo" >"$tmp/second"
[ ! -s "$tmp/second" ] || fail "a second run changed: $(cat "$tmp/second")"
[ "$(git diff | sha256sum)" = "$before" ] || fail "a second run changed the files"
"$script" --check "$repo" >/dev/null || fail "--check finds files without the line after the run"
echo "PASS"
