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

LINKFOLD_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libqt6svg6 fonts-dejavu-core)
# The validators of the installed desktop entry and AppStream metainfo, and what reads the
# window class of the program under Xvfb.
LINKFOLD_INSTALL_CHECK_PACKAGES=(desktop-file-utils appstream xvfb xdotool x11-utils)
# The compiler and runtime of the libFuzzer targets.
LINKFOLD_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
