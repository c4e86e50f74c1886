#!/usr/bin/env bash
# press_check on small recordings of a web page's game: the page's "view" lines move its canvas
# (scrolled) and change its zoom. A press matched at the canvas's place of the moment passes; a press
# received while zoomed, one at the canvas's place before a scroll, and one the page never received
# (on the browser's strip above it) each fail with their own reason. A release the user's move
# overtook passes only where the game received that move during the hold. No Wine: the recordings
# are made up.
source "$(dirname "$0")/lib.sh"
build=$1 out=$3
mkdir -p "$out"
source "$(dirname "$0")/press_lib.sh"

# The window's client area at 100, 50 on the screen; the page 52 below its top (the strip).
page_log=$out/page.log
view() { printf '{"t":%d,"event":"view","zoom":%s,"scrollX":0,"scrollY":%d,"canvas":[8,%d,640,540]}\n' "$1" "$2" "$3" $((8 - $3)); }
press() { printf '{"t":%d,"event":"mouse","kind":"%s","x":%d,"y":%d,"button":"left"}\n' "$1" "$2" "$3" "$4"; }
# page_log ZOOM [X Y]: two presses on the board, the second after a scroll of 200 pixels (at ZOOM, and
# at X Y of the frame when given), then a zoom and the way back.
page_log() {
  view 0 100 0
  echo '{"t":1,"event":"screen","screen":"board-ready","signature":"............X............"}'
  press 2 down 300 350
  press 3 up 300 350
  view 4 "$1" 200
  press 5 down "${2:-310}" "${3:-330}"
  press 6 up "${2:-310}" "${3:-330}"
  view 7 125 200
  view 8 100 0
}
page_log 100 >"$page_log"
# The recorder's lines for the presses above: screen point = client origin + (0, 52) + canvas + point.
recorded() {
  echo "# recording"
  echo "1000 down left 408 460 injected 100 50 on-window"
  echo "1500 up left 408 460 injected 100 50 on-window"
  echo "2000 down left 418 240 injected 100 50 on-window"
  echo "2500 up left 418 240 injected 100 50 on-window"
}

# check NAME EXPECTED(pass|fail) REASON: press_check on the log and the recording in the files.
check() {
  local name=$1 expected=$2 reason=$3 result=pass
  ( press_check "$page_log:0:52:page" ) 2>"$out/$name.err" || result=fail
  e2e_expect "$name" "$result" "$expected" "$out"
  if [ "$expected" = fail ]; then
    grep -q -e "$reason" "$out/press-check.txt" || e2e_fail "$out" "$name: not refused for \"$reason\": $(cat "$out/press-check.txt")"
  fi
  e2e_log "$name: $expected ($(tail -1 "$out/press-check.txt"))"
}

# The reference game's own log (no view lines): window points, the frame 180, 120 into the window.
refgame_log=$out/refgame.log
{
  echo '{"t":1,"event":"screen","screen":"board-ready","signature":"............X............"}'
  press 2 down 480 470
  press 3 up 480 470
} >"$refgame_log"
printf '# recording\n1000 down left 580 520 injected 100 50 on-window\n1500 up left 580 520 injected 100 50 on-window\n' >"$PRESSES"
( press_check "$refgame_log:180:120" ) 2>"$out/refgame.err" || e2e_fail "$out" "the reference game's log refused: $(cat "$out/press-check.txt")"

# A release the user's move overtook: the recorder saw it at the held point, the game where the move
# it received during the hold took the cursor. Without that move the release is somewhere else.
overtaken_log() {
  echo '{"t":1,"event":"screen","screen":"board-ready","signature":"............X............"}'
  press 2 down 480 470
  [ "$1" = moved ] && echo '{"t":3,"event":"mouse","kind":"move","x":520,"y":470}'
  press 4 up 520 470
}
overtaken_log moved >"$refgame_log"
( press_check "$refgame_log:180:120" ) 2>"$out/overtaken.err" ||
  e2e_fail "$out" "a release the user's move overtook refused: $(cat "$out/press-check.txt")"
grep -q '1 overtaken' "$out/press-check.txt" || e2e_fail "$out" "the overtaken release not counted: $(cat "$out/press-check.txt")"
overtaken_log still >"$refgame_log"
if ( press_check "$refgame_log:180:120" ) 2>"$out/overtaken.err"; then
  e2e_fail "$out" "a release elsewhere than the game received it, without a move during the hold, passed"
fi
grep -q "is not the game's next received" "$out/press-check.txt" ||
  e2e_fail "$out" "a release without a move during the hold not refused as elsewhere: $(cat "$out/press-check.txt")"
e2e_log "a release the user's move overtook: accepted only with the move during the hold"

recorded >"$PRESSES"
check "matched where the canvas was at each press" pass ""

# The second press received while the page was at 125 %.
page_log 125 >"$page_log"
check "received while zoomed" fail "while the page was at 125 %"

# The second press on the page's frame, but on nothing there takes a click (the frame's top left).
page_log 100 20 20 >"$page_log"
recorded | sed 's/418 240/128 -70/' >"$PRESSES"
check "off every target of the frame" fail "frame point 20,20 off every target"
page_log 100 >"$page_log"

# The second press where the canvas was before the scroll: the game received it elsewhere.
recorded | sed 's/418 240/418 440/' >"$PRESSES"
check "at the canvas's place before the scroll" fail "is not the game's next received"

# A press on the strip above the page, which the page never received.
{ recorded; echo "3000 down left 400 80 injected 100 50 on-window"; echo "3020 up left 400 80 injected 100 50 on-window"; } >"$PRESSES"
check "on the strip above the page" fail "is not the game's next received"

# press_shots_held on a shot held 700 ms at 300,300 and a click at 400,100 (the next press 2 s
# later). After the click the X pointer took the cursor back (a move off the point) just before the
# move back: no give-way, since a click never gives way. The shot given way to (the move back and the
# move to the saved point within 50 ms) fails; the move back alone passes, and so does one move back
# the recorder's hook reported twice.
source "$(dirname "$0")/game_lib.sh"
shots_log=$out/shots.log
{
  echo '{"t":1,"event":"screen","screen":"board-ready","signature":"............X............"}'
  echo '{"t":2,"event":"shot","x":300,"y":300,"held":700,"result":"floated"}'
} >"$shots_log"
printf '%s\n' "# recording" "1000 down left 300 300 injected 0 0 on-window" "1700 up left 300 300 injected 0 0 on-window" \
  "3000 down left 400 100 injected 0 0 on-window" "3013 up left 400 100 injected 0 0 on-window" >"$PRESSES"
# shot_moves AFTER_SHOT: the moves, with AFTER_SHOT's lines after the shot's release.
shot_moves() {
  printf '%s\n' "990 move 300 300" "1701 move 300 300" "$@" "2999 move 400 100" "3014 move 640 480" "3020 move 640 480"
}
# held NAME EXPECTED(pass|fail) MOVE...: press_shots_held with the moves after the shot's release.
held() {
  local name=$1 expected=$2 result=pass
  shift 2
  shot_moves "$@" >"$MOVES"
  ( press_shots_held "$shots_log" ) 2>"$out/$name.err" || result=fail
  e2e_expect "shots held: $name" "$result" "$expected" "$out"
  e2e_log "shots held: $name: $expected ($(grep -o 'FAILED: [^;]*' "$out/$name.err" || echo passed))"
}
held "moved back alone, a click after the X pointer" pass "1720 move 640 480"
held "moved back, the move reported twice" pass "1720 move 640 480" "1721 move 640 480"
held "given way to" fail "1720 move 640 480" "1721 move 650 490"

e2e_log "press check test passed"
