#!/usr/bin/env bash
# The main window's keys while a play sequence waits, through real X input from outside Wine: the
# user breaks an aim hold (the assistant then hands the cursor back and pauses three seconds, its
# messages pumped meanwhile), brings Zephyrin to the front and presses Escape. The program ends at
# once, inside the pause, and presses nothing more.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
log=$out/game.log

downs() { game_count "$log" mouse '"kind":"down"'; }
game_pressed() { game_events "$log" mouse | grep -E '"kind":"(down|up)"' | tail -1 | grep -q '"kind":"down"'; }
game_held() { game_pressed && game_events "$log" screen | tail -1 | grep -q '"screen":"board-inflating"'; }
cursor() { xdotool getmouselocation | sed -E 's/^x:([0-9]+) y:([0-9]+).*/\1 \2/'; }
cursor_near() {
  local x y
  read -r x y <<<"$(cursor)"
  [ $((x - $1)) -ge -2 ] && [ $((x - $1)) -le 2 ] && [ $((y - $2)) -ge -2 ] && [ $((y - $2)) -le 2 ]
}
main_window_gone() { ! e2e_window_exists "$APP_CAPTION"; }
zephyrin_in_front() { d find-title "$APP_CAPTION" \; state @ | tail -1 | grep -q 'foreground=1'; }

app_install "$out/app"
xdotool mousemove 1150 800
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
game_start "$log" --x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120 --seed 5 --start start \
  --pace FAST || e2e_fail "$out" "the game's window did not show"
expect_status message "Monitoring game..." 60

# AutoPlay, switched on by the user's click: the point 25 pixels above is where the cursor goes back.
read -r cx cy _ <<<"$(d find-title "$APP_CAPTION" \; client-rect @ | tail -1)"
read -r bl bt br bb <<<"$(d find-title "$APP_CAPTION" \; item-rect @ 1003 | tail -1)"
ax=$((cx + (bl + br) / 2)) ay=$((cy + (bt + bb) / 2))
xdotool mousemove "$ax" "$ay"
e2e_wait_for 10 cursor_near "$ax" "$ay" || e2e_fail "$out" "xdotool cannot move the cursor"
xdotool click 1
saved_x=$ax saved_y=$((ay - 25))

# A hold broken by a move: the cursor goes back, and the three seconds' pause begins.
broken=0
deadline=$((SECONDS + 180))
while [ "$broken" = 0 ] && [ "$SECONDS" -lt "$deadline" ]; do
  e2e_wait_for 60 game_held || e2e_fail "$out" "no hold of the assistant to break"
  xdotool mousemove_relative 40 0
  if e2e_wait_for 3 cursor_near "$saved_x" "$saved_y"; then broken=1; else e2e_log "hold not broken; again"; fi
done
[ "$broken" = 1 ] || e2e_fail "$out" "no hold was broken by the user's move"
paused_at=$SECONDS
before=$(downs)
# A click on Zephyrin's caption brings it to the front, as a user would; then Escape.
read -r wl wt wr _ <<<"$(d find-title "$APP_CAPTION" \; rect @ | tail -1)"
xdotool mousemove $(((wl + wr) / 2)) $((wt + 10)) click 1
e2e_wait_for 2 zephyrin_in_front || e2e_log "Zephyrin not in front: $(d find-title "$APP_CAPTION" \; state @ | tail -1)"
xdotool key Escape
e2e_wait_for 20 main_window_gone || e2e_fail "$out" "Escape during the pause did not end Zephyrin"
e2e_log "Zephyrin ended $((SECONDS - paused_at)) s after the pause began"
sleep 5
e2e_expect "presses after Escape" "$(downs)" "$before" "$out"
e2e_log "keyboard test passed; the game's log in $out"
