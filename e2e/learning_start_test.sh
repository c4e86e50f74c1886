#!/usr/bin/env bash
# A user opens the game, drawn with pictures Zephyrin has never seen (--art alt), on a start screen
# that shows its button and no other picture the probes know (a seed without decorations), and
# starts Zephyrin for the first time (no folder of learned pictures): it finds the game by the
# button alone, keeps the button's picture, and AutoPlay presses Start. Every press it makes is
# checked at the desktop against the game's log and screens.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
rm -f "$out"/game*.log

log=$out/game.log
folder=$out/app/LearnedPictures
frame_x=260 frame_y=70
app_install "$out/app"
xdotool mousemove 1270 1010
press_record_start
game_start "$log" --x 20 --y 10 --width 1000 --height 660 --frame-x "$frame_x" --frame-y "$frame_y" --seed 28 \
  --start start --pace FAST --art alt || e2e_fail "$out" "the game's window did not show"
first=$(game_events "$log" screen | head -n 1)
grep -q '"screen":"start","signature":"X..........X............."' <<<"$first" ||
  e2e_fail "$out" "the start screen shows more than its button: $first"

[ ! -e "$folder" ] || e2e_fail "$out" "a folder of learned pictures is there before the first start"
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 >/dev/null
expect_status message "Monitoring game..." 60
[ -f "$folder/998.bmp" ] || e2e_fail "$out" "the start button's picture was not kept"
kept=$(find "$folder" -name '*.bmp' -printf '%f ' | sort)
e2e_log "located on the start screen; kept: $kept"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "Start was not pressed"
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 10 press_released || e2e_fail "$out" "a hold of the assistant's was not let go after AutoPlay went off"
app_close
press_record_stop
press_check "$log:$frame_x:$frame_y"
e2e_log "start screen test passed; the game's log in $out"
