#!/usr/bin/env bash
# Zephyrin plays the game as a web page in a real browser engine: it finds the browser's window,
# locks on the page, and with AutoPlay pressed plays game after game at the human pace on crowded
# boards; every shot is one the board allowed and is held its whole length, its status fields then
# show what the page's log counts, and every press it made is one the page received, on the page,
# on something the screen of that moment takes a click on.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/browser_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
log=$out/game.log
capture_app() { d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/$1.bmp")" >/dev/null && convert "$out/$1.bmp" "$out/$1.png"; }
capture_screen() { e2e_screenshot "$out/$1.png"; }
more_play_agains_than() { [ "$(game_count "$log" click '"element":"play-again"')" -gt "$1" ]; }

browser_serve "$log"
press_record_start
xdotool mousemove 1270 1010
browser_start "seed=7&pace=human&boards=crowded" --x 0 --y 0 --width 800 --height 720
read -r fx fy <<<"$(browser_frame)"
e2e_log "the page's canvas in the browser's client area at $fx,$fy"
browser_warm_up

app_install "$out/app"
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 820 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
expect_status message "Monitoring game..." 60
capture_screen monitoring
e2e_expect "presses before AutoPlay" "$(press_count injected down)" 0 "$out"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
e2e_wait_for 120 game_has "$log" shot || e2e_fail "$out" "no shot was held on the board"
e2e_log "first shot: $(game_events "$log" shot | head -1)"
capture_screen playing
# Game after game: the first one played to its end, the next one started from its game-over screen.
e2e_wait_for 400 more_play_agains_than 0 || e2e_fail "$out" "no game was completed"
shots=$(game_count "$log" shot)
more_shots() { [ "$(game_count "$log" shot)" -gt "$shots" ]; }
e2e_wait_for 120 more_shots || e2e_fail "$out" "the next game was not played"
capture_screen next-game
e2e_log "$(game_summary "$log")"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 20 press_released || e2e_fail "$out" "a press was not let go after AutoPlay went off"
sleep 3  # a hold under way when AutoPlay went off ends first
faults=$(game_shot_faults "$log"); [ -z "$faults" ] || e2e_fail "$out" "shots the boards did not allow:"$'\n'"$faults"
[ "$(game_count "$log" sky '"safe":false')" -gt 0 ] || e2e_fail "$out" "no board without a safe spot was shown"
read -r games best tokens <<<"$(game_tally "$log")"
e2e_log "$(game_summary "$log")"
expect_status games "Games: $games" 10
expect_status best "Best: $best" 10
expect_status tokens "Tokens: $tokens" 10
capture_app stopped
capture_screen stopped
press_record_stop
read -r lag_median lag_max <<<"$(browser_input_lag "$log")"
e2e_log "the page received the presses $lag_median ms late at the median, $lag_max ms at most"
browser_window_log "$log" >"$out/game-in-window.log"
press_check "$out/game-in-window.log:$fx:$fy"
press_shots_held "$log"
browser_close
e2e_log "browser play test passed; pictures and the page's log in $out"
