# Shared pieces of the end-to-end tests: a virtual display, a Wine prefix, bounded waits.
# Sourced by the test scripts; every process started here is stopped by e2e_cleanup.
set -euo pipefail

E2E_PIDS=()

e2e_log() { echo "[e2e $(date +%H:%M:%S)] $*" >&2; }

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]:-}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  for pid in "${E2E_PIDS[@]:-}"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  done
  E2E_PIDS=()
  # A display scale set by the test goes back to 100 % for the tests after it.
  if [ -n "${E2E_SYSTEM_DPI:-}" ]; then
    timeout 60 wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    E2E_SYSTEM_DPI=
  fi
  # The prefix is ours alone: stop whatever is still running in it.
  if [ -n "${WINEPREFIX:-}" ]; then timeout 20 wineserver -k >/dev/null 2>&1 || true; fi
}

# Starts an X server ($1, given ":N" and the rest of the arguments) on a free display number, which
# it leaves in E2E_X_NUMBER. Its pid is remembered for cleanup; its output goes to E2E_X_LOG if set.
e2e_start_x_server() {
  local server=$1 number
  shift
  for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    "$server" ":$number" "$@" >>"${E2E_X_LOG:-/dev/null}" 2>&1 &
    local pid=$!
    local tries
    for tries in $(seq 1 100); do
      # Two tests may race for one number: the display is ours only when the server that holds its
      # lock is the one started here.
      if [ -e "/tmp/.X11-unix/X$number" ] && xdpyinfo -display ":$number" >/dev/null 2>&1 &&
        [ "$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null)" = "$pid" ]; then
        E2E_PIDS+=("$pid")
        E2E_X_NUMBER=$number
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  done
  return 1
}

# Starts Xvfb on a free display number unless E2E_USE_DISPLAY=1 and DISPLAY is set.
e2e_start_display() {
  local width=${1:-1280} height=${2:-1024}
  if [ "${E2E_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then return 0; fi
  if ! e2e_start_x_server Xvfb -screen 0 "${width}x${height}x24" -nolisten tcp; then
    e2e_log "could not start Xvfb"
    return 1
  fi
  export DISPLAY=":$E2E_X_NUMBER"
  e2e_log "Xvfb on $DISPLAY (${width}x${height})"
}

# Points Wine at a prefix of its own (created on first use) and keeps it quiet.
e2e_wine_prefix() {
  export WINEPREFIX=$1
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    e2e_log "creating Wine prefix $WINEPREFIX"
    timeout 180 wineboot -i >/dev/null 2>&1 || true
    # No window manager runs on the virtual display: let Wine draw the window frames itself.
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    timeout 60 wineserver -w || true
  fi
  [ -f "$WINEPREFIX/system.reg" ]
}

# Sets the system's display scale (dots per inch; 96 is 100 %) for the Windows programs started
# after it; e2e_cleanup puts it back to 96. Wine's desktop keeps the scale it started with, so the
# prefix's programs are ended first and the next one starts a new desktop.
e2e_system_dpi() {
  E2E_SYSTEM_DPI=$1
  timeout 20 wineserver -k >/dev/null 2>&1 || true
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# Starts a Windows program under Wine in the background; its pid is remembered for cleanup.
e2e_wine_start() {
  local log=$1
  shift
  wine "$@" >"$log" 2>&1 &
  E2E_PIDS+=("$!")
  echo "$!"
}

# Polls a command until it succeeds or the bound (seconds) passes.
e2e_wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.2
  done
  return 1
}

e2e_window_exists() { xdotool search --name "^$1\$" >/dev/null 2>&1; }

# Our web site as the build tree $1 was configured with (ZEPHYRIN_WEB_SITE), without a trailing slash:
# every address of ours that a test expects is a page of it.
# The main window's title for the build tree $1: the program's name and the tree's version.
e2e_app_caption() { printf 'Zephyrin %s - Zove version' "$(tr -d '[:space:]' <"$1/zephyrin_version.txt")"; }

e2e_web_site() { sed -n 's|^ZEPHYRIN_WEB_SITE:[A-Z]*=\(.*\)$|\1|p' "$1/CMakeCache.txt" | sed 's|/*$||'; }
# The game's site (ZEPHYRIN_GAME_SITE) of the build tree $1, where the room pages are.
e2e_game_site() { sed -n 's|^ZEPHYRIN_GAME_SITE:[A-Z]*=\(.*\)$|\1|p' "$1/CMakeCache.txt" | sed 's|/*$||'; }

# A Linux path as Wine's Z: drive names it.
winpath() { printf 'Z:%s' "${1//\//\\}"; }

e2e_screenshot() { import -window root "$1" >/dev/null 2>&1 || true; }

# Runs zdriver.exe from the build tree with its arguments (";" between commands), bounded in time.
e2e_driver() {
  local build=$1
  shift
  timeout 120 wine "$build/zdriver.exe" "$@"
}

# Ends a test as failed, leaving a screenshot in the output folder.
# A test may define e2e_diagnose to log what explains a failure (the program's state, the game's log).
e2e_fail() {
  local out=$1
  shift
  e2e_screenshot "$out/failure.png"
  if declare -F e2e_diagnose >/dev/null; then e2e_diagnose || true; fi
  e2e_log "FAILED: $*; screenshot in $out/failure.png"
  exit 1
}

# Compares a value with the expected one; a mismatch fails the test.
e2e_expect() {
  local what=$1 actual=$2 expected=$3 out=$4
  [ "$actual" = "$expected" ] || e2e_fail "$out" "$what: got '$actual', expected '$expected'"
}
