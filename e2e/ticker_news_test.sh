#!/usr/bin/env bash
# A feed of one item shown for three refreshes: the ticker window appears over the host control at the
# right end of the status bar, white text on red, and goes once the item's seconds are used up.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
show_seconds=3
ticker_begin "$@"

ticker_write_feed "$out/feed" "$show_seconds" ZOVE "News"
ticker_serve "$out/feed" "$out/server.log"
ticker_start_host "$out/cwd" "$out/host.log"

visible=$(ticker_log_line "$out/host.log" "window visible " 60) || e2e_fail "$out" "no ticker window appeared"
host=$(ticker_log_line "$out/host.log" "host ")
# The main window's layout: 71 x 14 pixels at (W - 75, H - 17) of a 227 x 328 client area.
e2e_expect "host control" "${host#host }" "152 311 223 325" "$out"
e2e_expect "ticker window" "${visible#window visible }" "${host#host }" "$out"

rect=$(ticker_screen_rect "$out/host.log")
red=0 white=0
for _ in $(seq 1 25); do
  e2e_screenshot "$out/shown.png"
  red=$(ticker_colour_share "$out/shown.png" "$rect" "#FF0000")
  white=$(ticker_colour_share "$out/shown.png" "$rect" "#FFFFFF")
  if ticker_at_least "$red" 0.5 && ticker_at_least "$white" 0.005; then break; fi
  sleep 0.2
done
ticker_at_least "$red" 0.5 && ticker_at_least "$white" 0.005 ||
  e2e_fail "$out" "no white text on red at $rect (red $red, white $white)"

ticker_log_line "$out/host.log" "window gone" 60 >/dev/null || e2e_fail "$out" "the ticker window stayed"
shown_ms=$(($(ticker_log_time "$out/host.log" "window gone") - $(ticker_log_time "$out/host.log" "window visible")))
[ "$shown_ms" -ge $((show_seconds * 1000)) ] || e2e_fail "$out" "shown for only $shown_ms ms"
e2e_expect "thread" "$(ticker_log_line "$out/host.log" "thread " 30)" "thread ended" "$out"
if grep -q "^error" "$out/host.log"; then e2e_fail "$out" "$(grep "^error" "$out/host.log")"; fi

# The status bar under it is whole again (the host paints it #282828).
bar=0
for _ in $(seq 1 10); do
  e2e_screenshot "$out/gone.png"
  bar=$(ticker_colour_share "$out/gone.png" "$rect" "#282828")
  if ticker_at_least "$bar" 0.99; then break; fi
  sleep 0.3
done
ticker_at_least "$bar" 0.99 || e2e_fail "$out" "the status bar at $rect was not repainted ($bar of it)"
ticker_expect_empty_dir "$out/cwd" "$out"
e2e_log "ticker shown at $rect for $shown_ms ms, then gone"
