#!/usr/bin/env bash
# Zephyrin finds the game wherever the browser window is, among the user's other windows, and plays
# it there. One Zephyrin, three game windows in turn at different places, sizes and frame offsets.
# Behind each game lies a large ordinary window; above it, always on top, lie windows that must
# never be taken for the game: a small one, one of an excluded class, and a "Microsoft Store" one.
# Each game is located ("Monitoring game...") and played (PLAY clicked, a shot held). A game window
# of the browser class gets the Ctrl+0 zoom chord once, three seconds or more after it became the
# game window; one of another class gets none. Closing the game leaves the large window to search.
# Every press of the assistant's lands on the game, in front of the decoys, on something its screen
# takes a click on.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png "$out"/*.txt "$out"/game-*.log
e2e_start_display 1600 1200
e2e_wine_prefix "$prefix"

# "searching for game area" while the new window's zoom reset is still due, capitalised after.
searching() { status message "Searching for game area" 0 || status message "searching for game area" 0; }
hold_window() { e2e_wine_start "$out/decoy.out" "$build/zdriver.exe" hold-window "$@" >/dev/null; }
# The line of the window list where the window titled $2 is (the list is from the top down).
line_of() { grep -n -F "\"$2\"" "$out/windows-$1.txt" | head -1 | cut -d: -f1; }
# The key events of the log: "vk down" per line.
keys() { game_events "$1" key | sed -E 's/.*"vk":([0-9]+),"down":(true|false).*/\1 \2/'; }

press_record_start
app_install "$out/app"
xdotool mousemove 1590 1190
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1340 20 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"

# The large ordinary window is a candidate: with it alone the assistant searches it.
hold_window DecoyEditor "notes.txt - Editor" 20 10 1300 1150
d wait-title "notes.txt - Editor" 60 >/dev/null || e2e_fail "$out" "the large window did not show"
e2e_wait_for 60 searching || e2e_fail "$out" "the large window was not searched"
# Always on top and large enough but for what they are: none of them may be taken for the game.
hold_window DecoyNotes "Notes - scratch" 1100 760 450 400 topmost
hold_window WindowsForms10.Window.8.app.0.1 "Sync Helper" 0 770 520 420 topmost
hold_window DecoyStoreFrame "Microsoft Store" 530 770 560 420 topmost
for title in "Notes - scratch" "Sync Helper" "Microsoft Store"; do
  d wait-title "$title" 60 >/dev/null || e2e_fail "$out" "the window \"$title\" did not show"
done

# Placements: name, game options, whether the zoom chord is due.
played=()
placements=(
  "browser-wide|--x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120|chord"
  "other-class|--x 300 --y 60 --width 760 --height 680 --frame-x 60 --frame-y 90 --class BalloonSkyHost|none"
  "browser-tight|--x 640 --y 150 --width 690 --height 610 --frame-x 20 --frame-y 40 --seed 11|chord"
)
for placement in "${placements[@]}"; do
  IFS='|' read -r name options chord <<<"$placement"
  log=$out/game-$name.log
  read -r frame_x frame_y <<<"$(sed -E 's/.*--frame-x ([0-9]+) --frame-y ([0-9]+).*/\1 \2/' <<<"$options")"
  played+=("$log:$frame_x:$frame_y")
  e2e_log "placement $name: $options"
  # shellcheck disable=SC2086 # the options are words
  game_start "$log" $options --start start --pace FAST || e2e_fail "$out" "$name: the game's window did not show"
  expect_status message "Monitoring game..." 60
  # The window order at that moment: the three decoys above the game, the large window below it.
  d list >"$out/windows-$name.txt"
  game_line=$(line_of "$name" "$GAME_TITLE")
  for above in "Notes - scratch" "Sync Helper" "Microsoft Store"; do
    [ "$(line_of "$name" "$above")" -lt "$game_line" ] || e2e_fail "$out" "$name: \"$above\" is not above the game"
  done
  [ "$(line_of "$name" "notes.txt - Editor")" -gt "$game_line" ] || e2e_fail "$out" "$name: the large window is not below the game"

  d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
  e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "$name: PLAY was not clicked"
  e2e_wait_for 120 game_has "$log" shot || e2e_fail "$out" "$name: no shot was held on the board"
  e2e_log "$name: first shot: $(game_events "$log" shot | head -1)"
  d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
  expect_status message "Monitoring game..." 30
  d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/app-$name.bmp")" >/dev/null || true
  e2e_screenshot "$out/screen-$name.png"

  # By now the game window has been the game window for well over three seconds.
  if [ "$chord" = chord ]; then
    e2e_expect "$name: keys received" "$(keys "$log" | tr '\n' ',')" "17 true,48 true,48 false,17 false," "$out"
    at=$(game_events "$log" key '"vk":48,"down":true' | sed -E 's/^\{"t":([0-9]+).*/\1/')
    e2e_log "$name: Ctrl+0 at ${at} ms of the game's clock"
    # Not before three seconds, and soon after them: the game is in front from its start.
    [ "$at" -ge 3000 ] && [ "$at" -le 20000 ] || e2e_fail "$out" "$name: the zoom chord came ${at} ms after the game started"
  else
    e2e_expect "$name: keys received" "$(keys "$log" | tr '\n' ',')" "" "$out"
  fi
  e2e_log "$name: $(game_summary "$log")"

  d find-title "$GAME_TITLE" \; syscommand @ close \; wait-gone @ 30 >/dev/null || e2e_fail "$out" "$name: the game did not close"
  e2e_wait_for 60 searching || e2e_fail "$out" "$name: after the game closed the large window was not searched"
done
press_record_stop
press_check "${played[@]}"
e2e_log "placement test passed; pictures, window lists and the games' logs in $out"
