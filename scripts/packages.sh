# Debian packages the build and the tests need; sourced by the scripts.
ZEPHYRIN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev libopencv-core-dev libopencv-imgproc-dev
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth x11-utils xdotool imagemagick python3 openssl unzip bsdextrautils
  # a Japanese system under Wine (code page 932) for the settings file test
  locales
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

# The locales the end-to-end tests run Wine in, generated when missing: Wine takes the system's code
# page from the locale, and needs it generated to name files in it.
zephyrin_generate_locales() {
  locale -a 2>/dev/null | grep -qix 'ja_JP.utf8' && return 0
  echo "Generating the locale ja_JP.UTF-8"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
}
