# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by scripts/run and scripts/test.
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

LINKFOLD_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libqt6svg6 libqt6sql6-sqlite fonts-dejavu-core
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The validators of the installed desktop entry and AppStream metainfo.
LINKFOLD_INSTALL_CHECK_PACKAGES=(desktop-file-utils appstream)
# The tracer that checks the order of the writes, renames and syncs of a save.
LINKFOLD_TRACE_PACKAGES=(strace)
# The compiler and runtime of the libFuzzer targets.
LINKFOLD_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# The link-check tests make a self-signed certificate for their HTTPS server.
LINKFOLD_TEST_PACKAGES=(openssl)
