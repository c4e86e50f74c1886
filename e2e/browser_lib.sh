# The game as a web page in a real browser engine under Wine: the page's server, the browser
# (zbrowser.exe on the engine that scripts/browser_engine.sh installs) and where the page's canvas
# lies. Sourced after lib.sh and game_lib.sh; the script sets build and out first. Every process
# started here is stopped by e2e_cleanup.
#
#   browser_serve LOG                   serves the page (build/web) on a free loopback port; the page's log goes to LOG
#   browser_start QUERY [OPTIONS...]    opens game.html?QUERY in the browser (zbrowser options: --x --y --width
#                                       --height --zoom) and waits for its window and the page's first view line
#   browser_frame                       the canvas's top-left in the browser window's client area: "X Y"
#   browser_window_log LOG              LOG with the page's points moved into the window's client area (for press_check)
#   browser_warm_up                     the user's pointer on and off PLAY of the start screen a few times
#   browser_close                       closes the browser as a user does and waits until it has ended
#   browser_input_lag LOG               how late the page received the recorded presses: "median max" (ms)
#
# The page is titled as the reference game is, so the browser's window is titled "$GAME_TITLE - Chromium":
# GAME_TITLE becomes that title, for the press recorder and the checks that look for the game's window.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/browser_engine.sh"

BROWSER_TITLE="$GAME_TITLE - Chromium"
GAME_TITLE=$BROWSER_TITLE
BROWSER_PAGE_DIR=${BROWSER_PAGE_DIR:-$(dirname "$build")/web}
BROWSER_PAGE_WINDOW=Chrome_RenderWidgetHostHWND
BROWSER_PID=
BROWSER_LOG=

browser_serve() {
  BROWSER_LOG=$1
  [ -f "$BROWSER_PAGE_DIR/game.html" ] || e2e_fail "$out" "no page in $BROWSER_PAGE_DIR (zephyrin_build web builds it)"
  : >"$BROWSER_LOG"
  rm -f "$out/page-server.out"
  python3 "$(dirname "${BASH_SOURCE[0]}")/../sim/web/serve.py" --root "$BROWSER_PAGE_DIR" --port 0 --log "$BROWSER_LOG" \
    >"$out/page-server.out" 2>&1 &
  E2E_PIDS+=("$!")
  e2e_wait_for 30 grep -q '^serving http://127\.0\.0\.1:[0-9][0-9]*/$' "$out/page-server.out" ||
    e2e_fail "$out" "the page's server did not start: $(cat "$out/page-server.out")"
  BROWSER_ADDRESS=$(grep -o -m1 'http://127\.0\.0\.1:[0-9][0-9]*/' "$out/page-server.out")
  e2e_log "the page is served at $BROWSER_ADDRESS"
}

browser_start() {
  local query=$1
  shift
  local engine
  engine=$(zephyrin_browser_engine_dir)/bin/win
  [ -f "$engine/libcef.dll" ] ||
    e2e_fail "$out" "no browser engine in $engine (scripts/test installs it: zephyrin_install_browser_engine)"
  mkdir -p "$out/browser-profile"
  ZBROWSER_CEF_DIR=$(winpath "$engine")
  export ZBROWSER_CEF_DIR
  e2e_wine_start "$out/zbrowser.out" "$build/zbrowser.exe" --profile "$(winpath "$out/browser-profile")" "$@" \
    "${BROWSER_ADDRESS}game.html?$query" >/dev/null
  BROWSER_PID=${E2E_PIDS[-1]}
  e2e_driver "$build" wait-title "$BROWSER_TITLE" 120 >/dev/null ||
    e2e_fail "$out" "the browser's window did not show the page's title; zbrowser said: $(tail -5 "$out/zbrowser.out")"
  e2e_wait_for 60 game_has "$BROWSER_LOG" view || e2e_fail "$out" "the page did not log its view"
  e2e_driver "$build" find-title "$BROWSER_TITLE" \; wait-stable @ 30 >/dev/null || true
  e2e_log "the browser shows the page: $(game_events "$BROWSER_LOG" view | tail -1)"
}

