#!/usr/bin/env bash
# Installs the Debian packages that a job needs and that are missing: tools/setup.sh build|art|web
set -euo pipefail

build=(
    g++ clang libclang-rt-14-dev clang-format cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev libcurl4-openssl-dev
    nlohmann-json3-dev libglm-dev libtinygltf-dev libstb-dev libfmt-dev
    fonts-league-spartan fonts-lato fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev zlib1g-dev
    python3 librsvg2-bin xvfb xauth xdotool
)
# The scenery's renderer loads libEGL and libGL at run time, and no package here depends on them.
art=(python3-numpy python3-pil python3-moderngl libegl1 libgl1 libegl-mesa0 libgl1-mesa-dri librsvg2-bin fonts-league-spartan vorbis-tools)
web=(emscripten chromium python3-pil python3-numpy fonttools)

case "${1:-build}" in
    build) wanted=("${build[@]}") ;;
    art) wanted=("${art[@]}") ;;
    web) wanted=("${web[@]}") ;;
    *) echo "usage: $0 build|art|web" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
# Node often comes from outside Debian, so ask for the command and not the package; only CMake fetches with it.
[ "${1:-build}" = art ] || command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
