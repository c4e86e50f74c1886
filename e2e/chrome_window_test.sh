#!/usr/bin/env bash
# The skinned main window under Wine at the display scales users run (96, 120, 144 and 192 dots per
# inch): at each, a client area of the skin's size at that scale, painted pixel for pixel with the
# skin and the button faces drawn at that scale, expanded and collapsed; the status fields read at
# their scaled places; the ticker's red strip over the bar only while a news item runs; a button
# lights while the pointer is over it (at 96); Options, About and the support library's instructions
# and bug report open with every control inside them.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3 tools=$4
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
rm -rf "$out"
trap e2e_cleanup EXIT
app_test_setup

# A 96-dpi length at the current scale, rounded half up as the platform's MulDiv rounds.
s() { echo $((($1 * dpi + 48) / 96)); }
# Number of differing pixels between two pictures of the same size.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The client area out of a window capture.
client_of() { convert "$1" -crop "${cw}x${ch}+${client_x}+${client_y}" +repage "$2"; }
# Blacks out the rectangles "x0,y0 x1,y1" (inclusive) of a picture in place: what the art does not draw.
mask() {
  local file=$1
  shift
  local draw=()
  for r in "$@"; do draw+=(-draw "rectangle $r"); done
  convert "$file" -fill black "${draw[@]}" "$file"
}
# The status fields of a client area W x H at this scale, as inclusive rectangles (from the layout
# of the fields: offsets from the bottom and right edges).
field_rects() {
  local w=$1 h=$2
  echo "$(s 9),$((h - $(s 19))) $((w - $(s 75) - 1)),$((h - $(s 2) - 1))"
  echo "$((w - $(s 59))),$((h - $(s 19))) $((w - 1)),$((h - $(s 4) - 1))"
  echo "$((w - $(s 218))),$((h - $(s 138))) $((w - $(s 116) - 1)),$((h - $(s 125) - 1))"
  echo "$((w - $(s 115))),$((h - $(s 138))) $((w - $(s 5) - 1)),$((h - $(s 125) - 1))"
  echo "$((w - $(s 218))),$((h - $(s 117))) $((w - $(s 5) - 1)),$((h - $(s 102) - 1))"
}
# The expected client area: the skin from row TOP, with the faces "ID X Y" (96-dpi slot) laid over
# at their scaled places less TOP.
expected_client() {
  local art=$1 top=$2 file=$3
  shift 3
  local args=("$art/156.bmp" -crop "${cw}x${ch}+0+${top}" +repage)
  for face in "$@"; do
    read -r id x y <<<"$face"
    args+=("$art/$id.bmp" -geometry "+$(s "$x")+$(($(s "$y") - top))" -composite)
  done
  convert "${args[@]}" "$file"
}
# Compares a capture's client area with the expected one, the status fields blacked out in both.
expect_art() {
  local what=$1 shot=$2 expected=$3
  local shown=${shot%.bmp}_client.bmp
  client_of "$shot" "$shown"
  local fields
  mapfile -t fields < <(field_rects "$cw" "$ch")
  mask "$shown" "${fields[@]}"
  mask "$expected" "${fields[@]}"
  e2e_expect "$what at $dpi dpi: pixels unlike the art" "$(differing "$shown" "$expected")" 0 "$out"
}
# Window and client rectangles of the main window into left top right bottom / cleft ctop cright cbottom.
measure() {
  d find-title "$APP_CAPTION" \; rect @ \; client-rect @ >"$dir/look.txt" || e2e_fail "$out" "cannot measure the window"
  mapfile -t look <"$dir/look.txt"
  read -r left top right bottom <<<"${look[1]}"
  read -r cleft ctop cright cbottom <<<"${look[2]}"
  cw=$((cright - cleft)) ch=$((cbottom - ctop)) client_x=$((cleft - left)) client_y=$((ctop - top))
}
capture() { d find-title "$APP_CAPTION" \; wait-stable @ 30 \; capture-window @ "$(winpath "$dir/$1.bmp")" >/dev/null &&
  convert "$dir/$1.bmp" "$dir/$1.png"; }
