#!/usr/bin/env bash
# The main window's keys while a play sequence waits, through real X input from outside Wine: the
# user breaks an aim hold (the assistant then hands the cursor back and pauses three seconds, its
# messages pumped meanwhile), brings Zephyrin to the front and presses Escape during the pause. The
# key is not lost: the program ends (its dialog's cancel takes effect once the pause is over) and
# presses nothing more.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/hand_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
log=$out/game.log

main_window_gone() { ! e2e_window_exists "$APP_CAPTION"; }
zephyrin_in_front() { d find-title "$APP_CAPTION" \; state @ | tail -1 | grep -q 'foreground=1'; }

# The Escape must come while the pause lasts (3 s from the broken hold's release, as the press
# recorder saw it): on a busy machine bringing Zephyrin to the front may take longer than that,
# and then the next hold is broken and tried again, up to three times.
in_time() { [ $(($(press_now) - paused_at)) -lt 2500 ]; }
in_front_in_time() { in_time && zephyrin_in_front; }

press_record_start
hand_setup
hand_click_autoplay
for attempt in 1 2 3; do
  # A hold broken by a move: the cursor goes back, and the three seconds' pause begins.
  hand_break_a_hold
  paused_at=$(press_lines injected up | tail -1 | cut -d' ' -f1)
  before=$(press_count injected down)
  # A click on Zephyrin's caption brings it to the front, as a user would; then Escape.
  read -r wl wt wr _ <<<"$(d find-title "$APP_CAPTION" \; rect @ | tail -1)"
  xdotool mousemove $(((wl + wr) / 2)) $((wt + 10)) click 1
  if e2e_wait_for 3 in_front_in_time && in_time; then
    sent=$(press_now)
    xdotool key Escape
    e2e_log "Escape sent $((sent - paused_at)) ms after the pause began"
    break
  fi
  [ "$attempt" -lt 3 ] || e2e_fail "$out" "Zephyrin did not come to the front within the pause three times"
  e2e_log "Zephyrin not in front $(($(press_now) - paused_at)) ms after the pause began; another hold"
  # The game in front again, so that the assistant plays on.
  xdotool mousemove 60 400 click 1
done
e2e_wait_for 20 main_window_gone || e2e_fail "$out" "Escape during the pause did not end Zephyrin"
e2e_log "Zephyrin ended $(($(press_now) - paused_at)) ms after the pause began"
sleep 5
e2e_expect "presses after Escape" "$(press_count injected down)" "$before" "$out"
press_record_stop
press_check "$log:180:120"
e2e_log "keyboard test passed; the game's log in $out"
