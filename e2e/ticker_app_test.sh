#!/usr/bin/env bash
# Zephyrin.exe starts its own news ticker: with a feed of one item on a loopback server, white text
# on red shows over the right end of its status bar and goes once the item's seconds are used up;
# started with Ctrl held, it asks for no feed at all.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
ticker_begin "$@"
build=$TICKER_BUILD
source "$(dirname "$0")/app_lib.sh"

ticker_write_feed "$out/feed" 10 ZOVE "News from the loopback feed"
ticker_serve "$out/feed" "$out/server.log"
app_install "$out/app"
xdotool mousemove 1270 1010
# Not app_start: the window is not still while the news scrolls.
e2e_wine_start "$out/zephyrin.log" "$out/app/Zephyrin.exe" >/dev/null
d wait-title "$APP_CAPTION" 60 >/dev/null || e2e_fail "$out" "no main window"

# The ticker's field: 71 x 14 pixels at (W - 75, H - 17) of the client area.
read -r cl ct cr cb <<<"$(d find-title "$APP_CAPTION" \; client-rect @ | tail -1)"
rect="$((cr - 75)) $((cb - 17)) 71 14"
shows_news() {
  e2e_screenshot "$out/shown.png"
  ticker_at_least "$(ticker_colour_share "$out/shown.png" "$rect" "#FF0000")" 0.5 &&
    ticker_at_least "$(ticker_colour_share "$out/shown.png" "$rect" "#FFFFFF")" 0.005
}
e2e_wait_for 60 shows_news || e2e_fail "$out" "no news at $rect"
grep -q "GET /tickertext/ticker.txt" "$out/server.log" || e2e_fail "$out" "the feed was not requested"
skin_again() {
  e2e_screenshot "$out/gone.png"
  ! ticker_at_least "$(ticker_colour_share "$out/gone.png" "$rect" "#FF0000")" 0.05
}
e2e_wait_for 60 skin_again || e2e_fail "$out" "the news stayed at $rect"
e2e_expect "files beside the program" "$(ls -A "$out/app" | tr '\n' ' ')" "Register.dll Zephyrin.exe " "$out"
app_close

# Ctrl held while Zephyrin starts: no ticker, no request. Wine sees a key go down only while one of
# its windows has the keyboard focus.
trap 'xdotool keyup ctrl >/dev/null 2>&1 || true; e2e_cleanup' EXIT
requests=$(grep -c "GET " "$out/server.log" || true)
e2e_wine_start "$out/notepad.log" notepad >/dev/null
e2e_wait_for 60 xdotool search --name "Notepad" || e2e_fail "$out" "no Notepad to hold the keyboard focus"
xdotool windowfocus --sync "$(xdotool search --name "Notepad" | head -1)" || true
xdotool keydown ctrl
e2e_wine_start "$out/zephyrin.log" "$out/app/Zephyrin.exe" >/dev/null
d wait-title "$APP_CAPTION" 60 \; wait-stable @ 30 >/dev/null || { xdotool keyup ctrl; e2e_fail "$out" "no main window"; }
xdotool keyup ctrl
sleep 5  # long enough for a wrongly started ticker to ask for its feed
e2e_expect "feed requests with Ctrl held" "$(grep -c "GET " "$out/server.log" || true)" "$requests" "$out"
app_close
e2e_log "Zephyrin's ticker showed the news at $rect, then went; with Ctrl held it asked for nothing"
