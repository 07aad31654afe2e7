# The Debian 12 packages that the scripts need, and how they get them. Sourced, not run.

build_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev
    libflatbuffers-dev flatbuffers-compiler zlib1g-dev nlohmann-json3-dev
    liblua5.4-dev libpango1.0-dev fonts-sil-andika
    festival festvox-us-slt-hts sox opus-tools
    libgtest-dev libgmock-dev libbenchmark-dev
)

display_packages=(xvfb xdotool openbox x11-xserver-utils)

check_packages=(clang-format clang-tidy lua-check)

install_missing() {
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep --quiet --line-regexp --fixed-strings "installed $package" <<<"$installed" ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}
