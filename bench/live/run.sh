#!/usr/bin/env bash
# Zephyrin.exe measured live under Wine, beside the monitor a user would otherwise write.
#
# On a virtual display: the reference game in a 1400 x 1000 window at its start screen, Zephyrin
# beside it. Once Zephyrin has locked onto the game, three phases of SECONDS each (after a warm-up):
#   monitoring  locked, not playing; the OpenCV peer (opencv_peer.py) runs at the same time and is
#               measured over the same window of time
#   auto-play   AutoPlay pressed; the game's log must show it played meanwhile
#   search      the game closed, a plain 1400 x 1000 window of a browser's class in front
# Each phase measures the CPU seconds per wall second of Zephyrin.exe, of the X server and of
# wineserver (part of every capture's work lands in those two), from /proc, and Zephyrin's private
# memory. summary.py prints the table and the targets.
# A measurement, not a test: it fails only when a program does not run, the game is not located or
# not played, or the peer does not find the marker where the game shows it.
#
# Usage: bench/live/run.sh BUILD PREFIX OUT [SECONDS]
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../e2e/lib.sh"
build=$1 prefix=$2 out=$3 seconds=${4:-60}
source "$here/../../e2e/app_lib.sh"
source "$here/../../e2e/game_lib.sh"
source "$here/../../e2e/measure_lib.sh"
source "$here/../../e2e/search_page_lib.sh"
# The Wine programs end before the X server does.
live_cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then timeout 20 wineserver -k >/dev/null 2>&1 || true; fi
  e2e_cleanup
}
trap live_cleanup EXIT
unset E2E_USE_DISPLAY  # the X server's share is measured: it must be our own

log=$out/game.log
results=$out/results.txt
warm_up=10
# The start screen's marker (998) is centred on the anchor, 434, 456 in the game's frame
# (sim/game_layout.h); the frame lies at 192, 140 in the game's window.
frame_x=192 frame_y=140
marker_at="$((frame_x + 434)),$((frame_y + 456))"

for file in Zephyrin.exe Register.dll refgame.exe zdriver.exe art/998.bmp; do
  [ -f "$build/$file" ] || { e2e_log "$build/$file is missing"; exit 1; }
done
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.txt "$log"

record() { echo "$*" >>"$results"; }
presses() { game_count "$log" mouse '"kind":"down"'; }
load_average() { cut -d' ' -f1-3 /proc/loadavg; }
record "run.build $build"
record "run.seconds $seconds"
record "run.load_before $(load_average)"

# measure_phase PHASE [PID...]: Zephyrin, the X server and wineserver (and the given processes) over
# SECONDS; their shares and Zephyrin's private memory go to the results.
# The private memory is sampled meanwhile: a look's capture comes and goes within it.
measure_phase() {
  local phase=$1 sampler median peak
  shift
  measure_private_samples "$program" "$out/$phase-private.txt" &
  sampler=$!
  measure_window "$seconds" "$program" "$xserver" "$server" "$@" ||
    e2e_fail "$out" "a process ended while $phase was measured"
  kill "$sampler" && wait "$sampler" || true
  read -r median peak <<<"$(sort -n "$out/$phase-private.txt" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[NR] }')"
  record "$phase.seconds $(awk -v ns="$MEASURE_NS" 'BEGIN { printf "%.1f", ns / 1e9 }')"
  record "$phase.zephyrin $(measure_share "$program")"
  record "$phase.xvfb $(measure_share "$xserver")"
  record "$phase.wineserver $(measure_share "$server")"
  record "$phase.private_kib $median"
  record "$phase.private_peak_kib $peak"
  e2e_log "$phase: Zephyrin.exe $(measure_share "$program") %, Xvfb $(measure_share "$xserver") %," \
    "wineserver $(measure_share "$server") % of a core; private $median KiB (median), $peak KiB (peak)"
}

