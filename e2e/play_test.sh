#!/usr/bin/env bash
# Zephyrin plays the reference game as a user sees it, on a display at 150 %: with no game it says
# so; a game the browser draws at the display's scale it names as such and never presses on, even
# with AutoPlay pressed; while the bug report is open it does not look for a game; once a game
# drawn at 100 % is up it monitors it and its preview shows the start button; AutoPlay clicks
# PLAY, holds shots on the board their whole length and plays whole games, with Show Hint disabled
# even across Collapse and Expand; the status fields then show exactly what the game's log counts;
# and AutoPlay pressed again stops all input.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
e2e_system_dpi 144
rm -f "$out/game.log" "$out/scaled-game.log"

log=$out/game.log
capture_app() { d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/$1.bmp")" >/dev/null && convert "$out/$1.bmp" "$out/$1.png"; }
inputs() { press_count injected down; }

press_record_start
app_install "$out/app"
xdotool mousemove 1270 1010
app_start "$out/app"
# Zephyrin clear of the games' frames (up to 820 across); its window is about 360 x 560 at 150 %.
d find-title "$APP_CAPTION" \; place @ 910 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
expect_status games "Games: 0"
expect_status best "Best: 0"
expect_status tokens "Tokens: 0"
expect_status message "Game Not Found"
capture_app no-game

# The game as a browser draws it on this display, at 150 %: it matches none of Zephyrin's pictures.
scaled=$out/scaled-game.log
game_start "$scaled" --x 0 --y 0 --width 900 --height 720 --frame-x 180 --frame-y 120 --seed 3 --start start ||
  e2e_fail "$out" "the scaled game's window did not show"
e2e_log "the scaled game: $(game_events "$scaled" page)"
game_has "$scaled" page '"zoom":150' || e2e_fail "$out" "the game does not draw its page at 150 %"
expect_status message "Set scale to 100%"
capture_app scaled-game
from=$(press_now)
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
sleep 10
press_none_between "$from" "$(press_now)" "with AutoPlay pressed beside the game at 150 %"
expect_status message "Set scale to 100%" 0
d find-title "$GAME_TITLE" \; syscommand @ close \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "the scaled game did not close"
expect_status message "Game Not Found"

# While the bug-report window is open the game is not looked for: the message stays as it was.
d find-title "$APP_CAPTION" \; command @ 32777 \; wait-class libBRDlg 20 \; place @ 0 740 >/dev/null ||
  e2e_fail "$out" "no bug report"
game_start "$log" --x 0 --y 0 --width 900 --height 720 --frame-x 180 --frame-y 120 --seed 7 --start start \
  --pace HUMAN --boards crowded --page-zoom 100 || e2e_fail "$out" "the game's window did not show"
sleep 5
expect_status message "Game Not Found" 0
game_has "$log" screen && e2e_log "the game is up: $(game_events "$log" screen | head -1 | cut -c1-80)"
d find-class libBRDlg \; click @ 2 \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "the bug report did not close"
expect_status message "Monitoring game..." 60
d find-title "$APP_CAPTION" \; wait-stable @ 30 >/dev/null
capture_app monitoring
# The board preview (212 x 177 at 8, 11 of the client area at 100 %; here at 150 %) shows the picture
# the game was found by.
read -r wx wy _ <<<"$(d find-title "$APP_CAPTION" \; rect @ | tail -1)"
read -r cx cy _ <<<"$(d find-title "$APP_CAPTION" \; client-rect @ | tail -1)"
area="318x266+$((cx - wx + 12))+$((cy - wy + 17))"
convert "$out/no-game.bmp" -crop "$area" +repage "$out/preview-no-game.png"
convert "$out/monitoring.bmp" -crop "$area" +repage "$out/preview-monitoring.png"
changed=$(compare -metric AE "$out/preview-no-game.png" "$out/preview-monitoring.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 500 ] 2>/dev/null || e2e_fail "$out" "the preview did not change for the game ($changed pixels)"
e2e_expect "input before AutoPlay" "$(inputs)" 0 "$out"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
e2e_wait_for 120 game_has "$log" shot || e2e_fail "$out" "no shot was held on the board"
e2e_log "first shot: $(game_events "$log" shot | head -1)"
# A whole game, read by the assistant: it presses "Play Again" once it has read the final score.
e2e_wait_for 400 game_has "$log" click '"element":"play-again"' || e2e_fail "$out" "no game was completed"
capture_app playing

# Collapse and Expand while auto-play runs: Show Hint stays disabled until auto-play goes off.
show_hint() { d find-title "$APP_CAPTION" \; item-state @ 1004 | tail -1; }
collapse() { d find-title "$APP_CAPTION" \; click @ 1006 \; sleep 500 >/dev/null; }
collapse
e2e_expect "Show Hint collapsed during auto-play" "$(show_hint)" "enabled=0 visible=1 checked=0" "$out"
collapse
e2e_expect "Show Hint expanded during auto-play" "$(show_hint)" "enabled=0 visible=1 checked=0" "$out"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
show_hint_enabled() { [ "$(show_hint)" = "enabled=1 visible=1 checked=0" ]; }
e2e_wait_for 10 show_hint_enabled ||
  e2e_fail "$out" "Show Hint not enabled after auto-play went off"
sleep 3  # a hold under way when AutoPlay went off ends first
before=$(inputs)
sleep 10
e2e_expect "presses after AutoPlay went off" "$(inputs)" "$before" "$out"

faults=$(game_shot_faults "$log"); [ -z "$faults" ] || e2e_fail "$out" "shots the boards did not allow:"$'\n'"$faults"
[ "$(game_count "$log" sky '"safe":false')" -gt 0 ] || e2e_fail "$out" "no board without a safe spot was shown"
read -r games best tokens <<<"$(game_tally "$log")"
e2e_log "$(game_summary "$log")"
expect_status games "Games: $games" 10
expect_status best "Best: $best" 10
expect_status tokens "Tokens: $tokens" 10
capture_app stopped
press_record_stop
press_check "$log:180:120"
press_shots_held "$log"
e2e_log "play test passed; pictures and the game's log in $out"
