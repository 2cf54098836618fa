# Shared by ./play and ./check, which set $root: installs what is missing, builds and bakes.

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format
    libsdl2-dev libsdl2-ttf-dev libzstd-dev libgl1-mesa-dri libegl1 libgl1
    libbox2d-dev librecast-dev libopenal-dev libstb-dev libenet-dev
    libyaml-cpp-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev
    librsvg2-bin sox abcmidi fluidsynth timgm6mb-soundfont vorbis-tools fonts-play
)

install_packages() {
    if ! command -v apt-get >/dev/null; then
        [[ -d $root/build ]] || echo "Graveshift needs these, by their names in Debian 12: ${packages[*]}" >&2
        return
    fi
    local installed missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER [CMAKE_OPTION...]
build() {
    local folder=$root/$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja "$@" >&2
    cmake --build "$folder" >&2
}
