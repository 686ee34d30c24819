# Shared by scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run.

# Debian packages the build and the tests need.
VITKOVED_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev
    fonts-dejavu-core fonts-dejavu-extra
    # The printing tests: a private CUPS scheduler with a PDF queue, libcups to
    # read its jobs back, and poppler to read its pages.
    libcups2-dev cups-daemon cups-client printer-driver-cups-pdf ghostscript poppler-utils
    # The install and package checks: the validators, and what cpack -G DEB
    # runs to compute the package's dependencies; for the design file type,
    # a database built from it and GIO asked what a .vitkoved file is.
    desktop-file-utils appstream dpkg-dev file
    shared-mime-info libxml2-utils libglib2.0-bin
    # The package as Debian would check it, and its manual page as man shows it.
    lintian man-db
)

# What scripts/bench needs besides: Google Benchmark, Xvfb for the window
# programs, Python for the table.
VITKOVED_BENCH_PACKAGES=(
    libbenchmark-dev xvfb xauth python3
)

# What scripts/test needs beyond the build: the sanitizer builds and
# libFuzzer (clang++ with its run-time libraries; GCC's sanitizer run-times
# come with g++).
VITKOVED_CHECK_PACKAGES=(
    clang libclang-rt-14-dev
)

# Installs every package of the given list that is not installed yet.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# Configures and builds the tree in $1 with the remaining arguments for CMake.
build_tree() {
    local dir=$1
    shift
    cmake -S "$VITKOVED_ROOT" -B "$VITKOVED_ROOT/$dir" -G Ninja "$@" >/dev/null
    cmake --build "$VITKOVED_ROOT/$dir"
}

VITKOVED_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
