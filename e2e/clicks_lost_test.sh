#!/usr/bin/env bash
# A game that never reacts to the mouse (refgame --presses ignore, its window still logging what it
# receives): AutoPlay clicks its start button step after step, stops after a bounded number of
# clicks and says "Clicks not arriving"; no press reaches the game after that, and every press
# the recorder saw is one the game's log received, on the start button.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
log=$out/game.log
# Auto-play gives a deaf game 10 clicks spread over 8 s at least; at the default speed the steps
# are 602 ms apart or more, so it stops after at most 15.
least=10 most=15
presses() { game_count "$log" mouse '"kind":"down"'; }

press_record_start
app_install "$out/app"
xdotool mousemove 1270 1010
game_start "$log" --x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120 --seed 7 --start start \
  --pace FAST --presses ignore || e2e_fail "$out" "the game's window did not show"
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
expect_status message "Monitoring game..." 60

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" mouse '"kind":"down"' || e2e_fail "$out" "AutoPlay pressed nothing"
expect_status message "Clicks not arriving" 120
stopped=$(presses)
e2e_log "auto-play stopped after $stopped presses the game ignored"
[ "$stopped" -ge "$least" ] && [ "$stopped" -le "$most" ] ||
  e2e_fail "$out" "auto-play stopped after $stopped presses, not $least to $most"
! game_has "$log" click || e2e_fail "$out" "the game took a click: $(game_events "$log" click | head -1)"
sleep 10
e2e_expect "presses after auto-play stopped" "$(presses)" "$stopped" "$out"
expect_status message "Clicks not arriving" 0
d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/stopped.bmp")" >/dev/null &&
  convert "$out/stopped.bmp" "$out/stopped.png"
press_record_stop
press_check "$log:180:120"
e2e_log "clicks-lost test passed; the game's log and the presses in $out"
