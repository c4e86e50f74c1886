#!/usr/bin/env bash
# zdriver.exe looks at Zephyrin.exe the way the later end-to-end tests will: finds its main
# window, reads its rectangles and state, captures it, minimises, restores and closes it.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png
trap e2e_cleanup EXIT
e2e_start_display
e2e_wine_prefix "$prefix"

caption=$(e2e_app_caption "$build")
e2e_wine_start "$out/zephyrin.log" "$build/Zephyrin.exe" >/dev/null

# One driver start for the whole look.
e2e_driver "$build" wait-title "$caption" 60 \; wait-stable @ 30 \; rect @ \; client-rect @ \; state @ \; title @ \
  \; capture-window @ 'Z:'"$out/window.bmp" \; process @ \; capture-screen 'Z:'"$out/screen.bmp" \
  >"$out/look.txt" || e2e_fail "$out" "driver run failed"
cat "$out/look.txt" >&2
mapfile -t look <"$out/look.txt"
read -r left top right bottom <<<"${look[1]}"
read -r cleft ctop cright cbottom <<<"${look[2]}"
e2e_expect "client area 227x328" "$((cright - cleft))x$((cbottom - ctop))" "227x328" "$out"
e2e_expect "client inside the frame" \
  "$((cleft >= left && ctop > top && cright <= right && cbottom <= bottom))" 1 "$out"
e2e_expect "state" "${look[3]}" "visible=1 minimized=0 foreground=1 enabled=1 topmost=1" "$out"
e2e_expect "title" "${look[4]}" "$caption" "$out"
e2e_expect "capture size" "${look[5]}" "$((right - left)) $((bottom - top))" "$out"
e2e_expect "BMP on disk" "$(identify -format '%w %h %m' "$out/window.bmp")" "$((right - left)) $((bottom - top)) BMP3" "$out"
e2e_expect "screen capture" "${look[7]}" "$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')" "$out"
[[ "${look[6]}" =~ ^pid=[0-9]+\ gdi=[0-9]+\ user=[0-9]+\ private_bytes=[1-9][0-9]*$ ]] ||
  e2e_fail "$out" "process line: ${look[6]}"
# The client area is painted with the button face colour, which the capture must show inside it.
face=$(convert "$out/window.bmp" -format '%[hex:p{'"$((cleft - left + 20))"','"$((ctop - top + 20))"'}]' info:)
e2e_expect "client colour" "${face:0:6}" "$(e2e_driver "$build" pixel $((cleft + 20)) $((ctop + 20)))" "$out"
convert "$out/window.bmp" "$out/window.png"

# status-is reads the games field as "Games: 0" and refuses any other text; collapsed, the window
# shows no statistics, and the field is refused whatever the text.
e2e_driver "$build" find-title "$caption" \; status-is @ games "Games: 0" 10 >/dev/null ||
  e2e_fail "$out" "status-is does not read \"Games: 0\""
if e2e_driver "$build" find-title "$caption" \; status-is @ games "Games: 1" 0 >"$out/wrong.txt" 2>&1; then
  e2e_fail "$out" "status-is took \"Games: 1\" for \"Games: 0\""
fi
e2e_driver "$build" find-title "$caption" \; click @ 1006 \; wait-stable @ 10 >/dev/null || e2e_fail "$out" "Collapse failed"
if e2e_driver "$build" find-title "$caption" \; status-is @ games "Games: 0" 0 >"$out/collapsed.txt" 2>&1; then
  e2e_fail "$out" "status-is read a field the collapsed window does not show"
fi
grep -q "not on the window" "$out/collapsed.txt" || e2e_fail "$out" "collapsed: $(cat "$out/collapsed.txt")"
e2e_driver "$build" find-title "$caption" \; click @ 1006 \; wait-stable @ 10 >/dev/null || e2e_fail "$out" "Expand failed"

e2e_driver "$build" find-title "$caption" \; syscommand @ minimize \; sleep 500 \; state @ \
  \; syscommand @ restore \; sleep 500 \; state @ >"$out/minimise.txt" || e2e_fail "$out" "minimise run failed"
mapfile -t states <"$out/minimise.txt"
e2e_expect "minimised" "${states[1]%% foreground*}" "visible=1 minimized=1" "$out"
e2e_expect "restored" "${states[2]%% foreground*}" "visible=1 minimized=0" "$out"

e2e_driver "$build" find-title "$caption" \; syscommand @ close \; wait-gone @ 20 >/dev/null ||
  e2e_fail "$out" "Zephyrin did not close"
if e2e_driver "$build" find-title "$caption" >/dev/null 2>&1; then e2e_fail "$out" "window still listed"; fi

# The press recorder sees every press on the desktop and tells the user's (real X input) from one
# made with SendInput, with where it landed: on the named window's client area, or elsewhere.
presses=$out/presses.txt
rm -f "$presses" "$out/presses.stop"
e2e_wine_start "$out/recorder.out" "$build/zdriver.exe" record-presses "Z:$presses" "Z:$out/presses.stop" \
  "Pressed - Editor" >/dev/null
e2e_wine_start "$out/held.out" "$build/zdriver.exe" hold-window PressTarget "Pressed - Editor" 100 100 400 300 >/dev/null
e2e_driver "$build" wait-title "Pressed - Editor" 60 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "no window to press on"
e2e_wait_for 60 grep -q '^# recording' "$presses" || e2e_fail "$out" "the recorder did not start"
xdotool mousemove 200 200 click 1
e2e_driver "$build" press-at 300 250 \; press-at 700 600 >/dev/null || e2e_fail "$out" "press-at failed"
pressed() { [ "$(grep -c -v '^#' "$presses")" -ge 6 ]; }
e2e_wait_for 30 pressed || e2e_fail "$out" "the recorder saw $(grep -c -v '^#' "$presses") of 6 presses and releases"
: >"$out/presses.stop"
e2e_wait_for 30 grep -q '^# stopped' "$presses" || e2e_fail "$out" "the recorder did not stop"
cat "$presses" >&2
e2e_expect "presses recorded" "$(grep -v '^#' "$presses" | awk '{ print $2, $3, $4, $5, $6, $9 }' | tr '\n' ,)" \
  "down left 200 200 user on-window,up left 200 200 user on-window,down left 300 250 injected on-window,\
up left 300 250 injected on-window,down left 700 600 injected elsewhere,up left 700 600 injected elsewhere," "$out"
e2e_log "driver test passed; capture in $out/window.png"
