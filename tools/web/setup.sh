#!/usr/bin/env bash
# Installs the browser toolchain (Debian's emscripten and chromium) and builds the game's libraries for
# WebAssembly from Debian's own sources into a prefix under build-web/deps, once.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deps="$root/build-web/deps"
prefix="$deps/prefix"
jobs=$(nproc)

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

# apt-get source needs a deb-src entry; ours mirrors the first deb entry of the machine's sources.
ensure_sources() {
  grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  echo "web setup: adding a deb-src entry for apt-get source"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\n%s\n%s\n' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo[@]}" tee /etc/apt/sources.list.d/first-numbers-src.sources >/dev/null
  "${sudo[@]}" apt-get update -qq
}

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "web setup: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# gcc, pkg-config and SDL2_image for the small tool that rasterises the home-screen icons.
ensure_packages emscripten chromium dpkg-dev python3 cmake ninja-build gcc pkg-config libsdl2-image-dev
ensure_sources

# One source package a library: name, then the CMake options of its WebAssembly build.
libraries=(
  "nlohmann-json3|-DJSON_BuildTests=OFF"
  "box2d|-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
  "libsdl2|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "freetype|-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  "libsdl2-image|-DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF"
  "libsdl2-mixer|-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF"
  "libsdl2-ttf|-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
)

# Each library is stamped with its source version, the compiler's and its options: a run rebuilds
# only what changed.
compiler=$(dpkg-query -W -f='${Version}' emscripten)
mkdir -p "$deps/src" "$prefix"
for entry in "${libraries[@]}"; do
  name=${entry%%|*}
  options=${entry#*|}
  version="$(apt-cache showsrc "$name" | awk '/^Version:/ {print $2; exit}') emscripten $compiler $options"
  stamp="$prefix/.built-$name"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ] && continue
  echo "web setup: building $name for WebAssembly"
  rm -rf "${deps:?}/src/$name"
  mkdir -p "$deps/src/$name"
  (cd "$deps/src/$name" && apt-get source -qq "$name" >/dev/null 2>&1) ||
    { echo "web setup: apt-get source $name failed"; exit 1; }
  src=$(find "$deps/src/$name" -mindepth 1 -maxdepth 1 -type d | head -1)
  log="$deps/src/$name/build.log"
  # shellcheck disable=SC2086
  emcmake cmake -S "$src" -B "$src/build-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    $options >"$log" 2>&1 &&
    cmake --build "$src/build-wasm" -j "$jobs" >>"$log" 2>&1 &&
    cmake --install "$src/build-wasm" >>"$log" 2>&1 ||
    { echo "web setup: building $name failed; see $log"; tail -20 "$log"; exit 1; }
  printf '%s' "$version" >"$stamp"
done
