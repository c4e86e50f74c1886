# Configures and builds the two trees; sourced by the scripts. Usage: zephyrin_build [native|windows|all]
zephyrin_build() {
  local which=${1:-all}
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  local jobs
  jobs=$(nproc)
  if [ "$which" = native ] || [ "$which" = all ]; then
    cmake -S "$root" -B "$root/build/native" -G Ninja ${ZEPHYRIN_NATIVE_CMAKE_ARGS:-}
    cmake --build "$root/build/native" -j "$jobs"
  fi
  if [ "$which" = windows ] || [ "$which" = all ]; then
    cmake -S "$root" -B "$root/build/windows" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" \
      -DZEPHYRIN_HOST_TOOLS="$root/build/native/tools"
    cmake --build "$root/build/windows" -j "$jobs"
  fi
}
