# Shared by the scripts beside it, which source it: installs missing Debian packages and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    g++ cmake ninja-build pkgconf ccache
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libglm-dev libsqlite3-dev
    libcurl4-openssl-dev nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libspdlog-dev libcli11-dev libbenchmark-dev
    libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri fonts-quicksand fonts-wqy-microhei ca-certificates xdg-utils
)
test_packages=(
    clang-format-14 clang-tidy-14 mold libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev tzdata xvfb xdotool
    desktop-file-utils appstream
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; assuming that the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source need not stop the others from serving.
    "${as_root[@]}" apt-get update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}" >&2
}
