# SPDX-License-Identifier: MIT
# Installs the Debian packages given as arguments that are not installed yet, and tells the
# number of build jobs. Sourced by the scripts that build Linkfold.
linkfold_install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The number of parallel build and test jobs: LINKFOLD_JOBS, by default one per core.
linkfold_jobs() {
    local jobs="${LINKFOLD_JOBS:-$(nproc)}"
    if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
        echo "LINKFOLD_JOBS must be a number of jobs, not '$jobs'." >&2
        return 1
    fi
    echo "$jobs"
}

LINKFOLD_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libqt6svg6 libqt6sql6-sqlite fonts-dejavu-core
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n pkg-config libxcb-damage0-dev
    libxcb-xtest0-dev libxcb-keysyms1-dev)
# The benchmark's own display: it types through XTEST and watches the screen through DAMAGE.
LINKFOLD_BENCH_PACKAGES=(xvfb xauth)
# The validators of the installed desktop entry and AppStream metainfo, the tools that refresh
# the desktop caches, format the manual page, make and check the Debian package, compare the
# source tarball with git and read the program's window class under Xvfb.
LINKFOLD_INSTALL_CHECK_PACKAGES=(desktop-file-utils appstream gtk-update-icon-cache groff-base man-db
    dpkg-dev lintian file git xvfb xdotool x11-utils)
# The tracer that checks the order of the writes, renames and syncs of a save.
LINKFOLD_TRACE_PACKAGES=(strace)
# The compiler and runtime of the libFuzzer targets.
LINKFOLD_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# The link-check tests make a self-signed certificate for their HTTPS server.
LINKFOLD_TEST_PACKAGES=(openssl)
