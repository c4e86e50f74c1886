# Shared pieces of the tests that run their own copy of the program, in a folder of their own
# with its own settings file. Sourced after lib.sh; the script sets build and out first.

APP_CAPTION=$(e2e_app_caption "$build")

# The start of a test (after its trap): an output folder without old pictures, a display, Wine.
app_test_setup() {
  mkdir -p "$out"
  rm -f "$out"/*.bmp "$out"/*.png "$out"/*.txt
  e2e_start_display
  e2e_wine_prefix "$prefix"
}

# The Windows name of a path of this machine (Wine maps / to Z:).

d() { e2e_driver "$build" "$@"; }

# app_install DIR [--without-support]: Zephyrin.exe, and the support library beside it.
app_install() {
  rm -rf "$1"
  mkdir -p "$1"
  cp "$build/Zephyrin.exe" "$1/"
  [ "${2:-}" = --without-support ] || cp "$build/Register.dll" "$1/"
}

# app_start DIR: starts the copy in DIR and waits for its main window (bounded).
app_start() {
  e2e_wine_start "$out/zephyrin.log" "$1/Zephyrin.exe" >/dev/null
  d wait-title "$APP_CAPTION" 60 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "the main window did not appear"
}

# Closes the main window and waits until the program has ended.
app_close() {
  d find-title "$APP_CAPTION" \; syscommand @ close \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "Zephyrin did not close"
}

# A stand-in web browser: every address the shell opens becomes a line of $out/opened.txt.
browser_install() {
  OPENED=$out/opened.txt
  : >"$OPENED"
  cat >"$out/browser.sh" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
SCRIPT
  chmod +x "$out/browser.sh"
  timeout 60 wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$out/browser.sh" /f >/dev/null 2>&1 ||
    e2e_fail "$out" "could not set up the stand-in browser"
}

browser_remove() {
  [ -n "${OPENED:-}" ] || return 0
  timeout 60 wine reg delete 'HKCU\Software\Wine\WineBrowser' /v Browsers /f >/dev/null 2>&1 || true
}

browser_opened_more_than() { [ "$(wc -l <"$OPENED")" -gt "$1" ]; }

# Waits until the stand-in browser has been asked for one more address; prints it.
browser_next() {
  local count=$1
  e2e_wait_for 30 browser_opened_more_than "$count" || return 1
  sed -n "$((count + 1))p" "$OPENED"
}

# The status bar: status FIELD TEXT [SECONDS] holds when the field shows the text within the bound.
status() { d find-title "$APP_CAPTION" \; status-is @ "$1" "$2" "${3:-30}" >/dev/null; }
expect_status() { status "$@" || e2e_fail "$out" "the $1 field does not read \"$2\""; }

# On a failure: what the message field shows, the windows in front, and the end of the game's log.
e2e_diagnose() {
  local text shown=unreadable
  for text in "Playing..." "Monitoring game..." "Thinking..." "Learning the game..." "Clicks not arriving" \
    "Searching for game area" "searching for game area" "Set scale to 100%" "Game Not Found"; do
    if status message "$text" 0 2>/dev/null; then shown=$text; fi
  done
  e2e_log "the message field reads: $shown"
  e2e_log "Zephyrin: $(d find-title "$APP_CAPTION" \; state @ 2>/dev/null | tail -1)"
  e2e_log "windows, top first:"
  d list 2>/dev/null | head -6 >&2 || true
  if [ -f "${log:-}" ]; then
    e2e_log "the game's log ends:"
    tail -15 "$log" >&2
  fi
}
