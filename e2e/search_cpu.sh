#!/usr/bin/env bash
# What Zephyrin.exe spends while it searches an ordinary window that holds no game: a plain
# 1400 x 1000 window of a browser's class in front, Zephyrin beside it, for SECONDS (default 60)
# after a warm-up of 15 s. Prints the program's CPU seconds per wall second (from its process's own
# accounting), beside the X server's and wineserver's, whose share holds part of every capture.
# A measurement, not a test: it fails only when the programs do not run.
# With "none" as the fifth argument there is no window to search ("Game Not Found"): what the
# program spends on everything but the search.
# Usage: e2e/search_cpu.sh BUILD PREFIX OUT [SECONDS [none]]
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3 seconds=${4:-60} page=${5:-page}
source "$(dirname "$0")/app_lib.sh"
trap e2e_cleanup EXIT
mkdir -p "$out"
e2e_start_display 1920 1200
e2e_wine_prefix "$prefix"

# Clock ticks of user and system time a process has used.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
newest_pid() { pgrep -n -f "$1" || true; }

app_install "$out/app"
xdotool mousemove 1270 1010
if [ "$page" != none ]; then
  e2e_wine_start "$out/page.out" "$build/zdriver.exe" hold-window Chrome_WidgetWin_1 "Page - Browser" 0 0 1400 1000 \
    front >/dev/null
  d wait-title "Page - Browser" 60 >/dev/null || e2e_fail "$out" "the page's window did not show"
fi
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1500 40 >/dev/null
sleep 15  # warm-up: the first captures, the first cycle of search pieces
program=$(newest_pid 'Zephyrin.exe')
xserver=$(pgrep -n -f "Xvfb $DISPLAY" || true)
server=$(newest_pid wineserver)
[ -n "$program" ] || e2e_fail "$out" "no Zephyrin process"
ticks=$(getconf CLK_TCK)
declare -A before
for pid in $program $xserver $server; do before[$pid]=$(cpu_ticks "$pid"); done
start=$(date +%s%N)
sleep "$seconds"
elapsed_ns=$(($(date +%s%N) - start))
share() { awk -v t="$(($(cpu_ticks "$1") - before[$1]))" -v hz="$ticks" -v ns="$elapsed_ns" \
  'BEGIN { printf "%.2f %% of a core", 100 * t / hz / (ns / 1e9) }'; }
message=unreadable
for text in "Searching for game area" "searching for game area" "Learning the game..." "Game Not Found"; do
  if status message "$text" 0 2>/dev/null; then message=$text; fi
done
e2e_log "$([ "$page" = none ] && echo "no window to search" || echo "searching a 1400 x 1000 window without a game")" \
  "for $seconds s (message: $message):"
e2e_log "  Zephyrin.exe $(share "$program")"
[ -n "$xserver" ] && e2e_log "  Xvfb         $(share "$xserver")"
[ -n "$server" ] && e2e_log "  wineserver   $(share "$server")"
grep VmRSS "/proc/$program/status" | sed 's/^/[e2e] Zephyrin.exe /' >&2
