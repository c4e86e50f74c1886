# A desktop of two monitors side by side, for the tests that play or place windows across them.
# Sourced after lib.sh. Xephyr runs inside the test's Xvfb with one screen per monitor, joined by
# Xinerama; without RandR Wine takes the Xinerama heads for its monitors. The virtual screen is the
# two monitors' bounding box: with monitors of unequal height part of it lies on no monitor.
#
#   monitors_layout LAYOUT       the two monitors of a layout ("800x600+800x600"), one a line: L T R B
#   monitors_start LAYOUT PREFIX the desktop, Wine in PREFIX (one per layout: a wineserver keeps the
#                                monitors of the first display it ran on), and a check that Wine sees them;
#                                e2e_screenshot then takes the whole virtual screen
#   monitors_game_start LOG X Y SEED  the reference game (700 x 572, its frame at 20, 30) at X, Y
#   monitors_game_close          closes it
#   app, game                    zdriver commands on Zephyrin's window, on the game's
#   expect_next_shot WHAT        waits for one more shot in $log after the game was WHAT
#   auto_play                    presses Zephyrin's AutoPlay button

# The monitors of LAYOUT, first (the primary) at (0, 0), the second to its right, tops aligned.
monitors_layout() {
  local first=${1%+*} second=${1#*+}
  local w1=${first%x*} h1=${first#*x} w2=${second%x*} h2=${second#*x}
  echo "0 0 $w1 $h1"
  echo "$w1 0 $((w1 + w2)) $h2"
}

monitors_start() {
  local layout=$1 prefix=$2
  local first=${layout%+*} second=${layout#*+}
  local w1=${first%x*} h1=${first#*x} w2=${second%x*} h2=${second#*x}
  # The host display holds Xephyr's two windows, one per screen.
  e2e_start_display $((w1 + w2)) $((h1 > h2 ? h1 : h2)) || return 1
  if ! E2E_X_LOG=${out:+$out/xephyr.log} e2e_start_x_server Xephyr -screen "$first" -screen "$second" +xinerama -extension RANDR -nolisten tcp; then
    e2e_log "could not start Xephyr on $DISPLAY"
    return 1
  fi
  export DISPLAY=":$E2E_X_NUMBER"
  e2e_log "Xephyr on $DISPLAY: monitors $first and $second"
  e2e_wine_prefix "$prefix" || return 1
  # What Wine reports must be the layout, else nothing here is on two monitors.
  local reported expected
  reported=$(timeout 120 wine "$build/zdriver.exe" monitors | tr -d '\r')
  expected=$(printf 'count=2 virtual=0 0 %d %d\nmonitor %s work=%s primary\nmonitor %s work=%s' \
    $((w1 + w2)) $((h1 > h2 ? h1 : h2)) "$(monitors_layout "$layout" | sed -n 1p)" \
    "$(monitors_layout "$layout" | sed -n 1p)" "$(monitors_layout "$layout" | sed -n 2p)" \
    "$(monitors_layout "$layout" | sed -n 2p)")
  if [ "$reported" != "$expected" ]; then
    e2e_log "Wine does not see the two monitors; it reports:"
    echo "$reported" >&2
    return 1
  fi
  e2e_log "Wine sees: $(tr '\n' ';' <<<"$reported")"
}

monitors_game_start() {
  game_start "$1" --x "$2" --y "$3" --width 700 --height 572 --frame-x 20 --frame-y 30 --seed "$4" --start start \
    --pace FAST || e2e_fail "$out" "the game's window did not show"
}

app() { d find-title "$APP_CAPTION" \; "$@"; }
game() { d find-title "$GAME_TITLE" \; "$@"; }
shots() { game_count "$log" shot; }
more_shots_than() { [ "$(shots)" -gt "$1" ]; }
expect_next_shot() {
  local count
  count=$(shots)
  e2e_wait_for 180 more_shots_than "$count" || e2e_fail "$out" "no shot after the game was $1"
  e2e_log "$1: shot $((count + 1)) held"
}
auto_play() { app click @ 1003 >/dev/null; }

monitors_game_close() {
  game syscommand @ close \; wait-gone @ 30 >/dev/null || e2e_fail "$out" "the game did not close"
}
