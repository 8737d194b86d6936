#!/usr/bin/env bash
# ./zep.sh run   install missing Debian packages, build, start Zepworks
# ./zep.sh test  install missing Debian packages, build, run every test
# ./zep.sh fuzz TARGET [SECONDS]  fuzz one target of fuzz/ with libFuzzer (clang, own build folder)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${ZEP_BUILD_DIR:-$root/build}

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-private-dev qt6-5compat-dev qt6-svg-dev
  libqt6sql6-sqlite libquazip1-qt6-dev libssl-dev libsqlite3-dev
  qt6-httpserver-dev qt6-websockets-dev
  libhyphen-dev hyphen-de dbus libpcre2-dev
  libbenchmark-dev libopencv-dev
  libexiv2-dev liblcms2-dev libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  qt6-image-formats-plugins ffmpeg
  libhunspell-dev python3 python3-onnx python3-numpy
  clang libclang-rt-14-dev
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "zep.sh: installing ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  # Paths relative to the source root, so that a clone in another folder hits the same cache.
  # Preprocessor mode only: direct mode misses headers that appear later in the include path.
  export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_NODIRECT=1
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZEP_BUILD_TYPE:-Release}" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    install_packages
    build
    shift
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      export QT_QPA_PLATFORM=offscreen
    fi
    exec "$build/bin/Zepworks" "$@"
    ;;
  test)
    install_packages
    build
    cd "$build"
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  fuzz)
    target=${2:?usage: ./zep.sh fuzz TARGET [SECONDS] (targets: fuzz/*.cpp)}
    seconds=${3:-60}
    install_packages
    fuzzbuild=${ZEP_FUZZ_BUILD_DIR:-$root/build-fuzz}
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_NODIRECT=1
    CC=clang CXX=clang++ cmake -S "$root" -B "$fuzzbuild" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DRK_BUILD_FUZZ=ON -DRK_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$fuzzbuild" --parallel "$(nproc)" --target "fuzz_$target"
    # New inputs go to a working corpus in the build folder; the seeds in the
    # repository are only read. Crashes land in artifacts/: copy the ones worth
    # keeping to fuzz/reproducers/TARGET/ so that the tests replay them.
    work=$fuzzbuild/fuzz-work/$target
    mkdir -p "$work/corpus" "$work/artifacts"
    export QT_QPA_PLATFORM=offscreen
    exec "$fuzzbuild/bin/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$work/artifacts/" \
      "$work/corpus" "$root/fuzz/corpus/$target"
    ;;
  *)
    sed -n '2,4p' "$0" | sed 's/^# //'
    exit 2
    ;;
esac
