#!/usr/bin/env bash
# Zephyrin and the game's page drawn with the other pictures (art=alt) in the browser host: it finds
# the game by the probes' hash values, learns the pictures from the page, keeps them beside itself
# and plays with them: it starts the game; while it learns the board it makes no shot and the user
# plays; then it shoots, every shot one the board allowed, and counts what the page's log counts. Every press of the assistant's is checked at
# the desktop against the page's log.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
source "$(dirname "$0")/browser_lib.sh"
source "$(dirname "$0")/page_view_lib.sh"
source "$(dirname "$0")/learning_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
log=$out/game.log
folder=$out/app/LearnedPictures

capture() { d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/$1.bmp")" >/dev/null && convert "$out/$1.bmp" "$out/$1.png"; }
shots() { game_count "$log" shot; }
more_shots_than() { [ "$(shots)" -gt "$1" ]; }
# A screen that stays until it is clicked or shot at: no balloon on its way, whose end may still count.
steady_screen() { ! game_events "$log" screen | tail -1 | grep -q -E '"screen":"(board-inflating|board-flight|board-popped)"'; }

browser_serve "$log"
page_open "seed=5&pace=fast&art=alt&start=start"
# The user's shots at canvas point (460, 290): board row 142, above the band the assistant aims into.
read -r -a client <<<"$(d find-title "$BROWSER_TITLE" \; client-rect @ | tail -1)"
read -r -a frame <<<"$(browser_frame)"
USER_SHOT_X=$((client[0] + frame[0] + 460)) USER_SHOT_Y=$((client[1] + frame[1] + 290)) USER_SHOT_LOG_Y=290

app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
started=$SECONDS
expect_status message "Monitoring game..." 60
e2e_log "learned the start screen and locked $((SECONDS - started)) s after the start"
kept_picture_ok 998 7 23 || e2e_fail "$out" "the start button's picture was not kept"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
learn_board_by_hand 300
learned=$(shots)
e2e_wait_for 200 more_shots_than $((learned + 2)) || e2e_fail "$out" "no shots with the learned board"
capture learned
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 10 press_released || e2e_fail "$out" "a hold of the assistant's was not let go after AutoPlay went off"
e2e_screenshot "$out/learned-page.png"

expect_shots_allowed
e2e_wait_for 60 steady_screen || e2e_fail "$out" "no steady screen"
read -r games best tokens <<<"$(game_tally "$log")"
e2e_log "$(game_summary "$log")"
expect_status games "Games: $games" 10
expect_status best "Best: $best" 10
expect_status tokens "Tokens: $tokens" 10
press_record_stop
press_check "$log:$page_x:$page_y:page"
e2e_log "browser learning test passed; pictures and the page's log in $out"
