#!/usr/bin/env bash
# A news text too long for the window scrolls; closing the main window while it scrolls ends the ticker
# thread and the program.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
ticker_begin "$@"

ticker_write_feed "$out/feed" 600 ALL "Zephyrin news: this line is far too long for the status bar, so it scrolls"
ticker_serve "$out/feed" "$out/server.log"
ticker_start_host "$out/cwd" "$out/host.log" --close-after 10000

ticker_log_line "$out/host.log" "window visible " 60 >/dev/null || e2e_fail "$out" "no ticker window appeared"
rect=$(ticker_screen_rect "$out/host.log")
read -r x y w h <<<"$rect"
crop() { convert "$1" -crop "${w}x${h}+${x}+${y}" +repage rgb:- 2>/dev/null | md5sum; }
e2e_screenshot "$out/scroll1.png"
moved=0
for _ in $(seq 1 20); do
  sleep 0.3
  e2e_screenshot "$out/scroll2.png"
  if [ "$(crop "$out/scroll1.png")" != "$(crop "$out/scroll2.png")" ]; then moved=1; break; fi
done
[ "$moved" = 1 ] || e2e_fail "$out" "the text at $rect did not move"

e2e_expect "thread" "$(ticker_log_line "$out/host.log" "thread " 60)" "thread ended" "$out"
grep -q "^closing" "$out/host.log" || e2e_fail "$out" "the thread ended before the window was closed"
ticker_log_line "$out/host.log" "exit" 30 >/dev/null || e2e_fail "$out" "the host did not exit"
e2e_wait_for 30 bash -c "! kill -0 $TICKER_HOST_PID" || e2e_fail "$out" "the host process is still running"
e2e_log "scrolling ticker ended with its main window"
