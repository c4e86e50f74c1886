#!/usr/bin/env bash
# Holding Ctrl while the program starts: no ticker is started, nothing is downloaded, nothing is shown.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
ticker_begin "$@"
trap 'xdotool keyup ctrl >/dev/null 2>&1 || true; e2e_cleanup' EXIT

ticker_write_feed "$out/feed" 30 ZOVE "News"
ticker_serve "$out/feed" "$out/server.log"

# Wine learns of a key held before a program starts only if some Wine window had the keyboard focus
# when it went down; then every Wine program of the session reads it as held.
e2e_wine_start "$out/notepad.log" notepad >/dev/null
e2e_wait_for 60 xdotool search --name "Notepad" || e2e_fail "$out" "no Notepad to hold the keyboard focus"
xdotool windowfocus --sync "$(xdotool search --name "Notepad" | head -1)" || true

xdotool keydown ctrl
ticker_start_host "$out/cwd" "$out/host.log"
started=$(ticker_log_line "$out/host.log" "ticker " 60)
xdotool keyup ctrl
e2e_expect "start-up with Ctrl held" "$started" "ticker skipped" "$out"

# Long enough for a wrongly started ticker to fetch and show its feed.
sleep 5
if grep -q "GET " "$out/server.log"; then e2e_fail "$out" "the feed was requested"; fi
if grep -q "^window\|^error" "$out/host.log"; then e2e_fail "$out" "the ticker ran: $(cat "$out/host.log")"; fi
ticker_expect_empty_dir "$out/cwd" "$out"
e2e_log "Ctrl at start-up kept the ticker off"
