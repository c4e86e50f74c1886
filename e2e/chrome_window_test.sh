#!/usr/bin/env bash
# The skinned main window under Wine: a client area of the skin's size painted with the skin, the
# four button faces and the statistics texts; a button lights while the pointer is over it and
# goes back when it leaves; the About box opens (through its command, 32774) and closes.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png
trap e2e_cleanup EXIT
e2e_start_display
e2e_wine_prefix "$prefix"

caption=$(e2e_app_caption "$build")
art=$build/art  # the pictures the resource script embeds

# Crops the client area's rectangle X Y W H out of a window capture into a new file.
crop() { convert "$1" -crop "$4x$5+$((client_x + $2))+$((client_y + $3))" +repage "$6"; }
# Number of differing pixels between two pictures of the same size.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
expect_same() {  # WHAT ACTUAL_FILE EXPECTED_FILE
  e2e_expect "$1" "$(differing "$2" "$3")" 0 "$out"
}
white_pixels() { convert "$1" -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:; }

e2e_wine_start "$out/zephyrin.log" "$build/Zephyrin.exe" >/dev/null
e2e_driver "$build" wait-title "$caption" 60 \; wait-stable @ 30 \; rect @ \; client-rect @ \
  \; capture-window @ 'Z:'"$out/normal.bmp" >"$out/look.txt" || e2e_fail "$out" "driver run failed"
mapfile -t look <"$out/look.txt"
read -r left top right bottom <<<"${look[1]}"
read -r cleft ctop cright cbottom <<<"${look[2]}"
e2e_expect "client area" "$((cright - cleft))x$((cbottom - ctop))" "227x328" "$out"
client_x=$((cleft - left)) client_y=$((ctop - top))
convert "$out/normal.bmp" "$out/normal.png"

# The skin, one to one: the DISPLAY panel (through the preview), and the button panel's frame.
crop "$out/normal.bmp" 0 0 227 188 "$out/display.bmp"
convert "$art/156.bmp" -crop 227x188+0+0 +repage "$out/skin_display.bmp"
expect_same "DISPLAY panel is the skin" "$out/display.bmp" "$out/skin_display.bmp"

# The four faces at their places.
declare -A faces=([showhint]="7 236 147" [autoplay]="115 236 150" [playhint]="7 268 144" [collapse]="115 268 138")
for name in "${!faces[@]}"; do
  read -r x y id <<<"${faces[$name]}"
  crop "$out/normal.bmp" "$x" "$y" 105 30 "$out/$name.bmp"
  expect_same "$name face" "$out/$name.bmp" "$art/$id.bmp"
done

# The statistics texts, white over the STATS rows.
for rect in "9 190 102 13" "112 190 110 13" "9 211 213 15"; do
  read -r x y w h <<<"$rect"
  crop "$out/normal.bmp" "$x" "$y" "$w" "$h" "$out/field.bmp"
  [ "$(white_pixels "$out/field.bmp")" -gt 20 ] || e2e_fail "$out" "no text in the field at $rect"
done

# Hover: the pointer over Show Hint lights it; leaving it restores the normal face.
xdotool mousemove $((cleft + 60)) $((ctop + 251))
e2e_driver "$build" find-title "$caption" \; sleep 500 \; capture-window @ 'Z:'"$out/hover.bmp" >/dev/null ||
  e2e_fail "$out" "hover capture failed"
crop "$out/hover.bmp" 7 236 105 30 "$out/showhint_hover.bmp"
expect_same "Show Hint lit" "$out/showhint_hover.bmp" "$art/148.bmp"
convert "$out/hover.bmp" "$out/hover.png"
xdotool mousemove $((cleft + 110)) $((ctop + 100))
e2e_driver "$build" find-title "$caption" \; sleep 500 \; capture-window @ 'Z:'"$out/left.bmp" >/dev/null ||
  e2e_fail "$out" "capture after leaving failed"
crop "$out/left.bmp" 7 236 105 30 "$out/showhint_left.bmp"
expect_same "Show Hint back to normal" "$out/showhint_left.bmp" "$art/147.bmp"

# The About box: opens on its command, shows its notices, closes with OK.
e2e_driver "$build" find-title "$caption" \; command @ 32774 \; wait-title "About Zephyrin" 20 \; wait-stable @ 10 \
  \; item-text @ 1000 \; item-text @ 999 \; capture-window @ 'Z:'"$out/about.bmp" >"$out/about.txt" ||
  e2e_fail "$out" "the About box did not open"
mapfile -t about <"$out/about.txt"
[ -n "${about[2]}" ] && [ -n "${about[3]}" ] || e2e_fail "$out" "the About notices are empty"
convert "$out/about.bmp" "$out/about.png"
e2e_driver "$build" find-title "About Zephyrin" \; click @ 1 \; wait-gone @ 20 >/dev/null ||
  e2e_fail "$out" "the About box did not close"

e2e_driver "$build" find-title "$caption" \; syscommand @ close \; wait-gone @ 20 >/dev/null ||
  e2e_fail "$out" "Zephyrin did not close"
e2e_log "chrome test passed; screenshots in $out"