# --- The game at its start screen, Zephyrin beside it, locked on.
e2e_start_display 1920 1200
e2e_wine_prefix "$prefix"
app_install "$out/app"
xdotool mousemove 1450 1100  # off the start button, which shows another look (996) under the pointer
game_start "$log" --x 0 --y 0 --width 1400 --height 1000 --frame-x $frame_x --frame-y $frame_y --seed 7 \
  --start start --pace FAST || e2e_fail "$out" "the game's window did not show"
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1500 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
expect_status message "Monitoring game..." 120
program=$(measure_prefix_pid 'Zephyrin\.exe')
xserver=$(measure_xserver_pid)
server=$(measure_wineserver_pid)
[ -n "$program" ] || e2e_fail "$out" "no Zephyrin.exe process"
[ -n "$xserver" ] || e2e_fail "$out" "no X server process for $DISPLAY"
[ -n "$server" ] || e2e_fail "$out" "no wineserver process for $WINEPREFIX"
e2e_log "locked on the game; Zephyrin.exe $program, Xvfb $xserver, wineserver $server"
e2e_screenshot "$out/monitoring.png"

# --- Monitoring, with the peer over the same window of time. (Debian's Python, which has OpenCV:
# another python3 may come first on the PATH.)
/usr/bin/python3 "$here/opencv_peer.py" "$GAME_TITLE" "$build/art/998.bmp" >"$out/peer.txt" 2>"$out/peer.err" &
peer=$!
E2E_PIDS+=("$peer")
sleep "$warm_up"  # warm-up: the peer's start, Zephyrin settled on the game
kill -0 "$peer" 2>/dev/null || { cat "$out/peer.err" >&2; e2e_fail "$out" "the peer did not run"; }
measure_phase monitoring "$peer"
record "monitoring.peer $(measure_share "$peer")"
record "monitoring.peer_private_kib $(measure_private_kib "$peer")"
kill -TERM "$peer"
wait "$peer" || { cat "$out/peer.err" >&2; e2e_fail "$out" "the peer failed"; }
sed 's/^/peer./' "$out/peer.txt" >>"$results"
expect_status message "Monitoring game..." 0
e2e_expect "presses while monitoring" "$(presses)" 0 "$out"

# The peer's number means something only if it saw the marker: in most of its grabs, where the game
# shows it, and nowhere else.
grabs=$(awk '$1 == "grabs" { print $2 }' "$out/peer.txt")
found=$(awk '$1 == "found" { print $2 }' "$out/peer.txt")
places=$(awk '$1 == "place" { printf "%s%s (%d)", sep, $2, $3; sep = ", " }' "$out/peer.txt")
e2e_log "the peer found the marker in $found of $grabs grabs, at ${places:-no place} (the game shows it at $marker_at)"
[ "${grabs:-0}" -gt 0 ] && [ $((found * 10)) -ge $((grabs * 9)) ] ||
  e2e_fail "$out" "the peer found the marker in only ${found:-0} of ${grabs:-0} grabs"
[ "$places" = "$marker_at ($found)" ] || e2e_fail "$out" "the peer found the marker elsewhere: $places"
record "peer.expected $marker_at"

# --- Auto-play.
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"
sleep "$warm_up"  # warm-up: the first round under way
clicks=$(game_count "$log" click) shots=$(game_count "$log" shot) pressed=$(presses)
measure_phase auto-play
clicks=$(($(game_count "$log" click) - clicks)) shots=$(($(game_count "$log" shot) - shots))
pressed=$(($(presses) - pressed))
e2e_log "while measured the game received $pressed presses: $clicks clicks, $shots shots"
e2e_screenshot "$out/auto-play.png"
[ "$pressed" -gt 0 ] && [ $((clicks + shots)) -gt 0 ] || e2e_fail "$out" "the game was not played while measured"
record "auto-play.presses $pressed"
record "auto-play.clicks $clicks"
record "auto-play.shots $shots"
record "auto-play.game $(game_summary "$log")"
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
expect_status message "Monitoring game..." 60

# --- Searching a page without a game.
d find-title "$GAME_TITLE" \; syscommand @ close \; wait-gone @ 30 >/dev/null || e2e_fail "$out" "the game did not close"
search_page_show
e2e_wait_for 60 search_message_is_searching || e2e_fail "$out" "Zephyrin does not search the page"
sleep 15  # warm-up: the first captures, the first cycle of search pieces
measure_phase search
message=$(search_message)
e2e_log "the message field reads \"$message\""
record "search.message $message"
e2e_screenshot "$out/search.png"
record "run.load_after $(load_average)"

/usr/bin/python3 "$here/summary.py" "$results"
