# Installs the Debian packages named in $@ that are missing. Sourced by scripts/run and scripts/test.
nl_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the game and its tests build with.
NL_BUILD_PACKAGES=(cmake g++ make ninja-build lld pkg-config libgtest-dev libbenchmark-dev libsdl2-dev libsdl2-ttf-dev
    libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev fonts-dejavu-core)
# What only the test suite needs: the .NET peer of the save-file tests, a private X display for the
# window test (xvfb-run, which needs xauth; Mesa's software OpenGL comes with them) and python3 for the
# layer check of game/'s includes.
NL_TEST_PACKAGES=(mono-mcs mono-runtime xvfb xauth python3)
# What scripts/fuzz needs (libFuzzer comes with clang's runtime libraries).
NL_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

nl_jobs() { nproc 2>/dev/null || echo 4; }
