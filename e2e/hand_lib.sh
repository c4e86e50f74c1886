# The user's hand through real X input, and what the reference game's log says of the assistant's
# presses. Sourced after lib.sh, app_lib.sh and game_lib.sh; the script sets log (the game's log).

downs() { game_count "$log" mouse '"kind":"down"'; }
more_downs_than() { [ "$(downs)" -gt "$1" ]; }
# The game's button is down: its last press or release received was a press.
game_pressed() { game_events "$log" mouse | grep -E '"kind":"(down|up)"' | tail -1 | grep -q '"kind":"down"'; }
# The assistant holds a shot: the button is down and a balloon is being blown up (not a click on a
# button, which is down for a few milliseconds only).
game_held() { game_pressed && game_events "$log" screen | tail -1 | grep -q '"screen":"board-inflating"'; }
game_free() { ! game_pressed; }
# The cursor as the programs under Wine see it. (Under the press recorder's low-level hook the
# assistant's moves reach the X pointer only through the recorder, which has it follow them.)
cursor() { d cursor | tail -1; }
# The screen point of the game's last press received (its window's client area is at the screen's corner).
last_press_point() { game_events "$log" mouse '"kind":"down"' | tail -1 | sed -E 's/.*"x":(-?[0-9]+),"y":(-?[0-9]+).*/\1 \2/'; }
# The cursor within 2 pixels of X Y (absolute moves are rounded through 0..65535).
cursor_near() {
  local x y
  read -r x y <<<"$(cursor)"
  [ $((x - $1)) -ge -2 ] && [ $((x - $1)) -le 2 ] && [ $((y - $2)) -ge -2 ] && [ $((y - $2)) -le 2 ]
}

# Zephyrin at the right of the screen and the reference game (seed 5, fast pace, empty boards: the
# assistant aims at one point every round and holds 1.5 s there) at the left, the game found.
hand_setup() {
  app_install "$out/app"
  xdotool mousemove 1150 800
  app_start "$out/app"
  d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
  game_start "$log" --x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120 --seed 5 --start start \
    --pace FAST --boards empty || e2e_fail "$out" "the game's window did not show"
  expect_status message "Monitoring game..." 60
}

# AutoPlay, switched on by the user's click on it: the point 25 pixels above is saved. (Wine learns
# where the X pointer is only over its own windows: the click is where both agree.) Sets ax ay (the
# button's middle), saved_x saved_y and bl bt br bb cx cy (the button in the client area).
hand_click_autoplay() {
  read -r cx cy _ <<<"$(d find-title "$APP_CAPTION" \; client-rect @ | tail -1)"
  read -r bl bt br bb <<<"$(d find-title "$APP_CAPTION" \; item-rect @ 1003 | tail -1)"
  ax=$((cx + (bl + br) / 2)) ay=$((cy + (bt + bb) / 2))
  xdotool mousemove "$ax" "$ay"
  e2e_wait_for 10 cursor_near "$ax" "$ay" || e2e_fail "$out" "xdotool cannot move the cursor"
  xdotool click 1
  saved_x=$ax saved_y=$((ay - 25))
}

# Whether the user's move 40 pixels to the right reached the game while the press on line $1 of its
# log was still down: a move to that point comes before the next release.
game_moved_during_hold() {
  awk -v from="$1" '
    NR == from { match($0, /"x":-?[0-9]+,"y":-?[0-9]+/); split(substr($0, RSTART, RLENGTH), p, /[:,]/)
                 target = "\"x\":" (p[2] + 40) ",\"y\":" p[4] "}" }
    NR > from && /"kind":"up"/ { exit }
    NR > from && /"kind":"move"/ && index($0, target) { found = 1; exit }
    END { exit !found }' "$log"
}

# A hold of the assistant's that began after the game's log had $1 presses, and is still on.
game_held_after() { [ "$(downs)" -gt "$1" ] && game_held; }

# The user's hand at rest on the board, where the assistant aims, between its shots: the hand that
# will break a hold is not elsewhere when the hold begins (a hold lasts its time only while the
# cursor stays within its 5 pixels; the press recorder has the X pointer follow the assistant's
# moves). On the empty boards every shot is aimed at one point: the game's log of the first shot
# tells where. Sets aim_x aim_y.
hand_rest_on_aim() {
  if [ -z "${aim_x:-}" ]; then
    e2e_wait_for 60 game_has "$log" shot || e2e_fail "$out" "no shot of the assistant's to learn its aim from"
    read -r aim_x aim_y <<<"$(game_events "$log" shot | head -1 | sed -E 's/.*"x":(-?[0-9]+),"y":(-?[0-9]+).*/\1 \2/')"
    e2e_log "the hand rests where the assistant aims: $aim_x $aim_y"
  fi
  xdotool mousemove "$aim_x" "$aim_y"
}

# A move of 40 pixels from the held point during an aim hold breaks it: the assistant sends the
# cursor back to the saved point (and pauses). The press recorder sees that move, and has the X
# pointer follow it, as the one cursor of a desktop would go where the assistant sends it. The hold
# broken is one that began with the hand at rest on the aim point, so that it lasts 1.5 s unless
# moved; the move is made once the game's log shows it on. The break counts only when the game
# received the move while the button was down: the assistant gave way to the user's move, not to
# anything else. Should the move still come too late (the game's log tells), the next hold is
# tried, once.
hand_break_a_hold() {
  local attempt down_line moved_at rested x y
  hand_rest_on_aim
  for attempt in 1 2; do
    rested=$(downs)
    e2e_wait_for 60 game_held_after "$rested" || e2e_fail "$out" "no hold of the assistant to break"
    down_line=$(grep -n '"kind":"down"' "$log" | tail -1 | cut -d: -f1)
    read -r x y <<<"$(last_press_point)"
    moved_at=$(press_now)
    xdotool mousemove $((x + 40)) "$y"
    if e2e_wait_for 5 press_moved_to_since "$saved_x" "$saved_y" "$moved_at"; then
      game_moved_during_hold "$down_line" && return 0
      e2e_fail "$out" "the cursor went back to $saved_x $saved_y, but the user's move did not reach the game during the hold"
    fi
    game_moved_during_hold "$down_line" &&
      e2e_fail "$out" "the user's move reached the game during the hold, but the assistant did not send the cursor back to $saved_x $saved_y (it is at $(cursor))"
    e2e_log "the hold ended before the user's move reached the game; the next one"
    hand_rest_on_aim
  done
  e2e_fail "$out" "no hold was still on when the user's move reached the game"
}
