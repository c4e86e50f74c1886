#!/usr/bin/env bash
# refgame.exe under Wine: its window holds exactly the picture refgame-render draws for the same
# options; a click on PLAY starts a round, a press-and-hold on the sky is a shot with its hold
# time, Ctrl+0 reaches the game, and every one of them is in the ground-truth log. On a display at
# 150 % it draws its page zoomed to 150 %, as refgame-render draws it with --page-zoom 150, and
# a click where the window shows PLAY reaches it.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3 tools=$4
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png "$out"/*.log
trap e2e_cleanup EXIT
e2e_start_display 1280 1024
e2e_wine_prefix "$prefix"

title="Balloon Sky - Zove Games"
options=(--x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120 --seed 5 --start start --pace FAST)
# The anchor (start button's marker point) in window coordinates: frame + (434, 456).
anchor_x=$((180 + 434)) anchor_y=$((120 + 456))

logged() { grep -q -- "$1" "$out/game.log"; }

xdotool mousemove 1270 1010  # the cursor away from the window, so no button shows hovered
e2e_wine_start "$out/refgame.out" "$build/refgame.exe" "${options[@]}" --log 'Z:'"$out/game.log" >/dev/null
e2e_driver "$build" wait-title "$title" 60 \; wait-stable @ 30 \; rect @ \; class @ \
  \; capture-window @ 'Z:'"$out/start.bmp" >"$out/look.txt" || e2e_fail "$out" "the game's window did not show"
mapfile -t look <"$out/look.txt"
e2e_expect "window rectangle" "${look[1]}" "0 0 1000 720" "$out"
e2e_expect "window class" "${look[2]}" "Chrome_WidgetWin_1" "$out"

# Pixel for pixel what the native renderer draws (it adds the snapshot's extra column and row).
"$tools/refgame-render" "${options[@]}" --out "$out/render.bmp" || e2e_fail "$out" "refgame-render failed"
convert "$out/render.bmp" -crop 1000x720+0+0 +repage "$out/render-window.bmp"
differing=$(compare -metric AE "$out/start.bmp" "$out/render-window.bmp" null: 2>&1 || true)
e2e_expect "pixels differing from refgame-render" "$differing" "0" "$out"
convert "$out/start.bmp" "$out/start.png"

# PLAY, then the round's intro, then a board that takes a shot.
xdotool mousemove $((anchor_x + 60)) $((anchor_y)) click 1
e2e_wait_for 20 logged '"element":"start"' || e2e_fail "$out" "the click on PLAY was not taken"
e2e_wait_for 20 logged '"screen":"board-ready"' || e2e_fail "$out" "no board after the intro"
sky_x=$((180 + 434 + 120)) sky_y=$((120 + 456 - 60))
xdotool mousemove $sky_x $sky_y mousedown 1 sleep 0.6 mouseup 1
e2e_wait_for 20 logged '"event":"shot"' || e2e_fail "$out" "the hold was not a shot"
held=$(grep '"event":"shot"' "$out/game.log" | head -1 | sed 's/.*"held":\([0-9]*\).*/\1/')
[ "$held" -ge 450 ] && [ "$held" -le 2000 ] || e2e_fail "$out" "shot held $held ms for a 600 ms hold"
grep -q "\"event\":\"shot\",\"x\":$sky_x,\"y\":$sky_y," "$out/game.log" || e2e_fail "$out" "shot not at $sky_x,$sky_y"
e2e_wait_for 20 bash -c "grep '\"screen\":\"board' '$out/game.log' | tail -1 | grep -q -e board-ready -e popup" ||
  e2e_fail "$out" "the board did not come back after the shot"
e2e_driver "$build" find-title "$title" \; wait-stable @ 30 \; capture-window @ 'Z:'"$out/board.bmp" >/dev/null ||
  e2e_fail "$out" "capture after the shot failed"
convert "$out/board.bmp" "$out/board.png"
[ "$(compare -metric AE "$out/start.bmp" "$out/board.bmp" null: 2>&1 || true)" != 0 ] ||
  e2e_fail "$out" "the window still shows the start screen"

# The browser zoom chord.
xdotool key ctrl+0
e2e_wait_for 20 logged '"event":"key","vk":48,"down":true' || e2e_fail "$out" "Ctrl+0 did not reach the game"
logged '"event":"key","vk":17,"down":true' || e2e_fail "$out" "Ctrl did not reach the game"

e2e_driver "$build" find-title "$title" \; syscommand @ close \; wait-gone @ 20 >/dev/null ||
  e2e_fail "$out" "the game did not close"

# The display at 150 %: the same window shows two thirds of the page, enlarged.
e2e_system_dpi 144
scaled=(--x 0 --y 0 --width 1000 --height 900 --frame-x 20 --frame-y 80 --seed 5 --start start --pace FAST)
e2e_wine_start "$out/refgame-150.out" "$build/refgame.exe" "${scaled[@]}" --log 'Z:'"$out/game-150.log" >/dev/null
e2e_driver "$build" wait-title "$title" 60 \; wait-stable @ 30 \; rect @ \; capture-window @ 'Z:'"$out/start-150.bmp" \
  >"$out/look-150.txt" || e2e_fail "$out" "the game's window did not show at 150 %"
mapfile -t look <"$out/look-150.txt"
e2e_expect "window rectangle at 150 %" "${look[1]}" "0 0 1000 900" "$out"
e2e_log "at 150 %: $(grep '"event":"page"' "$out/game-150.log")"
grep -q '"event":"page","zoom":150,"dpi":144' "$out/game-150.log" || e2e_fail "$out" "the page is not drawn at 150 %"
"$tools/refgame-render" "${scaled[@]}" --page-zoom 150 --out "$out/render-150.bmp" || e2e_fail "$out" "refgame-render failed"
convert "$out/render-150.bmp" -crop 1000x900+0+0 +repage "$out/render-150-window.bmp"
differing=$(compare -metric AE "$out/start-150.bmp" "$out/render-150-window.bmp" null: 2>&1 || true)
e2e_expect "pixels differing from refgame-render at 150 %" "$differing" "0" "$out"
convert "$out/start-150.bmp" "$out/start-150.png"
# PLAY at page point (frame + anchor + 60 across) is at 1.5 times that in the window.
xdotool mousemove $(((20 + 434 + 60) * 3 / 2)) $(((80 + 456) * 3 / 2)) click 1
e2e_wait_for 20 grep -q '"element":"start"' "$out/game-150.log" || e2e_fail "$out" "the click on PLAY at 150 % was not taken"
e2e_driver "$build" find-title "$title" \; syscommand @ close \; wait-gone @ 20 >/dev/null ||
  e2e_fail "$out" "the game did not close at 150 %"
e2e_log "refgame test passed; pictures and log in $out"
