#!/usr/bin/env bash
# The notification area under Wine, as a user works it: with "MinimizeToTray:" set, minimising
# shows the window minimised for a moment, then hides it and shows the tray icon; a single click
# on the icon does nothing; a double-click restores the window and removes the icon; the icon's
# menu restores the window, opens the options and ends the program. A collapsed window comes
# back collapsed. Without the setting, minimising leaves the window minimised and adds no icon.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
trap e2e_cleanup EXIT
app_test_setup

TRAY="Wine System Tray"  # Wine's own notification area when the desktop has none

state() { d find-title "$APP_CAPTION" \; state @ | tail -1; }
state_is() { [ "$(state)" = "$1" ]; }
tray_shown() { d list | grep -q "^0x[0-9a-f]* visible \"[^\"]*\" \"$TRAY\"\$"; }
tray_hidden() { ! tray_shown; }
menu_open() { d find-class "#32768" >/dev/null 2>&1; }
height() { d find-title "$APP_CAPTION" \; rect @ | awk 'NR == 2 { print $4 - $2 }'; }
height_is() { [ "$(height)" -eq "$1" ]; }

hidden="visible=0 minimized=1 foreground=0 enabled=1 topmost=0"
restored="visible=1 minimized=0"

minimise_to_tray() {
  d find-title "$APP_CAPTION" \; syscommand @ minimize >/dev/null
  e2e_wait_for 20 state_is "$hidden" || e2e_fail "$out" "$1: the window did not go to the tray ($(state))"
  e2e_wait_for 20 tray_shown || e2e_fail "$out" "$1: no tray icon"
}
expect_restored() {
  e2e_wait_for 20 state_is_restored || e2e_fail "$out" "$1: the window did not come back ($(state))"
  e2e_wait_for 20 tray_hidden || e2e_fail "$out" "$1: the tray icon stayed"
}
state_is_restored() { [[ "$(state)" == "$restored"* ]]; }
# The icon's centre on the screen.
icon_point() {
  read -r left top _ _ <<<"$(d find-title "$TRAY" \; client-rect @ | tail -1)"
  echo "$((left + 10)) $((top + 10))"
}
# Right-clicks the icon and picks an entry of its menu: top, middle or bottom.
tray_menu() {
  read -r x y <<<"$(icon_point)"
  xdotool mousemove "$x" "$y" click 3
  e2e_wait_for 20 menu_open || e2e_fail "$out" "right click: no tray menu"
  d find-class "#32768" \; capture-window @ "$(winpath "$out/tray_menu.bmp")" >/dev/null || true
  read -r mleft mtop mright mbottom <<<"$(d find-class "#32768" \; rect @ | tail -1)"
  local pick
  case $1 in
    top) pick=$((mtop + 8)) ;;
    middle) pick=$(((mtop + mbottom) / 2)) ;;
    bottom) pick=$((mbottom - 8)) ;;
  esac
  xdotool mousemove $(((mleft + mright) / 2)) "$pick" click 1
}

# Without the setting: minimised, still there, no icon.
app_install "$out/plain"
app_start "$out/plain"
d find-title "$APP_CAPTION" \; syscommand @ minimize \; sleep 1000 >/dev/null
e2e_expect "minimised without the tray" "$(state | cut -d' ' -f1-2)" "visible=1 minimized=1" "$out"
tray_hidden || e2e_fail "$out" "a tray icon without MinimizeToTray"
app_close

# With the setting (and not topmost, so the states read the same throughout).
app_install "$out/app"
printf '[GENERAL]\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n' >"$out/app/Orvantic.ini"
app_start "$out/app"
h0=$(height)

minimise_to_tray "double-click"
xdotool mousemove $(icon_point) click 1
sleep 1
e2e_expect "single click" "$(state)" "$hidden" "$out"
xdotool mousemove $(icon_point) click --repeat 2 --delay 100 1
expect_restored "double-click"
e2e_expect "foreground after the double-click" "$(state | cut -d' ' -f3)" "foreground=1" "$out"

minimise_to_tray "menu Restore"
tray_menu top
expect_restored "menu Restore"

# Collapsed, to the tray and back.
d find-title "$APP_CAPTION" \; click @ 1006 >/dev/null
e2e_wait_for 20 height_is $((h0 - 232)) || e2e_fail "$out" "Collapse did not shorten the window"
minimise_to_tray "collapsed"
xdotool mousemove $(icon_point) click --repeat 2 --delay 100 1
expect_restored "collapsed"
e2e_expect "height after the tray" "$(height)" "$((h0 - 232))" "$out"

minimise_to_tray "menu Options"
tray_menu middle
d wait-title "Program options" 20 \; click @ 2 \; wait-gone @ 20 >/dev/null ||
  e2e_fail "$out" "the tray menu's Options did not open the options dialog"
e2e_expect "still in the tray after Options" "$(state | cut -d' ' -f1-2)" "visible=0 minimized=1" "$out"
tray_shown || e2e_fail "$out" "the tray icon went with the options dialog"

main=$(d find-title "$APP_CAPTION" | tail -1)
tray_menu bottom
d wait-gone "$main" 20 >/dev/null || e2e_fail "$out" "the tray menu's Exit did not end the program"
e2e_wait_for 20 tray_hidden || e2e_fail "$out" "the tray icon outlived the program"
convert "$out/tray_menu.bmp" "$out/tray_menu.png" 2>/dev/null || true
e2e_log "tray test passed"
