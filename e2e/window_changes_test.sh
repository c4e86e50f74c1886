#!/usr/bin/env bash
# The game's window changes while Zephyrin plays, as a user changes it: moved a little, moved far,
# made one pixel wider, covered by another window, minimised, restored, closed and opened again.
# After each move or resize the assistant goes on shooting; a covering window is pushed back after
# the grace period; a minimised or closed game ends auto-play ("Game Not Found") and no press follows;
# the game restored or opened again is found again. Every press of the assistant's lands on the game
# in front, on something its screen takes a click on; none comes while it is covered, minimised or gone.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
rm -f "$out"/game*.log

shots() { game_count "$log" shot; }
more_shots_than() { [ "$(shots)" -gt "$1" ]; }
game() { d find-title "$GAME_TITLE" \; "$@"; }
game_in_front() { game state @ | grep -q foreground=1; }
game_minimised() { game state @ | grep -q minimized=1; }
# Polls until the game is in front again; covered_until is the start of the last poll that found it
# behind: it was covered all the time up to then.
wait_until_in_front() {
  local deadline=$((SECONDS + $1)) at
  covered_until=$(press_now)
  while [ "$SECONDS" -lt "$deadline" ]; do
    at=$(press_now)
    game_in_front && return 0
    covered_until=$at
    sleep 0.2
  done
  return 1
}
# Waits for one more shot than now: the assistant still plays where the game is.
expect_next_shot() {
  local count
  count=$(shots)
  e2e_wait_for 120 more_shots_than "$count" || e2e_fail "$out" "no shot after the game was $1"
  e2e_log "$1: shot $((count + 1)) held"
}

press_record_start
app_install "$out/app"
xdotool mousemove 1270 1010
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
log=$out/game.log
game_start "$log" --x 0 --y 0 --width 900 --height 700 --frame-x 150 --frame-y 110 --seed 3 --start start \
  --pace FAST || e2e_fail "$out" "the game's window did not show"
expect_status message "Monitoring game..." 60
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
expect_next_shot "started"

game place @ 8 6 >/dev/null || e2e_fail "$out" "cannot move the game"
expect_next_shot "moved 8, 6"
game place @ 110 230 >/dev/null || e2e_fail "$out" "cannot move the game"
expect_next_shot "moved to 110, 230"
game resize @ 901 700 >/dev/null || e2e_fail "$out" "cannot resize the game"
expect_next_shot "made one pixel wider"

# Covered: another window takes the foreground; the game comes back in front after the grace
# period of three seconds, or at once when the grace period was used before and not since (as it
# is whenever the game was not located for a moment: the move far and the resize above).
e2e_wine_start "$out/cover.out" "$build/zdriver.exe" hold-window CoverWindow "Report - Editor" 60 200 900 700 front \
  >/dev/null
d wait-title "Report - Editor" 60 >/dev/null || e2e_fail "$out" "the covering window did not show"
covered=$(press_now)
wait_until_in_front 60 || e2e_fail "$out" "the covered game was not brought to the front"
e2e_log "covered: back in front at most $(($(press_now) - covered)) ms after it was covered"
press_none_between "$covered" "$covered_until" "while the game was covered"
expect_next_shot "covered"
d find-title "Report - Editor" \; syscommand @ close \; wait-gone @ 30 >/dev/null || e2e_fail "$out" "the cover did not close"

# Minimised: auto-play ends and nothing more is pressed; restored, the game is found again.
game syscommand @ minimize >/dev/null
e2e_wait_for 30 game_minimised || e2e_fail "$out" "the game was not minimised"
minimised=$(press_now)
sleep 5  # minimised for a while, longer than the grace period before a covered game is brought forward
press_none_between "$minimised" "$(press_now)" "while the game was minimised"
expect_status message "Game Not Found" 30
game syscommand @ restore >/dev/null
expect_status message "Monitoring game..." 60
press_none_between "$minimised" "$(press_now)" "from the game's minimising until it was found again"

# Closed during play: auto-play ends; opened again, the new window is found.
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
count=$(shots)
e2e_wait_for 120 more_shots_than "$count" || e2e_fail "$out" "auto-play did not start again"
game syscommand @ close \; wait-gone @ 30 >/dev/null || e2e_fail "$out" "the game did not close"
gone=$(press_now)
expect_status message "Game Not Found" 30
first_log=$log
log=$out/game-reopened.log
game_start "$log" --x 200 --y 100 --width 800 --height 640 --frame-x 100 --frame-y 60 --seed 4 --start start \
  --pace FAST || e2e_fail "$out" "the game's window did not show again"
expect_status message "Monitoring game..." 60
sleep 3  # a moment for a stray press to come
press_record_stop
press_none_between "$gone" "$(press_now)" "while the game was gone and then opened again without AutoPlay"
press_check "$first_log:150:110" "$log:100:60"
e2e_screenshot "$out/reopened.png"
e2e_log "window changes test passed; the games' logs in $out"
