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
source "$(dirname "$0")/measure_lib.sh"
source "$(dirname "$0")/search_page_lib.sh"
trap e2e_cleanup EXIT
mkdir -p "$out"
e2e_start_display 1920 1200
e2e_wine_prefix "$prefix"

app_install "$out/app"
xdotool mousemove 1270 1010
[ "$page" = none ] || search_page_show
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1500 40 >/dev/null
sleep 15  # warm-up: the first captures, the first cycle of search pieces
program=$(measure_prefix_pid 'Zephyrin\.exe')
xserver=$(measure_xserver_pid)
server=$(measure_wineserver_pid)
[ -n "$program" ] || e2e_fail "$out" "no Zephyrin process"
measure_window "$seconds" $program $xserver $server || e2e_fail "$out" "a process ended during the measurement"
e2e_log "$([ "$page" = none ] && echo "no window to search" || echo "searching a 1400 x 1000 window without a game")" \
  "for $seconds s (message: $(search_message)):"
e2e_log "  Zephyrin.exe $(measure_share "$program") % of a core"
[ -n "$xserver" ] && e2e_log "  Xvfb         $(measure_share "$xserver") % of a core"
[ -n "$server" ] && e2e_log "  wineserver   $(measure_share "$server") % of a core"
e2e_log "  Zephyrin.exe private memory $(measure_private_kib "$program") KiB," \
  "$(awk '/^VmRSS:/ { print $2 }' "/proc/$program/status") KiB resident"
