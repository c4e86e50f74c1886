#!/usr/bin/env bash
# inspect reads what the reference game means to show: for screens rendered by refgame-render at
# several window sizes and frame places, it prints the game's anchor, the signature the game's log
# gives for the screen, and the number of the end screen showing (0 for the other field). Its aim
# line is checked on the board and on the end screens: on the empty board the shot goes to the
# lowest, rightmost sample of the sky band with the full hold; among objects to a sample of that
# band with a hold of at most the full one; the end screens show no sky to aim at.
#
# The displaced "Play Again" screen is left out: a reader that meets it cold, without a lock from
# the screens before, takes that button for the anchor (the primary marker wins its search piece);
# the scenario tests read it while tracking, as in play.
#
# The alternative art set is read with its own pictures (inspect --art alt), and the program's
# own pictures find nothing in it; inspect --learn learns them from its screenshots, saying which
# from which, and inspect --pictures reads its screens with what was learned as with its own.
#
# Usage: inspect_refgame_test.sh REFGAME_RENDER INSPECT WORKDIR
set -euo pipefail
render=$1
inspect=$2
work=$3
mkdir -p "$work"

# The anchor's place in the game's frame, and the board's top-left corner relative to the anchor.
anchor_x=434
anchor_y=456
board_dx=-394
board_dy=-308

# check_aim SCREEN FRAME_X FRAME_Y "X Y HOLD": whether the aim line is what the screen calls for.
check_aim() {
  local screen=$1 frame_x=$2 frame_y=$3
  local x y hold
  read -r x y hold <<<"$4"
  local bx=$((x - frame_x - anchor_x - board_dx)) by=$((y - frame_y - anchor_y - board_dy))
  case "$screen" in
    board-empty) [ "$bx $by $hold" = "546 252 1500" ] ;;
    board) [ "$bx" -ge 0 ] && [ "$bx" -le 559 ] && [ $((bx % 14)) -eq 0 ] &&
      [ "$by" -ge 168 ] && [ "$by" -le 252 ] && [ $((by % 14)) -eq 0 ] &&
      [ "$hold" -gt 0 ] && [ "$hold" -le 1500 ] ;;
    roundend-* | gameover-*) [ "$x $y $hold" = "-1 -1 0" ] ;;
    *) true ;;
  esac
}

