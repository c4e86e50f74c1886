#!/usr/bin/env bash
# The main window's menus and Collapse under Wine: the menu bar and the tray menu hold exactly
# their items and command ids; the Rooms open the game's room pages; Collapse hides the preview
# and shortens the window by 232 pixels, Expand brings back the same height and button places.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
trap 'browser_remove; e2e_cleanup' EXIT
app_test_setup
art=$build/art

app_install "$out/app"
browser_install
app_start "$out/app"
xdotool mousemove 1200 1000  # away from the buttons: no hover faces

# The menus, as built into the program.
d find-title "$APP_CAPTION" \; menu-resource @ 129 \; menu-resource @ 137 | tail -n +2 >"$out/menus.txt" ||
  e2e_fail "$out" "the menus could not be read"
cat >"$out/menus_expected.txt" <<'MENUS'
popup - Options
  item 32771 - Program options
  separator
  item 32772 - Request a feature
popup - Rooms
  item 32778 - Topics
  item 32779 - Teens
  item 32782 - 20s
  item 32783 - 30s
  item 32784 - 40s
  item 32785 - 50+
popup - Help
  item 32774 - About Zephyrin
  separator
  item 32775 - Website
  item 32781 - Instructions
  separator
  item 32777 - &Submit a bug report
popup - Tray
  item 32789 - Restore
  separator
  item 32791 - Options
  separator
  item 57665 - Exit
MENUS
diff -u "$out/menus_expected.txt" "$out/menus.txt" >&2 || e2e_fail "$out" "the menus differ from the table"

# Rooms: each opens its page of the game's site in the browser ("50+" is the room "50").
game_site=$(e2e_game_site "$build")
[ -n "$game_site" ] || e2e_fail "$out" "no ZEPHYRIN_GAME_SITE in $build/CMakeCache.txt"
[ "$game_site" != "$(e2e_web_site "$build")" ] || e2e_fail "$out" "the test needs a game site other than our own"
room_page="$game_site/games/balloonbounce?tab="
count=0
for room in "32778 topics" "32779 teens" "32782 20s" "32783 30s" "32784 40s" "32785 50"; do
  read -r id tab <<<"$room"
  d find-title "$APP_CAPTION" \; command @ "$id" >/dev/null || e2e_fail "$out" "room command $id failed"
  opened=$(browser_next "$count") || e2e_fail "$out" "room command $id opened nothing"
  e2e_expect "room $id" "$opened" "$room_page$tab" "$out"
  count=$((count + 1))
done

# Where things are: outer rectangle, the four buttons, Show Hint and the preview.
look() {
  d find-title "$APP_CAPTION" \; rect @ \; item-rect @ 1003 \; item-rect @ 1004 \; item-rect @ 1005 \
    \; item-rect @ 1006 \; item-state @ 1004 \; item-state @ 1009 \; item-text @ 1006 | tail -n +2
}
height() { d find-title "$APP_CAPTION" \; rect @ | awk 'NR == 2 { print $4 - $2 }'; }
height_is() { [ "$(height)" -eq "$1" ]; }
shifted() {  # the rectangles of lines 2 to 5 of a look moved down by $2
  sed -n 2,5p <<<"$1" | awk -v dy="$2" '{ print $1, $2 + dy, $3, $4 + dy }'
}
face_at() {  # WHAT FILE X Y FACE: the button face at client (X, Y)
  read -r left top _ _ <<<"$(d find-title "$APP_CAPTION" \; rect @ | tail -1)"
  read -r cleft ctop _ _ <<<"$(d find-title "$APP_CAPTION" \; client-rect @ | tail -1)"
  convert "$2" -crop "105x30+$((cleft - left + $3))+$((ctop - top + $4))" +repage "$out/face.bmp"
  e2e_expect "$1" "$(compare -metric AE "$out/face.bmp" "$art/$5.bmp" null: 2>&1 || true)" 0 "$out"
}

expanded=$(look)
mapfile -t before <<<"$expanded"
h0=$(height)
e2e_expect "Show Hint at start" "${before[5]}" "enabled=1 visible=1 checked=0" "$out"

d find-title "$APP_CAPTION" \; click @ 1006 >/dev/null
e2e_wait_for 20 height_is $((h0 - 232)) || e2e_fail "$out" "Collapse did not take 232 pixels off the window"
sleep 0.5
collapsed=$(look)
mapfile -t after <<<"$collapsed"
e2e_expect "collapsed window keeps its corner and width" "$(awk '{ print $1, $2, $3 }' <<<"${after[0]}")" \
  "$(awk '{ print $1, $2, $3 }' <<<"${before[0]}")" "$out"
e2e_expect "buttons moved up 232" "$(sed -n 2,5p <<<"$collapsed")" "$(shifted "$expanded" -232)" "$out"
e2e_expect "Show Hint while collapsed" "${after[5]}" "enabled=0 visible=1 checked=0" "$out"
e2e_expect "preview while collapsed" "${after[6]}" "enabled=1 visible=0 checked=0" "$out"
e2e_expect "Collapse caption" "${after[7]}" "Expand" "$out"
d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/collapsed.bmp")" >/dev/null
convert "$out/collapsed.bmp" "$out/collapsed.png"
face_at "disabled Show Hint face" "$out/collapsed.bmp" 7 4 163
face_at "EXPAND face" "$out/collapsed.bmp" 115 36 141

d find-title "$APP_CAPTION" \; click @ 1006 >/dev/null
e2e_wait_for 20 height_is "$h0" || e2e_fail "$out" "Expand did not restore the height"
sleep 0.5
e2e_expect "after Collapse and Expand" "$(look)" "$expanded" "$out"
d find-title "$APP_CAPTION" \; capture-window @ "$(winpath "$out/expanded.bmp")" >/dev/null
face_at "COLLAPSE face" "$out/expanded.bmp" 115 268 138
face_at "Show Hint face" "$out/expanded.bmp" 7 236 147

app_close
e2e_log "menus test passed; screenshots in $out"
