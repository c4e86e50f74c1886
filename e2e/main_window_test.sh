#!/usr/bin/env bash
# Zephyrin.exe starts under Wine and shows its main window with the program's caption.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
mkdir -p "$out"
trap e2e_cleanup EXIT
e2e_start_display
e2e_wine_prefix "$prefix"

e2e_wine_start "$out/zephyrin.log" "$build/Zephyrin.exe" >/dev/null
if ! e2e_wait_for 60 e2e_window_exists "$(e2e_app_caption "$build")"; then
  e2e_screenshot "$out/failure.png"
  e2e_log "main window did not appear; screenshot in $out/failure.png"
  exit 1
fi
e2e_screenshot "$out/main_window.png"
e2e_log "main window found; screenshot in $out/main_window.png"
