# Configures and builds the trees; sourced by the scripts.
#   zephyrin_build [native|windows|all|sanitize|fuzz]
#     native    build/native:   g++, the portable core with tests, benchmarks and tools
#     windows   build/windows:  mingw-w64, the product (needs build/native's tools)
#     all       native, then windows
#     sanitize  build/sanitize: clang with AddressSanitizer and UBSan, the whole native tree
#     fuzz      build/fuzz:     clang with libFuzzer and the sanitizers, only the fuzz targets
#     web       build/web:      emscripten, the reference game as a web page (game.html, sim/web/)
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
  # clang builds the sanitized trees: it compiles them in about half the time g++ takes, and libFuzzer
  # comes with it.
  if [ "$which" = sanitize ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/sanitize" -G Ninja -DZEPHYRIN_SANITIZE=ON
    cmake --build "$root/build/sanitize" -j "$jobs"
  fi
  if [ "$which" = fuzz ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DZEPHYRIN_FUZZ=ON
    cmake --build "$root/build/fuzz" -j "$jobs" --target zephyrin_fuzzers
  fi
  # Debian's emcc runs on Debian's node modules; its cache ships the system libraries prebuilt.
  if [ "$which" = web ]; then
    NODE_PATH=/usr/share/nodejs emcmake cmake -S "$root/sim/web" -B "$root/build/web" -G Ninja
    NODE_PATH=/usr/share/nodejs cmake --build "$root/build/web" -j "$jobs"
  fi
}

# Sanitizer settings for running what build/sanitize and build/fuzz built: every report is fatal,
# leaks are reported, and stacks are symbolized.
zephyrin_sanitizer_env() {
  local asan=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
  export ASAN_OPTIONS=${ASAN_OPTIONS:-$asan:strict_string_checks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
}
