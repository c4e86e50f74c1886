#!/usr/bin/env bash
# Zephyrin and the game's page in the browser host, the page changed as a user changes it. Zoomed to
# 125 % before Zephyrin starts: with the browser in front, Zephyrin's own Ctrl+0 brings it back to
# 100 % and it locks and plays. Zoomed again while it plays: it loses the game and presses nothing
# until the user's Ctrl+0; then it plays on. Scrolled so that the top of the game is out of view:
# every press lands on the part in view; scrolled back, it plays on. The browser closed in the middle
# of a game: "Game Not Found", and no press afterwards. Every press of the assistant's is checked at
# the desktop against the page's log, where the canvas was and at which zoom at that moment.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
source "$(dirname "$0")/browser_lib.sh"
source "$(dirname "$0")/page_view_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
log=$out/game.log

shots() { game_count "$log" shot; }
more_shots_than() { [ "$(shots)" -gt "$1" ]; }
expect_next_shot() {
  local count
  count=$(shots)
  e2e_wait_for 120 more_shots_than "$count" || e2e_fail "$out" "no shot after the page was $1"
  e2e_log "$1: shot $((count + 1)) held"
}
browser() { d find-title "$BROWSER_TITLE" \; "$@"; }
# The user's keys into the browser, brought to the front first as a user's click would.
browser_keys() { browser foreground @ \; keys "$@" >/dev/null || e2e_fail "$out" "cannot type $* into the browser"; }
searching() { status message "Searching for game area" 0 2>/dev/null || status message "searching for game area" 0 2>/dev/null; }

browser_serve "$log"
page_open "seed=3&pace=human&boards=ordinary&start=start"
e2e_log "the page at $page_x, $page_y of the browser's client area"

# Zoomed to 125 % by the user before Zephyrin starts (two steps of Ctrl+plus: 110 %, 125 %).
browser_keys ctrl+plus ctrl+plus
e2e_wait_for 20 page_at_zoom 125 || e2e_fail "$out" "Ctrl+plus did not zoom the page to 125 % (at $(page_zoom) %)"
e2e_screenshot "$out/zoomed-125.png"
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
# Zephyrin in front: the browser is its game window, not yet reset.
e2e_wait_for 20 searching || e2e_fail "$out" "the zoomed page was not searched"
sleep 4
page_at_zoom 125 || e2e_fail "$out" "the zoom changed while Zephyrin was in front (at $(page_zoom) %)"
# The user brings the browser to the front; Zephyrin resets its zoom and finds the game.
browser foreground @ >/dev/null
e2e_wait_for 20 page_at_zoom 100 || e2e_fail "$out" "Zephyrin did not reset the browser's zoom (at $(page_zoom) %)"
e2e_log "the zoom reset: $(game_events "$log" view | tail -1)"
expect_status message "Monitoring game..." 60
e2e_expect "presses before AutoPlay" "$(press_count injected down)" 0 "$out"

d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
expect_next_shot "reset to 100 %"

# Zoomed while it plays, just after a shot (the balloon's flight): lost, nothing pressed meanwhile.
page_wait_for_flight 120 || e2e_fail "$out" "no shot to zoom after"
browser_keys ctrl+plus
e2e_wait_for 10 page_at_zoom 110 || e2e_fail "$out" "Ctrl+plus did not zoom the page to 110 %"
zoomed=$(press_now)
e2e_wait_for 20 searching || e2e_fail "$out" "the game zoomed to 110 % was not lost"
sleep 6
e2e_screenshot "$out/zoomed-110.png"
browser_keys ctrl+0
e2e_wait_for 10 page_at_zoom 100 || e2e_fail "$out" "Ctrl+0 did not bring the page back to 100 %"
press_none_between "$zoomed" "$(press_now)" "while the page was at 110 %"
expect_next_shot "zoomed to 110 % and back"

# Scrolled by 200 pixels: the game's top (bag, bell, gift and the board's top rows) out of view.
page_wait_for_flight 120 || e2e_fail "$out" "no shot to scroll after"
browser_keys down down down down down
e2e_wait_for 10 page_scrolled_past 200 || e2e_fail "$out" "the page did not scroll (by $(page_scroll_y))"
scrolled_shots=$(shots)
sleep 15
e2e_screenshot "$out/scrolled.png"
e2e_log "scrolled by $(page_scroll_y): $(($(shots) - scrolled_shots)) shots meanwhile"
browser_keys home
e2e_wait_for 10 page_scrolled_to 0 || e2e_fail "$out" "the page did not scroll back"
expect_next_shot "scrolled back"

# Closed in the middle of a game: "Game Not Found", and nothing pressed afterwards.
page_wait_for_flight 120 || e2e_fail "$out" "no shot to close after"
gone=$(press_now)
browser_close
expect_status message "Game Not Found" 30
sleep 5
e2e_screenshot "$out/closed.png"
press_none_between "$gone" "$(press_now)" "after the browser was closed"
press_record_stop
press_check "$log:$page_x:$page_y:page"
e2e_log "$(game_summary "$log")"
e2e_log "browser view test passed; screenshots and the page's log in $out"