# The page's window (the engine's render window) in screen pixels: "LEFT TOP RIGHT BOTTOM".
browser_page_rect() {
  e2e_driver "$build" find-title "$BROWSER_TITLE" \; children @ |
    awk -v class="\"$BROWSER_PAGE_WINDOW\"" '$3 == class && $2 == "visible" { print $5, $6, $7, $8; exit }'
}

browser_frame() {
  local client page canvas
  read -r -a client <<<"$(e2e_driver "$build" find-title "$BROWSER_TITLE" \; client-rect @ | tail -1)"
  read -r -a page <<<"$(browser_page_rect)"
  [ "${#page[@]}" = 4 ] || e2e_fail "$out" "the browser has no page window"
  canvas=$(game_events "$BROWSER_LOG" view | tail -1 | sed -n 's/.*"canvas":\[\([-0-9.]*\),\([-0-9.]*\),.*/\1 \2/p')
  [ -n "$canvas" ] || e2e_fail "$out" "the page's view line names no canvas"
  read -r cx cy <<<"$canvas"
  echo "$((page[0] - client[0] + ${cx%.*})) $((page[1] - client[1] + ${cy%.*}))"
}

# The page logs its points on the canvas; the press recorder sees them in the window's client area.
browser_window_log() {
  local frame
  read -r -a frame <<<"$(browser_frame)"
  awk -v dx="${frame[0]}" -v dy="${frame[1]}" '
    /"event":"mouse"/ && match($0, /"x":-?[0-9]+,"y":-?[0-9]+/) {
      split(substr($0, RSTART, RLENGTH), parts, /[:,]/)
      $0 = substr($0, 1, RSTART - 1) "\"x\":" (parts[2] + dx) ",\"y\":" (parts[4] + dy) substr($0, RSTART + RLENGTH)
    }
    { print }' "$1"
}

# The engine compiles the page's drawing code as it first runs it, and a first frame takes it up to
# a second, in which the page takes no input: a user's pointer on PLAY and off it, on the canvas, a
# few times (each a new frame), then out of the way, so that the assistant's first presses meet a
# page that answers.
browser_warm_up() {
  local client frame spot moves
  read -r -a client <<<"$(e2e_driver "$build" find-title "$BROWSER_TITLE" \; client-rect @ | tail -1)"
  read -r -a frame <<<"$(browser_frame)"
  for spot in "500 457" "320 300" "500 457" "320 300" "500 457" "320 300"; do
    read -r sx sy <<<"$spot"
    moves=$(game_count "$BROWSER_LOG" mouse '"kind":"move"')
    xdotool mousemove $((client[0] + frame[0] + sx)) $((client[1] + frame[1] + sy))
    e2e_wait_for 10 browser_log_has_more_moves_than "$moves" || e2e_log "the page did not see the pointer at $sx,$sy"
  done
  xdotool mousemove 1270 1010
}
browser_log_has_more_moves_than() { [ "$(game_count "$BROWSER_LOG" mouse '"kind":"move"')" -gt "$1" ]; }

browser_close() {
  e2e_driver "$build" find-title "$BROWSER_TITLE" \; syscommand @ close \; wait-gone @ 60 >/dev/null ||
    e2e_fail "$out" "the browser did not close"
  e2e_wait_for 60 bash -c "! kill -0 $BROWSER_PID 2>/dev/null" || e2e_fail "$out" "the browser did not end"
}

# How late the page received the presses and releases the recorder saw, one for one in order (the
# recorder's clock and the page's are lined up at the pair received soonest): "median max" in ms.
browser_input_lag() {
  paste -d' ' <(awk '$1 !~ /^#/ { print $1 }' "$PRESSES") \
    <(grep '"event":"mouse"' "$1" | grep '"kind":"\(down\|up\)"' | sed 's/.*"t":\([0-9]*\).*/\1/') |
    awk 'NF == 2 { d[++n] = $2 - $1; if (n == 1 || d[n] < low) low = d[n] }
      END { for (i = 1; i <= n; i++) print d[i] - low }' | sort -n |
    awk '{ lag[NR] = $1 } END { print (NR ? lag[int((NR + 1) / 2)] : 0), (NR ? lag[NR] : 0) }'
}
