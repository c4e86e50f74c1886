#!/usr/bin/env bash
# Show Hint and Play Hint on the reference game's start screen and on its board, clicked as a user
# clicks them: Show Hint draws the red marker on the preview where the screen's target lies (the
# gem over the start button's picture, the ring on the board's miniature where the shot goes) and
# presses nothing; Play Hint makes that one move and no other, and auto-play is off after it.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3 tools=$4
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
rm -rf "$out/frames"
mkdir -p "$out/frames"
log=$out/game.log
press_record_start

# The game's window at the screen's corner, its frame at (180, 120): window points are screen points.
frame_x=180 frame_y=120
# From the game's layout (frame coordinates, inclusive): where a press activates the start button
# (the button as drawn, and the region its picture is known by), and the board (the sky).
start_button=($((frame_x + 431)) $((frame_y + 444)) $((frame_x + 586)) $((frame_y + 471))
  $((frame_x + 423)) $((frame_y + 448)) $((frame_x + 558)) $((frame_y + 467)))
board=($((frame_x + 40)) $((frame_y + 148)) $((frame_x + 599)) $((frame_y + 428)))

# The program's presses since line FROM of the game's log must be exactly COUNT, each inside one of
# the rectangles given, LEFT TOP RIGHT BOTTOM each (screen pixels, inclusive). The game's log
# records the presses that reached its window.
expect_presses_since() {
  local from=$1 count=$2 what=$3
  shift 3
  local presses x y i inside
  presses=$(tail -n +"$((from + 1))" "$log" | grep '"event":"mouse"' | grep '"kind":"down"' || true)
  e2e_expect "$what: presses" "$(grep -c . <<<"$presses" || true)" "$count" "$out"
  [ "$count" -gt 0 ] || return 0
  local rects=("$@")
  while read -r x y; do
    inside=0
    for ((i = 0; i < ${#rects[@]}; i += 4)); do
      if [ "$x" -ge "${rects[i]}" ] && [ "$x" -le "${rects[i + 2]}" ] && [ "$y" -ge "${rects[i + 1]}" ] &&
        [ "$y" -le "${rects[i + 3]}" ]; then inside=1; fi
    done
    [ "$inside" = 1 ] || e2e_fail "$out" "$what: press at $x,$y outside ${rects[*]}"
  done < <(sed 's/.*"x":\(-\?[0-9]*\),"y":\(-\?[0-9]*\).*/\1 \2/' <<<"$presses")
}

log_lines() { wc -l <"$log"; }

# The marker pictures as the program draws them, white being transparent.
"$tools/artgen" --out "$out/art" >/dev/null || e2e_fail "$out" "artgen failed"
convert "$out/art/158.bmp" -transparent white "$out/gem.png"
convert "$out/art/172.bmp" -transparent white "$out/ring.png"

app_install "$out/app"
# Without AlwaysHint only Show Hint marks a target, and the mark lasts until the next monitoring tick.
printf '%s\r\n' "[GENERAL]" "AlwaysHint:=0" >"$out/app/Orvantic.ini"
xdotool mousemove 1270 1010
game_start "$log" --x 0 --y 0 --width 1000 --height 720 --frame-x "$frame_x" --frame-y "$frame_y" --seed 7 \
  --start start --pace HUMAN || e2e_fail "$out" "the game's window did not show"
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
expect_status message "Monitoring game..." 60
read -r wx wy _ <<<"$(d find-title "$APP_CAPTION" \; rect @ | tail -1)"
read -r cx cy _ <<<"$(d find-title "$APP_CAPTION" \; client-rect @ | tail -1)"
preview="212x177+$((cx - wx + 8))+$((cy - wy + 11))"

# Show Hint, then the main window captured every 30 ms for a second: frames NAME-01.bmp ... The
# marker lasts from the hint's paint to the next monitoring tick, up to half a second.
capture_hint() {
  local name=$1 commands=() i
  for i in $(seq -w 1 30); do
    commands+=(\; capture-window @ "$(winpath "$out/frames/$name-$i.bmp")" \; sleep 30)
  done
  d find-title "$APP_CAPTION" \; click @ 1004 "${commands[@]}" >/dev/null || e2e_fail "$out" "capture failed"
}

# The preview of a frame.
preview_of() { convert "$1" -crop "$preview" +repage "$2"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }

# Show Hint until a frame of the preview differs from NAME-before.png (a hint may fall just before
# a monitoring tick, and its mark be gone before the first capture): frames NAME1-*, NAME2-* ...
hint_until_marked() {
  local name=$1 attempt frame
  for attempt in 1 2 3 4; do
    [ "$attempt" = 1 ] || e2e_log "$name: no frame of Show Hint $((attempt - 1)) showed a mark; Show Hint again"
    capture_hint "$name$attempt"
    for frame in "$out/frames/$name$attempt"-*.bmp; do
      preview_of "$frame" "$out/frame.png"
      differs "$out/frame.png" "$out/$name-before.png" || continue
      return 0
    done
  done
  return 1
}

# Whether the frames of NAME show the preview of NAME-before.png with the marker picture drawn
# over it at X Y, and otherwise NAME-before.png itself: the marker there and nowhere else.
marker_shown() {
  local name=$1 marker=$2 x=$3 y=$4 frame shown=0
  convert "$out/$name-before.png" "$marker" -geometry "+$x+$y" -composite "$out/$name-expected.png"
  for frame in "$out/frames/$name"*-*.bmp; do
    preview_of "$frame" "$out/frame.png"
    if ! differs "$out/frame.png" "$out/$name-expected.png"; then
      shown=1
      cp "$out/frame.png" "$out/$name-marked.png"
    elif differs "$out/frame.png" "$out/$name-before.png"; then
      cp "$out/frame.png" "$out/$name-unexpected.png"
      e2e_log "$name: $(basename "$frame") shows neither the plain preview nor the marker at $x,$y"
      return 1
    fi
  done
  [ "$shown" = 1 ]
}

# The preview as it is now, before a hint.
capture_before() {
  d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/$1-before.bmp")" >/dev/null
  preview_of "$out/$1-before.bmp" "$out/$1-before.png"
}

# Play Hint's move is done and auto-play is off again: Show Hint is enabled and the program monitors.
show_hint_enabled() { [ "$(d find-title "$APP_CAPTION" \; item-state @ 1004 | tail -1)" = "enabled=1 visible=1 checked=0" ]; }
expect_idle() {
  e2e_wait_for 10 show_hint_enabled || e2e_fail "$out" "$1: Show Hint not enabled again"
  expect_status message "Monitoring game..." 10
}

# The start screen: the gem over the start button's picture, whose place in the preview is (60, 60).
# Show Hint's press, if it made one, would be in the game's log by the end of the captures.
capture_before start
from=$(log_lines)
if hint_until_marked start; then marked=1; else marked=0; fi
expect_presses_since "$from" 0 "Show Hint on the start screen"
[ "$marked" = 1 ] || e2e_fail "$out" "Show Hint changed nothing on the preview"
marker_shown start "$out/gem.png" 60 48 || e2e_fail "$out" "Show Hint did not mark the start button"

from=$(log_lines)
d find-title "$APP_CAPTION" \; click @ 1005 >/dev/null
e2e_wait_for 20 game_has "$log" click '"element":"start"' || e2e_fail "$out" "Play Hint did not press PLAY"
e2e_wait_for 20 game_has "$log" screen '"screen":"board-ready"' || e2e_fail "$out" "no board after PLAY"
# A second step would have shot on the board by now; the aim is confirmed over two monitoring ticks.
sleep 3
expect_presses_since "$from" 1 "Play Hint on the start screen" "${start_button[@]}"
expect_idle "Play Hint on the start screen"
e2e_log "Play Hint pressed PLAY: $(game_events "$log" click | tail -1)"

# The board: the ring on the miniature (the 560 x 281 board shrunk by 3, its corner at (5, 37)) at
# the point the shot then goes to. Play Hint follows at once: the aim may move when no shot has
# been made for half a minute.
capture_before board
from=$(log_lines)
if hint_until_marked board; then marked=1; else marked=0; fi
expect_presses_since "$from" 0 "Show Hint on the board"
[ "$marked" = 1 ] || e2e_fail "$out" "Show Hint changed nothing on the preview of the board"
e2e_log "Show Hint on the board, $SECONDS s into the test"

from=$(log_lines)
d find-title "$APP_CAPTION" \; click @ 1005 >/dev/null
e2e_wait_for 20 game_has "$log" shot || e2e_fail "$out" "Play Hint did not shoot"
e2e_wait_for 20 bash -c "tail -n +$((from + 1)) '$log' | grep -q '\"screen\":\"board-ready\"'" ||
  e2e_fail "$out" "the board did not come back after the shot"
sleep 3  # a second step would have shot again by now
expect_presses_since "$from" 1 "Play Hint on the board" "${board[@]}"
expect_idle "Play Hint on the board"
shot=$(game_events "$log" shot | tail -1)
e2e_log "Play Hint shot: $shot"
read -r sx sy <<<"$(sed 's/.*"x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/' <<<"$shot")"
ring_x=$(((sx - board[0]) / 3 + 5)) ring_y=$(((sy - board[1]) / 3 + 37))
marker_shown board "$out/ring.png" "$ring_x" "$ring_y" ||
  e2e_fail "$out" "Show Hint did not mark the shot's point $sx,$sy on the board (ring at $ring_x,$ring_y)"
press_record_stop
press_check "$log:$frame_x:$frame_y"
e2e_log "hint test passed; pictures and the game's log in $out"
