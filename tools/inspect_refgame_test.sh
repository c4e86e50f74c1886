#!/usr/bin/env bash
# inspect reads what the reference game means to show: for screens rendered by refgame-render at
# several window sizes and frame places, it prints the game's anchor, the signature the game's log
# gives for the screen, and the number of the end screen showing (0 for the other field).
#
# The displaced "Play Again" screen is left out: a reader that meets it cold, without a lock from
# the screens before, takes that button for the anchor (the primary marker wins its search piece);
# the scenario tests read it while tracking, as in play.
#
# Usage: inspect_refgame_test.sh REFGAME_RENDER INSPECT WORKDIR
set -euo pipefail
render=$1
inspect=$2
work=$3
mkdir -p "$work"

# The anchor's place in the game's frame.
anchor_x=434
anchor_y=456

failures=0
check() {
  local screen=$1 width=$2 height=$3 frame_x=$4 frame_y=$5
  local name="$screen-${width}x$height-$frame_x-$frame_y"
  local bmp="$work/$name.bmp" log="$work/$name.log"
  "$render" --start "$screen" --width "$width" --height "$height" --frame-x "$frame_x" --frame-y "$frame_y" \
    --out "$bmp" --log "$log"
  local signature
  signature=$(grep '"event":"screen"' "$log" | tail -n 1 | sed 's/.*"signature":"\([X.]*\)".*/\1/')
  local final=0 round=0
  case "$screen" in
    gameover-*) final=${screen#gameover-} ;;
    roundend-*) round=${screen#roundend-} ;;
  esac
  local expected actual
  expected=$(printf 'anchor: %d %d\nsignature: %s\nfinal: %d\nround: %d' \
    $((frame_x + anchor_x)) $((frame_y + anchor_y)) "$signature" "$final" "$round")
  actual=$("$inspect" "$bmp" --annotate "$work/$name.annotated.bmp")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL $name"
    diff <(echo "$expected") <(echo "$actual") || true
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

for place in "1024 768 192 140" "760 720 60 150" "900 952 100 20" "1300 1000 0 0"; do
  for screen in start board popup-3 corner-14 roundend-0 roundend-125 gameover-7 gameover-9041; do
    # shellcheck disable=SC2086
    check "$screen" $place
  done
done
check roundend-12345678 1024 768 192 140
check gameover-40 1100 700 116 20

[ "$failures" -eq 0 ]
