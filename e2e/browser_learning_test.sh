#!/usr/bin/env bash
# Zephyrin and the game's page drawn with the other pictures (art=alt) in the browser host: it finds
# the game by the probes' hash values, learns the pictures from the page, keeps them beside itself
# and plays with them: it starts the game, learns the board and shoots on it, every shot one the
# board allowed, and counts what the page's log counts. Every press of the assistant's is checked at
# the desktop against the page's log.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
source "$(dirname "$0")/browser_lib.sh"
source "$(dirname "$0")/page_view_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
log=$out/game.log
folder=$out/app/LearnedPictures

capture() { d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/$1.bmp")" >/dev/null && convert "$out/$1.bmp" "$out/$1.png"; }
# A kept picture is a whole 24-bit BMP of the size its id has: "ID WIDTH HEIGHT".
kept_picture_ok() {
  python3 - "$folder/$1.bmp" "$2" "$3" <<'PY'
import struct, sys
try:
    data = open(sys.argv[1], 'rb').read()
except OSError:
    sys.exit(1)
width, height = struct.unpack('<ii', data[18:26])
bits, = struct.unpack('<H', data[28:30])
pitch = (width * 3 + 3) // 4 * 4
ok = data[:2] == b'BM' and bits == 24 and width == int(sys.argv[2]) and abs(height) == int(sys.argv[3])
ok = ok and len(data) >= struct.unpack('<I', data[10:14])[0] + pitch * abs(height)
sys.exit(0 if ok else 1)
PY
}
shots() { game_count "$log" shot; }
more_shots_than() { [ "$(shots)" -gt "$1" ]; }
# A screen that stays until it is clicked or shot at: no balloon on its way, whose end may still count.
steady_screen() { ! game_events "$log" screen | tail -1 | grep -q -E '"screen":"(board-inflating|board-flight|board-popped)"'; }

browser_serve "$log"
press_record_start
app_install "$out/app"
xdotool mousemove 1270 1010
browser_start "seed=5&pace=fast&art=alt&start=start" --x 0 --y 0 --width 900 --height 720 ||
  e2e_fail "$out" "the page did not show in the browser"
e2e_wait_for 30 page_at_zoom 100 || e2e_fail "$out" "the page did not report its view"
browser_warm_up
read -r page_x page_y <<<"$(page_offset)"

app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
started=$SECONDS
expect_status message "Monitoring game..." 60
e2e_log "learned the start screen and locked $((SECONDS - started)) s after the start"
kept_picture_ok 998 7 23 || e2e_fail "$out" "the start button's picture was not kept"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
e2e_wait_for 300 kept_picture_ok 169 560 281 || e2e_fail "$out" "the board was not learned"
learned=$(shots)
e2e_log "the board learned after $learned shots"
e2e_wait_for 200 more_shots_than $((learned + 2)) || e2e_fail "$out" "no shots with the learned board"
capture learned
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 10 press_released || e2e_fail "$out" "a hold of the assistant's was not let go after AutoPlay went off"
e2e_screenshot "$out/learned-page.png"

faults=$(game_shot_faults "$log"); [ -z "$faults" ] || e2e_fail "$out" "shots the boards did not allow:"$'\n'"$faults"
e2e_wait_for 60 steady_screen || e2e_fail "$out" "no steady screen"
read -r games best tokens <<<"$(game_tally "$log")"
e2e_log "$(game_summary "$log")"
expect_status games "Games: $games" 10
expect_status best "Best: $best" 10
expect_status tokens "Tokens: $tokens" 10
press_record_stop
press_check "$log:$page_x:$page_y:page"
e2e_log "browser learning test passed; pictures and the page's log in $out"
