# The game's page in the browser as its log tells it: the page's zoom and scroll ("view" lines), the
# screen it shows, and where the page lies in the browser's window. Sourced after lib.sh, app_lib.sh,
# game_lib.sh and browser_lib.sh; the script sets log (the page's log).

# The last view line's zoom (percent, rounded) and vertical scroll (CSS pixels).
page_zoom() { game_events "$log" view | tail -1 | sed -nE 's/.*"zoom":(-?[0-9.]+).*/\1/p' | awk '{ printf "%d\n", $1 + 0.5 }'; }
page_scroll_y() { game_events "$log" view | tail -1 | sed -nE 's/.*"scrollY":(-?[0-9.]+).*/\1/p' | awk '{ printf "%d\n", $1 + 0.5 }'; }
page_at_zoom() { [ "$(page_zoom)" = "$1" ]; }
page_scrolled_to() { [ "$(page_scroll_y)" = "$1" ]; }
page_scrolled_past() { [ "$(page_scroll_y)" -ge "$1" ]; }

# The screen the game shows now, and a wait for the next showing of SCREEN after the log's line count N.
page_screen() { game_events "$log" screen | tail -1 | sed -nE 's/.*"screen":"([^"]*)".*/\1/p'; }
page_shows_since() { tail -n "+$(($1 + 1))" "$log" | grep '"event":"screen"' | tail -1 | grep -q "\"screen\":\"$2\""; }
page_log_lines() { wc -l <"$log"; }

# Waits until a shot has just been let go: the balloon flies away (board-flight) for a second and a
# half at the human pace, in which the assistant presses nothing on the board; prints nothing.
page_wait_for_flight() {
  local from
  from=$(page_log_lines)
  e2e_wait_for "$1" page_shows_since "$from" board-flight
}

# The page's place in the browser window's client area: "X Y" of its render window.
page_offset() {
  local client page
  read -r -a client <<<"$(d find-title "$BROWSER_TITLE" \; client-rect @ | tail -1)"
  read -r -a page <<<"$(browser_page_rect)"
  [ "${#page[@]}" = 4 ] || e2e_fail "$out" "the browser has no page window"
  echo "$((page[0] - client[0])) $((page[1] - client[1]))"
}

# The press recorder started, the program installed in $out/app, and the page of QUERY shown at
# 100 % in a 900 x 720 browser at the screen's corner, warmed up; page_x and page_y are where its
# page lies in the browser's client area.
page_open() {
  press_record_start
  app_install "$out/app"
  xdotool mousemove 1270 1010
  browser_start "$1" --x 0 --y 0 --width 900 --height 720 || e2e_fail "$out" "the page did not show in the browser"
  e2e_wait_for 30 page_at_zoom 100 || e2e_fail "$out" "the page did not report its view"
  browser_warm_up
  read -r page_x page_y <<<"$(page_offset)"
}