# Show Hint's place on the window (at 96 dpi) shows the face ID exactly.
show_hint_shows() {
  capture pointed && client_of "$dir/pointed.bmp" "$dir/pointed_client.bmp" &&
    convert "$dir/pointed_client.bmp" -crop 105x30+7+236 +repage "$dir/show_hint.bmp" &&
    [ "$(differing "$dir/show_hint.bmp" "$dir/art/$1.bmp")" = 0 ]
}
# The ticker's strip, on the screen: red with white text while the news runs, gone after.
ticker_rect() { echo "$((cleft + cw - $(s 75))) $((ctop + ch - $(s 17))) $(s 71) $(s 14)"; }
ticker_shows() {
  e2e_screenshot "$dir/ticker.png"
  ticker_at_least "$(ticker_colour_share "$dir/ticker.png" "$(ticker_rect)" "#FF0000")" 0.5 &&
    ticker_at_least "$(ticker_colour_share "$dir/ticker.png" "$(ticker_rect)" "#FFFFFF")" 0.005
}
ticker_gone() {
  e2e_screenshot "$dir/after_ticker.png"
  ! ticker_at_least "$(ticker_colour_share "$dir/after_ticker.png" "$(ticker_rect)" "#FF0000")" 0.01
}
# A window opened by a menu command, found with the driver's wait-title or wait-class: all its
# controls inside it; captured; closed with its button CLOSE_ID.
check_window() {
  local name=$1 command=$2 wait=$3 which=$4 close_id=$5
  d find-title "$APP_CAPTION" \; command @ "$command" \; "$wait" "$which" 20 \; wait-stable @ 10 \
    \; capture-window @ "$(winpath "$dir/$name.bmp")" \; controls-inside @ >"$dir/$name.txt" 2>&1 ||
    e2e_fail "$out" "$name at $dpi dpi: $(cat "$dir/$name.txt")"
  convert "$dir/$name.bmp" "$dir/$name.png"
  d "$wait" "$which" 5 \; click @ "$close_id" \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "$name did not close"
}

# One news item that shows for eight seconds from the start.
ticker_write_feed "$out/feed" 8 ZOVE "News at every display scale, scrolling right to left"
ticker_serve "$out/feed" "$out/server.log"
app_install "$out/app"
xdotool mousemove 1270 1010

normal_faces=("147 7 236" "150 115 236" "144 7 268" "138 115 268")
# Collapsed, Show Hint is off (no preview to show the hint on) and Collapse reads EXPAND.
collapsed_faces=("163 7 236" "150 115 236" "144 7 268" "141 115 268")
for dpi in 96 120 144 192; do
  dir=$out/$dpi
  mkdir -p "$dir"
  "$tools/artgen" --out "$dir/art" --dpi "$dpi" >/dev/null || e2e_fail "$out" "artgen --dpi $dpi failed"
  e2e_system_dpi "$dpi"
  e2e_wine_start "$out/zephyrin.log" "$out/app/Zephyrin.exe" >/dev/null
  d wait-title "$APP_CAPTION" 60 \; place @ 40 40 >/dev/null || e2e_fail "$out" "no main window at $dpi dpi"
  measure
  e2e_expect "client area at $dpi dpi" "${cw}x${ch}" "$(s 227)x$(s 328)" "$out"

  e2e_wait_for 30 ticker_shows || e2e_fail "$out" "no news at $(ticker_rect) at $dpi dpi"
  check_window options 32771 wait-title "Program options" 2
  check_window about 32774 wait-title "About Zephyrin" 1
  check_window help 32781 wait-class libHelpDlg 2
  check_window bug_report 32777 wait-class libBRDlg 2
  e2e_wait_for 30 ticker_gone || e2e_fail "$out" "the news stayed at $(ticker_rect) at $dpi dpi"

  capture expanded
  expected_client "$dir/art" 0 "$dir/expected_expanded.bmp" "${normal_faces[@]}"
  expect_art "expanded window" "$dir/expanded.bmp" "$dir/expected_expanded.bmp"
  d find-title "$APP_CAPTION" \; status-is @ games "Games: 0" 10 \; status-is @ best "Best: 0" 10 \
    \; status-is @ tokens "Tokens: 0" 10 \; status-is @ message "Game Not Found" 10 >"$dir/status.txt" 2>&1 ||
    e2e_fail "$out" "status fields at $dpi dpi: $(tail -1 "$dir/status.txt")"

  # Hover: the pointer over Show Hint lights it; leaving it restores the normal face.
  if [ "$dpi" = 96 ]; then
    xdotool mousemove $((cleft + 60)) $((ctop + 251))
    e2e_wait_for 10 show_hint_shows 148 || e2e_fail "$out" "Show Hint not lit under the pointer"
    xdotool mousemove $((cleft + 110)) $((ctop + 100))
    e2e_wait_for 10 show_hint_shows 147 || e2e_fail "$out" "Show Hint not back to normal after the pointer left"
    xdotool mousemove 1270 1010
  fi

  d find-title "$APP_CAPTION" \; click @ 1006 >/dev/null
  e2e_wait_for 20 eval 'measure; [ "$ch" = $(($(s 328) - $(s 232))) ]' ||
    e2e_fail "$out" "collapsed client height at $dpi dpi: $ch"
  capture collapsed
  expected_client "$dir/art" "$(s 232)" "$dir/expected_collapsed.bmp" "${collapsed_faces[@]}"
  expect_art "collapsed window" "$dir/collapsed.bmp" "$dir/expected_collapsed.bmp"
  d find-title "$APP_CAPTION" \; status-is @ message "Game Not Found" 10 >/dev/null ||
    e2e_fail "$out" "no message on the collapsed window at $dpi dpi"
  app_close
  e2e_log "$dpi dpi: ${cw}x$(s 328) client matches the art; screenshots in $dir"
done
e2e_log "chrome test passed at 96, 120, 144 and 192 dpi; screenshots in $out/<dpi>"
