# Debian packages the build and the tests need; sourced by the scripts.
ZEPHYRIN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev libopencv-core-dev libopencv-imgproc-dev
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth x11-utils xdotool imagemagick python3 openssl unzip bsdextrautils
  # two monitors for the end-to-end tests: Xephyr's screens as Xinerama heads (e2e/monitors_lib.sh)
  xserver-xephyr
  clang libclang-rt-dev llvm
  # the game as a web page, and the browsers that show it
  emscripten chromium firefox-esr
  # pictures that are not the game, for tools/decoy_corpus.sh
  librsvg2-bin desktop-base adwaita-icon-theme tango-icon-theme
  debian-faq developers-reference maint-guide git-doc cmake-doc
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