failures=0
# check SCREEN WIDTH HEIGHT FRAME_X FRAME_Y [ART [PICTURES]]: the screen rendered in ART, read with
# ART's pictures or, given PICTURES, with the pictures learned into that folder.
check() {
  local screen=$1 width=$2 height=$3 frame_x=$4 frame_y=$5 art=${6:-builtin} pictures=${7:-}
  local name="$screen-${width}x$height-$frame_x-$frame_y-$art"
  local bmp="$work/$name.bmp" log="$work/$name.log"
  local read_with=(--art "$art")
  if [ -n "$pictures" ]; then
    read_with=(--pictures "$pictures")
    name="$name-read-with-$(basename "$pictures")"
  fi
  "$render" --start "$screen" --width "$width" --height "$height" --frame-x "$frame_x" --frame-y "$frame_y" \
    --art "$art" --out "$bmp" --log "$log"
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
  local output actual aim
  output=$("$inspect" "$bmp" --annotate "$work/$name.annotated.bmp" "${read_with[@]}" || true)
  actual=$(grep -v '^aim: ' <<<"$output")
  aim=$(grep '^aim: ' <<<"$output" | sed 's/^aim: //')
  if [ "$actual" != "$expected" ]; then
    echo "FAIL $name"
    diff <(echo "$expected") <(echo "$actual") || true
    failures=$((failures + 1))
  elif ! check_aim "$screen" "$frame_x" "$frame_y" "$aim"; then
    echo "FAIL $name: aim: $aim"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

for place in "1024 768 192 140" "760 720 60 150" "900 952 100 20" "1300 1000 0 0"; do
  for screen in start board board-empty popup-3 corner-14 roundend-0 roundend-125 gameover-7 gameover-9041; do
    # shellcheck disable=SC2086
    check "$screen" $place
  done
done
check roundend-12345678 1024 768 192 140
check gameover-40 1100 700 116 20
for screen in start board board-empty popup-3 corner-14 roundend-0 roundend-125 gameover-9041; do
  check "$screen" 900 952 100 20 alt
done

# The program's own pictures do not fit the alternative art.
for screen in start board roundend-0 gameover-9041; do
  bmp="$work/$screen-900x952-100-20-alt.bmp"
  if "$inspect" "$bmp" >/dev/null; then
    echo "FAIL $screen in alt art located with the program's own pictures"
    failures=$((failures + 1))
  else
    echo "ok   $screen in alt art not located with the program's own pictures"
  fi
done

# Learned from screenshots of the alternative art: the pictures each screen gives, in a folder as
# the program keeps them, and the empty board once enough different boards were shown.
learnt="$work/learnt"
rm -rf "$learnt"
shots=()
for screen in start board roundend-125 gameover-9041 gameover-displaced-40; do
  shots+=("$work/$screen-900x952-100-20-alt.bmp")
  [ -f "${shots[-1]}" ] || "$render" --start "$screen" --width 900 --height 952 --frame-x 100 --frame-y 20 --art alt \
    --out "${shots[-1]}"
done
for seed in 11 12 13 14 15 16 17; do
  shots+=("$work/board-$seed-alt.bmp")
  "$render" --start board --seed "$seed" --width 900 --height 952 --frame-x 100 --frame-y 20 --art alt --out "${shots[-1]}"
done
if ! "$inspect" --learn "$learnt" "${shots[@]}" >"$work/learnt.txt"; then
  echo "FAIL inspect --learn learned nothing"
  failures=$((failures + 1))
fi
cat "$work/learnt.txt"
for id in 998 997 157 166 167 169; do
  if [ -f "$learnt/$id.bmp" ] && [ "$(head -c 2 "$learnt/$id.bmp")" = BM ]; then
    echo "ok   learnt $id"
  else
    echo "FAIL learnt $id"
    failures=$((failures + 1))
  fi
done

# Read with what was learned, the screens read as with the game's own pictures.
for screen in start board roundend-125 gameover-9041; do
  check "$screen" 900 952 100 20 alt "$learnt"
done

# A start screen that shows its button and no other picture the probes know (a game seed without
# decorations), met fresh in the alternative art: its button alone fixes the anchor, its edge is
# learned, and read with that picture the screen shows the button, at other window sizes and
# places too.
lone_seed=
for seed in $(seq 1 200); do
  "$render" --start start --seed "$seed" --out "$work/seed.bmp" --log "$work/seed.log"
  if [ "$(grep '"event":"screen"' "$work/seed.log" | sed 's/.*"signature":"\([X.]*\)".*/\1/')" = X..........X............. ]; then
    lone_seed=$seed
    break
  fi
done
if [ -z "$lone_seed" ]; then
  echo "FAIL no start screen without decorations among seeds 1 to 200"
  failures=$((failures + 1))
fi
for place in "1024 768 192 140" "760 720 60 150" "1300 1000 400 300"; do
  [ -n "$lone_seed" ] || break
  read -r width height frame_x frame_y <<<"$place"
  name="lone-start-${width}x$height-$frame_x-$frame_y"
  bmp="$work/$name.bmp"
  fresh="$work/$name-learnt"
  rm -rf "$fresh"
  "$render" --start start --seed "$lone_seed" --art alt --width "$width" --height "$height" --frame-x "$frame_x" \
    --frame-y "$frame_y" --out "$bmp"
  expected=$(printf '%s: anchor %d %d\nlearned 998 from %s' "$bmp" $((frame_x + anchor_x)) $((frame_y + anchor_y)) "$bmp")
  learnt_lines=$("$inspect" --learn "$fresh" "$bmp" || true)
  read_lines=$("$inspect" --pictures "$fresh" "$bmp" | grep -v '^aim: ' || true)
  expected_read=$(printf 'anchor: %d %d\nsignature: X..........X.............\nfinal: 0\nround: 0' \
    $((frame_x + anchor_x)) $((frame_y + anchor_y)))
  if [ "$learnt_lines" != "$expected" ]; then
    echo "FAIL $name learned"
    diff <(echo "$expected") <(echo "$learnt_lines") || true
    failures=$((failures + 1))
  elif [ "$read_lines" != "$expected_read" ]; then
    echo "FAIL $name read with what was learned"
    diff <(echo "$expected_read") <(echo "$read_lines") || true
    failures=$((failures + 1))
  else
    echo "ok   $name: learned 998, read with it"
  fi
done

[ "$failures" -eq 0 ]
