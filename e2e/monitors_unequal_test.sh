#!/usr/bin/env bash
# Monitors of unequal size: 1024 x 768, and 640 x 480 to its right, tops aligned. Below the second
# monitor lies part of the virtual screen that no monitor shows (1024..1664 x 480..768): the system
# keeps the cursor off it, so a press aimed there would land somewhere else. Zephyrin plays the game
# on the first monitor; the game dragged partly over that part while it plays: nothing is pressed
# there, and the status says what the program sees; the game dragged back: it plays on. A game that
# opens partly over it: nothing is pressed there either. Every press of the assistant's lands on the
# game, on something its screen takes a click on, and on a monitor.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
source "$(dirname "$0")/monitors_lib.sh"
trap e2e_cleanup EXIT
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png "$out"/*.txt "$out"/game-*.log
layout=1024x768+640x480
monitors_start "$layout" "$prefix" || e2e_fail "$out" "no desktop of two monitors"
monitors_layout "$layout" >"$out/monitors.txt"

# Show Hint is disabled while auto-play runs.
auto_play_on() { app item-state @ 1004 | tail -1 | grep -q '^enabled=0'; }
# The message field's text among those the program writes.
message() {
  local text
  for text in "Playing..." "Monitoring game..." "Thinking..." "Learning the game..." "Searching for game area" \
    "searching for game area" "Set scale to 100%" "Game Not Found"; do
    if status message "$text" 0 2>/dev/null; then
      echo "$text"
      return 0
    fi
  done
  echo "(none of the program's texts)"
}
# The assistant's presses (and moves of the cursor to them) at screen points no monitor shows.
presses_off_monitors() {
  press_lines injected down | awk 'FNR == NR { l[NR] = $1; t[NR] = $2; r[NR] = $3; b[NR] = $4; n = NR; next }
    { on = 0; for (i = 1; i <= n; i++) if ($4 >= l[i] && $4 < r[i] && $5 >= t[i] && $5 < b[i]) on = 1 }
    !on' "$out/monitors.txt" -
}
press_off_monitors() { [ -n "$(presses_off_monitors)" ]; }
expect_no_press_off_monitors() {
  local off
  off=$(presses_off_monitors)
  [ -z "$off" ] || e2e_fail "$out" "presses $1 where no monitor shows:"$'\n'"$off"
}
# Watches a game window that lies partly on no monitor for a number of looks: fails at the first
# press there, and logs what the message field says meanwhile.
watch_off_monitors() {
  local what=$1 seconds=$2 said=() now
  local deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    expect_no_press_off_monitors "$what"
    now=$(message)
    [ "${#said[@]}" -gt 0 ] && [ "${said[-1]}" = "$now" ] || said+=("$now")
  done
  expect_no_press_off_monitors "$what"
  e2e_log "$what: the message field said: $(printf '"%s" ' "${said[@]}")"
  WATCHED_LAST=${said[-1]}
}

# What the message field says last is not that the program plays or monitors a game it cannot see whole.
expect_not_played() {
  case $WATCHED_LAST in
    "Playing..." | "Monitoring game..." | "Thinking...")
      e2e_fail "$out" "with the game $1, partly off the monitors, the message field says \"$WATCHED_LAST\"" ;;
  esac
}

press_record_start
app_install "$out/app"
printf '[GENERAL]\r\nAlwaysOnTop:=0\r\n' >"$out/app/Orvantic.ini"
xdotool mousemove 1000 740
app_start "$out/app"
app place @ 10 10 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"

# Played whole on the first monitor, then dragged over the part no monitor shows: the lower right
# of the board, the PLAY, Play Again and round-end buttons lie there.
log=$out/game-dragged.log
played=("$log:20:30")
monitors_game_start "$log" 300 100 4
expect_status message "Monitoring game..." 90
auto_play
e2e_wait_for 90 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
expect_next_shot "on the first monitor"
e2e_screenshot "$out/first-playing.png"
# Dragged three ways, the board cut off lower or further right each time, and back after each.
statuses=()
for corner in "960 100" "900 170" "1000 60"; do
  read -r gx gy <<<"$corner"
  game place @ "$gx" "$gy" >/dev/null || e2e_fail "$out" "cannot move the game"
  e2e_screenshot "$out/dragged-off-$gx-$gy.png"
  # Long enough for a few dozen looks, and for one more than a hold's aim at the board.
  watch_off_monitors "with the game dragged to $gx,$gy, partly off the monitors" 20
  statuses+=("$WATCHED_LAST")
  e2e_screenshot "$out/dragged-off-$gx-$gy-after.png"
  expect_not_played "dragged to $gx,$gy"
  game place @ 300 100 >/dev/null || e2e_fail "$out" "cannot move the game"
  auto_play_on || auto_play
  expect_next_shot "dragged back onto the first monitor from $gx,$gy"
done
dragged_status=$(printf '"%s" ' "${statuses[@]}")
e2e_screenshot "$out/dragged-back.png"
auto_play
expect_status message "Monitoring game..." 60
monitors_game_close
expect_status message "Game Not Found" 60

# A game that opens partly over that part, its start screen's PLAY button there.
log=$out/game-opened.log
played+=("$log:20:30")
monitors_game_start "$log" 960 100 6
e2e_wait_for 60 game_has "$log" key '"vk":48' || e2e_fail "$out" "no zoom chord for the game"
auto_play
watch_off_monitors "with the game opened partly off the monitors" 20
opened_status=$WATCHED_LAST
expect_not_played "opened at 960,100"
e2e_screenshot "$out/opened-off.png"
monitors_game_close

press_record_stop
expect_no_press_off_monitors "in the whole run"
press_check "${played[@]}"
app_close
e2e_log "dragged partly off the monitors the program said $dragged_status; opened there, \"$opened_status\""
# Under Wine a capture of the desktop holds black where no monitor is, however the program asks for it:
# that its own captures leave pixels off every monitor black is for win32_adapters (off the screen's edge)
# and the native tests of the simulated desktop.
e2e_log "not shown here: the program's captures black out the part no monitor shows (Wine's are black there anyway)"
e2e_log "monitors unequal test passed; screenshots and the games' logs in $out"
