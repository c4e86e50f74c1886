#!/usr/bin/env bash
# Zephyrin and the game on two monitors of 800 x 600 side by side, as a player with two screens
# has them. Zephyrin on the first, the game on the second: it finds the game, locks, plays game after
# game there. The game moved onto the first monitor while it plays, and back: it follows. A game
# that opens across the seam, half on each monitor: it reads it and plays it. Every press of the
# assistant's lands on the game, on something its screen takes a click on, and while the game is on
# the second monitor, on that monitor. Zephyrin's own window on the second monitor: its menus, the
# options dialog, the window restored from the tray and the news ticker come up there, whole.
# Screenshots of the whole desktop for each case stay in the output folder.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
source "$(dirname "$0")/monitors_lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
trap e2e_cleanup EXIT
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png "$out"/*.txt "$out"/game-*.log
monitors_start 800x600+800x600 "$prefix" || e2e_fail "$out" "no desktop of two monitors"

play_agains() { game_count "$log" click '"element":"play-again"'; }
play_agains_at_least() { [ "$(play_agains)" -ge "$1" ]; }
# Every press of the assistant's from $1 to $2 (ms) at a screen point inside L T R B ($4..$7).
presses_inside() {
  local from=$1 to=$2 what=$3 left=$4 top=$5 right=$6 bottom=$7 outside
  outside=$(press_lines injected down | awk -v from="$from" -v to="$to" -v l="$left" -v t="$top" -v r="$right" \
    -v b="$bottom" '$1 >= from && $1 <= to && ($4 < l || $4 >= r || $5 < t || $5 >= b)')
  [ -z "$outside" ] || e2e_fail "$out" "presses $what outside $left,$top-$right,$bottom:"$'\n'"$outside"
  e2e_log "$what: $(press_lines injected down | awk -v from="$from" -v to="$to" '$1 >= from && $1 <= to' | wc -l)" \
    "presses, all inside $left,$top-$right,$bottom"
}
# The window's outer rectangle lies whole on the monitor L T R B.
expect_on_monitor() {
  local what=$1 window=$2 left=$3 top=$4 right=$5 bottom=$6 rect l t r b
  rect=$(d rect "$window" 2>&1 | tail -1)
  read -r l t r b <<<"$rect"
  [ "$l" -ge "$left" ] && [ "$t" -ge "$top" ] && [ "$r" -le "$right" ] && [ "$b" -le "$bottom" ] ||
    e2e_fail "$out" "$what at $l,$t-$r,$b, not whole on the monitor $left,$top-$right,$bottom (window '$window', zdriver: $rect)"
  e2e_log "$what at $l,$t-$r,$b"
}
read -r -a first <<<"$(monitors_layout 800x600+800x600 | sed -n 1p)"
read -r -a second <<<"$(monitors_layout 800x600+800x600 | sed -n 2p)"

press_record_start
app_install "$out/app"
# Not on top: the game may come over it when it is moved onto its monitor.
printf '[GENERAL]\r\nAlwaysOnTop:=0\r\nMinimizeToTray:=1\r\n' >"$out/app/Orvantic.ini"
xdotool mousemove 790 590
app_start "$out/app"
app place @ 10 10 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"

# The game on the second monitor: found, locked, played game after game, every press over there.
log=$out/game-second.log
played=("$log:20:30")
monitors_game_start "$log" 860 15 5
expect_on_monitor "the game" "$(game | tail -1)" "${second[@]}"
expect_status message "Monitoring game..." 90
e2e_screenshot "$out/second-monitoring.png"
from=$(press_now)
auto_play
e2e_wait_for 90 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
e2e_wait_for 600 play_agains_at_least 2 || e2e_fail "$out" "two games were not completed ($(play_agains))"
e2e_screenshot "$out/second-playing.png"
presses_inside "$from" "$(press_now)" "on the second monitor" "${second[@]}"
e2e_log "second monitor: $(game_summary "$log")"

# Moved onto the first monitor while it plays, over Zephyrin, and back.
game place @ 60 20 >/dev/null || e2e_fail "$out" "cannot move the game"
expect_next_shot "moved onto the first monitor"
e2e_screenshot "$out/moved-first.png"
game place @ 870 10 >/dev/null || e2e_fail "$out" "cannot move the game"
from=$(press_now)
expect_next_shot "moved back onto the second monitor"
expect_next_shot "on the second monitor again"
presses_inside "$from" "$(press_now)" "after the move back" "${second[@]}"
e2e_screenshot "$out/moved-second.png"
auto_play
expect_status message "Monitoring game..." 60
monitors_game_close
expect_status message "Game Not Found" 60

# A game that opens across the seam, half on each monitor. A new game window after a closed one
# is confirmed only at the second look (the first drops it), so AutoPlay waits for the zoom chord,
# by which time the game is locked for good.
log=$out/game-seam.log
played+=("$log:20:30")
monitors_game_start "$log" 450 15 9
e2e_wait_for 60 game_has "$log" key '"vk":48' || e2e_fail "$out" "no zoom chord for the game across the seam"
expect_status message "Monitoring game..." 90
e2e_screenshot "$out/seam-monitoring.png"
from=$(press_now)
auto_play
expect_status message "Playing..." 30
e2e_wait_for 90 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked across the seam"
expect_next_shot "across the seam"
expect_next_shot "across the seam"
e2e_screenshot "$out/seam-playing.png"
e2e_log "across the seam, presses by monitor:" \
  "$(press_lines injected down | awk -v from="$from" -v seam="${second[0]}" '$1 >= from { print ($4 < seam ? "first" : "second") }' |
    sort | uniq -c | tr '\n' ' ')"
auto_play
expect_status message "Monitoring game..." 60
monitors_game_close
press_record_stop
press_check "${played[@]}"

# Zephyrin's own window in the second monitor's bottom-right corner: what it opens comes up whole on
# that monitor, the menus below or above the menu bar, the options dialog over the window.
read -r l t r b <<<"$(app rect @ | tail -1)"
app_width=$((r - l)) app_height=$((b - t))
app_x=$((second[2] - app_width)) app_y=$((second[3] - app_height))
app place @ "$app_x" "$app_y" \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
main=$(app | tail -1)
expect_on_monitor "Zephyrin" "$main" "${second[@]}"
menu_open() { d find-class "#32768" >/dev/null 2>&1; }
menu_closed() { ! menu_open; }
read -r cl ct _ _ <<<"$(app client-rect @ | tail -1)"
for menu in "Options 25" "Rooms 85" "Help 135"; do
  read -r name dx <<<"$menu"
  # A click just after a menu closed may only end the menu bar's keyboard mode: one more then.
  xdotool mousemove $((cl + dx)) $((ct - 10)) click 1
  e2e_wait_for 5 menu_open || xdotool click 1
  e2e_wait_for 20 menu_open || e2e_fail "$out" "the menu $name did not open"
  d wait-stable "$(d find-class "#32768" | tail -1)" 20 >/dev/null || true
  e2e_screenshot "$out/own-menu-$name.png"
  expect_on_monitor "the menu $name" "$(d find-class "#32768" | tail -1)" "${second[@]}"
  xdotool key Escape
  e2e_wait_for 20 menu_closed || e2e_fail "$out" "the menu $name did not close"
  xdotool key Escape  # out of the menu bar
done
app command @ 32771 >/dev/null
d wait-title "Program options" 30 >/dev/null || e2e_fail "$out" "the options dialog did not open"
options=$(d find-title "Program options" \; wait-stable @ 30 | head -1)
e2e_screenshot "$out/own-options.png"
expect_on_monitor "the options dialog" "$options" "${second[@]}"
d click "$options" 2 \; wait-gone "$options" 20 >/dev/null || e2e_fail "$out" "the options dialog did not close"

# Minimised to the tray and restored from the icon's menu: back in its place, whole.
tray_shown() { d list | grep -q '"Wine System Tray"$'; }
app syscommand @ minimize >/dev/null
e2e_wait_for 30 tray_shown || e2e_fail "$out" "no tray icon"
read -r il it _ _ <<<"$(d find-title "Wine System Tray" \; client-rect @ | tail -1)"
xdotool mousemove $((il + 10)) $((it + 10)) click 3
e2e_wait_for 20 menu_open || e2e_fail "$out" "no tray menu"
tray_menu=$(d find-class "#32768" | tail -1)
e2e_screenshot "$out/own-tray-menu.png"
read -r ml mt mr mb <<<"$(d rect "$tray_menu" | tail -1)"
e2e_log "the tray icon at $il,$it; its menu at $ml,$mt-$mr,$mb"
xdotool mousemove $(((ml + mr) / 2)) $((mt + 8)) click 1
restored() { d state "$main" | tail -1 | grep -q '^visible=1 minimized=0'; }
e2e_wait_for 30 restored || e2e_fail "$out" "the tray menu's Restore did not bring the window back"
d wait-stable "$main" 30 >/dev/null || true
e2e_screenshot "$out/own-restored.png"
e2e_expect "Zephyrin's place after the tray" "$(d rect "$main" | tail -1)" \
  "$app_x $app_y $((app_x + app_width)) $((app_y + app_height))" "$out"
app_close

# The news ticker of a Zephyrin started and moved onto the second monitor: the news shows there, over
# the right end of its status bar (71 x 14 pixels at W - 75, H - 17 of the client area).
ticker_write_feed "$out/feed" 600 ZOVE "News on the second monitor"
ticker_serve "$out/feed" "$out/server.log"
e2e_wine_start "$out/zephyrin.log" "$out/app/Zephyrin.exe" >/dev/null
d wait-title "$APP_CAPTION" 60 >/dev/null || e2e_fail "$out" "no main window"
app place @ "$app_x" "$app_y" >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
read -r _ _ cr cb <<<"$(app client-rect @ | tail -1)"
rect="$((cr - 75)) $((cb - 17)) 71 14"
shows_news() {
  e2e_screenshot "$out/own-ticker.png"
  ticker_at_least "$(ticker_colour_share "$out/own-ticker.png" "$rect" "#FF0000")" 0.5 &&
    ticker_at_least "$(ticker_colour_share "$out/own-ticker.png" "$rect" "#FFFFFF")" 0.005
}
e2e_wait_for 90 shows_news || e2e_fail "$out" "no news at $rect on the second monitor"
expect_on_monitor "Zephyrin with its ticker" "$(app | tail -1)" "${second[@]}"
app_close

e2e_log "monitors play test passed; screenshots and the games' logs in $out"
