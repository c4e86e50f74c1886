#!/usr/bin/env bash
# The user's own hand on the mouse while Zephyrin plays, through real X input from outside Wine:
# moving the mouse during an aim hold breaks the hold, the cursor goes back to where AutoPlay was
# switched on and the assistant waits three seconds; holding the button down three seconds on the
# game stops auto-play, and no press of the assistant comes while it is held; holding it on the
# AutoPlay button does not stop auto-play (its release is the button's own click, which does), nor
# does the assistant press anything meanwhile.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/hand_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap 'xdotool mouseup 1 >/dev/null 2>&1 || true; e2e_cleanup' EXIT
app_test_setup
log=$out/game.log

not() { ! "$@"; }
# The assistant is at rest: its last press was released, the cursor has been moved off the target
# since (a shot ends with a move to the side), the game logged nothing more for a second (a round
# ends a moment after its last shot, and the assistant then looks for the game afresh), and it shows
# the game located. Until then the user's hand could race the assistant's last move or a new screen.
game_settled() {
  local last
  last=$(tail -1 "$log")
  game_free && game_events "$log" mouse | tail -1 | grep -q '"kind":"move"' && sleep 1 &&
    [ "$(tail -1 "$log")" = "$last" ] && status message "Playing..." 0
}
# The user's last press came while no press of the assistant's was down (the recorder's order).
user_pressed_alone() {
  awk '$1 !~ /^#/ { if ($6 == "injected") held = $2 == "down"; else if ($2 == "down") alone = !held }
    END { exit !alone }' "$PRESSES"
}
# The assistant's presses before the user's last press.
presses_before_user() {
  awk '$1 !~ /^#/ { if ($6 == "injected" && $2 == "down") n++; else if ($6 == "user" && $2 == "down") before = n }
    END { print before + 0 }' "$PRESSES"
}
more_user_presses_than() { [ "$(press_count user down)" -gt "$1" ]; }
# The user's button down at X Y once the assistant is at rest; sets before (the assistant's
# presses until the user's). A hold of the assistant's may still begin between the last look and
# the press: the press then overlaps it (the assistant's release lets the system think the button
# up), and the user lets go away from everything (no click) and presses again, once.
hand_press_at_rest() {
  local attempt users
  for attempt in 1 2; do
    e2e_wait_for 60 game_settled || e2e_fail "$out" "the assistant did not come to rest after its hold"
    users=$(press_count user down)
    xdotool mousemove "$1" "$2" mousedown 1
    e2e_wait_for 10 more_user_presses_than "$users" || e2e_fail "$out" "the recorder did not see the user's press"
    if user_pressed_alone; then
      before=$(presses_before_user)
      return 0
    fi
    xdotool mousemove 1150 800 mouseup 1
    e2e_log "the user's press at $1 $2 came during a press of the assistant's; again"
  done
  e2e_fail "$out" "the user's press came during a press of the assistant's twice"
}
# The game clock's time ("t") of line $2 of the log's mouse events of kind $1.
mouse_time() { game_events "$log" mouse "\"kind\":\"$1\"" | sed -n "$2p" | sed -E 's/^\{"t":([0-9]+).*/\1/'; }

press_record_start
hand_setup
hand_click_autoplay
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"

# 1. A move during an aim hold breaks it; the next press comes only after the pause.
hand_break_a_hold
held=$(downs)
released=$(mouse_time up "$held")
e2e_log "hold broken: $(game_events "$log" mouse '"kind":"up"' | sed -n "${held}p")"
e2e_wait_for 60 more_downs_than "$held" || e2e_fail "$out" "the assistant did not go on after the broken hold"
pause=$(($(mouse_time down "$((held + 1))") - released))
e2e_log "next press ${pause} ms after the broken hold's release"
[ "$pause" -ge 2800 ] || e2e_fail "$out" "the assistant pressed again ${pause} ms after the broken hold"

# 2. The button held down on the game (left of its frame, where the game has nothing) for three
# seconds: auto-play stops, and nothing is pressed by the assistant meanwhile.
hand_press_at_rest 60 400
expect_status message "Monitoring game..." 30
during=$(press_count injected down)
xdotool mouseup 1
e2e_expect "presses of the assistant's while the user held the button on the game" "$((during - before))" 0 "$out"
press_lines user down | tail -1 | grep -q ' 60 400 user .* on-window$' ||
  e2e_fail "$out" "the user's press on the game was not seen as the user's: $(tail -3 "$PRESSES")"

# 3. The button held down on the AutoPlay button: auto-play goes on, without pressing anything,
# until the release clicks the button.
# First auto-play again. The game's screen may have changed while the user held the button (a round
# ended, say): the assistant then looks for the game afresh for a moment, and a click on AutoPlay
# meanwhile does nothing, as whenever the game is not located. The user clicks once more, no more
# (the hold began with the assistant at rest, so the screen rarely changes under it). A click that
# takes moves the cursor 25 pixels up from where the user left it.
started=$(downs)
clicks=0
while cursor_near 60 400; do
  [ "$clicks" -lt 2 ] || e2e_fail "$out" "$clicks clicks on AutoPlay did not start auto-play"
  [ "$clicks" = 0 ] || e2e_log "AutoPlay click $clicks did not take (the game was not located then); again"
  d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
  clicks=$((clicks + 1))
  e2e_wait_for 5 not cursor_near 60 400 || true
done
e2e_wait_for 60 more_downs_than "$started" || e2e_fail "$out" "auto-play did not start again"
hand_press_at_rest "$ax" "$ay"
# Twice the three seconds of the hold test, held still: the button keeps its STOP face all along.
# (The message may read "Searching for game area" meanwhile: while the button is down the game is
# not looked at, and the last look stands.)
read -r wx wy _ <<<"$(d find-title "$APP_CAPTION" \; rect @ | tail -1)"
button_face() {
  d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/$1.bmp")" >/dev/null &&
    convert "$out/$1.bmp" -crop "$((br - bl))x$((bb - bt))+$((cx - wx + bl))+$((cy - wy + bt))" +repage "$out/$1.png"
}
sleep 1
button_face held-1s || e2e_fail "$out" "cannot capture Zephyrin"
sleep 5
button_face held-6s || e2e_fail "$out" "cannot capture Zephyrin"
changed=$(compare -metric AE "$out/held-1s.png" "$out/held-6s.png" null: 2>&1 || true)
e2e_expect "AutoPlay button pixels changed while held" "${changed%% *}" 0 "$out"
e2e_expect "presses while the user held the button on AutoPlay" "$(press_count injected down)" "$before" "$out"
# The release is the button's own click, which stops auto-play.
xdotool mouseup 1
expect_status message "Monitoring game..." 30
after=$(press_count injected down)
sleep 5
expect_status message "Monitoring game..." 0
e2e_expect "presses after the AutoPlay button was released" "$(press_count injected down)" "$after" "$out"
press_record_stop
press_check "$log:180:120"
e2e_log "$(game_summary "$log")"
e2e_log "hand test passed; the game's log in $out"
