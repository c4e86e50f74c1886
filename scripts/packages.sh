# Debian packages the build and the tests need; sourced by the scripts.
ZEPHYRIN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev libopencv-core-dev libopencv-imgproc-dev
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth x11-utils xdotool imagemagick python3 openssl unzip bsdextrautils
  clang libclang-rt-dev llvm
  emscripten chromium firefox-esr
)

# The browser engine of the Wine end-to-end tests, from the npm registry: zephyrin_install_browser_engine.
source "$(dirname "${BASH_SOURCE[0]}")/browser_engine.sh"

# Installs whatever of the given packages is missing (apt-get update first).
zephyrin_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
