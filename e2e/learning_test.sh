#!/usr/bin/env bash
# Zephyrin against the reference game drawn with pictures it has never seen (--art alt). With
# learning switched off it searches for ever: its own pictures do not fit. With learning on it finds
# the game by the probes' hash values, learns the pictures from the screen, keeps them beside itself,
# plays game after game and counts them as the game logs them. While it learns the board it makes no
# shot: the user plays those rounds. Started again, it locks at once from the pictures it kept; with
# broken files under their names it passes them over and learns again, on crowded boards. Every
# press it makes is checked at the desktop against the game's log and screens, and every shot it
# makes against the board the game showed.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
source "$(dirname "$0")/learning_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
rm -f "$out"/game*.log

log=$out/game.log
folder=$out/app/LearnedPictures
capture() { d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/$1.bmp")" >/dev/null && convert "$out/$1.bmp" "$out/$1.png"; }
# Milliseconds since the epoch.
now_ms() { date +%s%3N; }
# The user's shots while the board is learned, at a screen point the log gives as it is.
USER_SHOT_X=500 USER_SHOT_Y=290 USER_SHOT_LOG_Y=290

# Counts as the game logs them since the program's start (line $1 of the log on), once a steady
# screen shows (an end screen may not have been read yet).
steady_screen() { game_events "$log" screen | tail -1 | grep -q -e '"screen":"board-ready' -e '"screen":"intro'; }
expect_counts() {
  local games best tokens part=$out/game-since-start.log
  e2e_wait_for 60 steady_screen || e2e_fail "$out" "no steady screen"
  tail -n "+$1" "$log" >"$part"
  read -r games best tokens <<<"$(game_tally "$part")"
  e2e_log "$(game_summary "$part")"
  expect_status games "Games: $games" 10
  expect_status best "Best: $best" 10
  expect_status tokens "Tokens: $tokens" 10
}

app_install "$out/app"
xdotool mousemove 1270 1010
press_record_start
game_start "$log" --x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120 --seed 5 --start start \
  --pace FAST --art alt || e2e_fail "$out" "the game's window did not show"

# Learning off: thirty seconds of searching, never locked.
ZEPHYRIN_LEARNING=off app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
searching() { message_is "Searching for game area" || message_is "searching for game area"; }
e2e_wait_for 20 searching || e2e_fail "$out" "with learning off the game window was not searched"
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
  searching || e2e_fail "$out" "with learning off the game was taken as found"
  sleep 2
done
capture learning-off
[ ! -e "$folder" ] || e2e_fail "$out" "with learning off pictures were kept"
app_close
e2e_log "learning off: 30 s of \"Searching for game area\""

# Learning on: located from the hash values, its pictures learned.
from=$(($(wc -l <"$log") + 1))
start=$(now_ms)
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 >/dev/null
expect_status message "Monitoring game..." 60
e2e_log "learning on: from the start to the lock $(( $(now_ms) - start )) ms"
kept_picture_ok 998 7 23 || e2e_fail "$out" "the start button's picture was not kept"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
learn_board_by_hand 400
e2e_wait_for 400 game_has "$log" click '"element":"play-again"' || e2e_fail "$out" "no game was completed"
# Two more games over and played on from: AutoPlay is switched off after "Play Again" was clicked,
# never on a game-over screen that nobody would then leave.
again_before=$(game_count "$log" click '"element":"play-again"')
more_games() { [ "$(game_count "$log" click '"element":"play-again"')" -ge $((again_before + 2)) ]; }
e2e_wait_for 500 more_games || e2e_fail "$out" "did not play game after game"
capture learned
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
expect_counts "$from"
# The first id of each family holds the first look its place showed.
for picture in "157 13 12" "167 12 11"; do
  # shellcheck disable=SC2086
  kept_picture_ok $picture || e2e_fail "$out" "picture $picture was not kept"
done
e2e_wait_for 10 press_released || e2e_fail "$out" "a hold of the assistant's was not let go after AutoPlay went off"
expect_shots_allowed
app_close

# Started again: locked at once from the kept pictures (within the first round of search pieces).
start=$(now_ms)
app_start "$out/app"
expect_status message "Monitoring game..." 10
took=$(( $(now_ms) - start ))
e2e_log "started again: locked $took ms after the start"
app_close

# Broken files under the expected names: passed over, the pictures learned again, from a game of
# crowded boards (most boards have thorn balls in the band; some leave no safe spot for a while).
d find-title "$GAME_TITLE" \; syscommand @ close \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "the game did not close"
first_log=$log
log=$out/game-crowded.log
game_start "$log" --x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120 --seed 9 --start start \
  --pace FAST --art alt --boards crowded || e2e_fail "$out" "the crowded game's window did not show"
python3 - "$folder" <<'PY'
import os, struct, sys
folder = sys.argv[1]
def bmp(width, height, bits):
    pitch = (width * bits // 8 + 3) // 4 * 4
    pixels = bytes(pitch * height)
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels
whole = open(os.path.join(folder, '998.bmp'), 'rb').read()
open(os.path.join(folder, '998.bmp'), 'wb').write(whole[:len(whole) // 2])  # cut short
open(os.path.join(folder, '157.bmp'), 'wb').write(bmp(13, 12, 32))          # 32 bits a pixel
open(os.path.join(folder, '167.bmp'), 'wb').write(bmp(14, 12, 24))          # of the wrong size
open(os.path.join(folder, '169.bmp'), 'wb').write(b'no picture at all\r\n')  # text
PY
start=$(now_ms)
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 >/dev/null
# Located; on a board it says that it learns the board again.
located() { message_is "Monitoring game..." || message_is "Learning the game..."; }
e2e_wait_for 60 located || e2e_fail "$out" "not located with broken files"
e2e_log "broken files: located again $(( $(now_ms) - start )) ms after the start"
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
learn_board_by_hand 400
e2e_wait_for 200 kept_picture_ok 157 13 12 || e2e_fail "$out" "the anchor's letter was not learned again"
shots=$(game_count "$log" shot)
more_shots() { [ "$(game_count "$log" shot)" -gt $((shots + 3)) ]; }
e2e_wait_for 200 more_shots || e2e_fail "$out" "no more shots after learning again"
# AutoPlay off once "Play Again" was clicked, as above.
again_before=$(game_count "$log" click '"element":"play-again"')
another_game() { [ "$(game_count "$log" click '"element":"play-again"')" -gt "$again_before" ]; }
e2e_wait_for 300 another_game || e2e_fail "$out" "no game was completed after learning again"
capture learned-again
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
expect_counts 1
e2e_wait_for 10 press_released || e2e_fail "$out" "a hold of the assistant's was not let go after AutoPlay went off"
expect_shots_allowed
e2e_log "crowded boards: $(game_count "$log" sky '"safe":false') of $(game_count "$log" sky) without a safe spot"
press_record_stop
press_check "$first_log:180:120" "$log:180:120"
e2e_log "learning test passed; pictures and the game's log in $out"
