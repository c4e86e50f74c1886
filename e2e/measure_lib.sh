# What processes spend, read from their own accounting in /proc: CPU seconds per wall second over a
# window of time (user and system time of all their threads), and private memory. Sourced after lib.sh.

# Clock ticks of user and system time the process has used. (The name in parentheses may hold
# spaces: the fields are counted after it.)
measure_cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat") || return 1
  stat=${stat##*) }
  awk '{ print $12 + $13 }' <<<"$stat"
}

# The newest process whose command line matches the pattern and that runs in this Wine prefix
# (other prefixes may run the same programs at the same time); nothing when there is none.
measure_prefix_pid() {
  local pid
  for pid in $(pgrep -f "$1" | sort -rn); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
      return 0
    fi
  done
}

# The X server of $DISPLAY, and the wineserver of this prefix.
measure_xserver_pid() { pgrep -n -f "^Xvfb $DISPLAY( |\$)" || true; }
measure_wineserver_pid() { measure_prefix_pid '(^|/)wineserver(64)?( |$)'; }

# Resident private memory in KiB: anonymous pages and swap (RssAnon + VmSwap). Under Wine this is
# what GetProcessMemoryInfo answers as the program's private bytes (PagefileUsage), read here
# without starting a Wine process. The program's image and the DLLs it shares with the other Wine
# processes are file pages and do not count, as on Windows.
measure_private_kib() {
  awk '/^(RssAnon|VmSwap):/ { kib += $2 } END { print kib + 0 }' "/proc/$1/status"
}

# measure_private_samples PID FILE: appends the process's private memory (KiB) to FILE every 0.3 s
# (out of step with a program's half-second timers) for as long as the process runs or until stopped.
measure_private_samples() {
  while [ -e "/proc/$1" ]; do
    measure_private_kib "$1" >>"$2" 2>/dev/null || return 0
    sleep 0.3
  done
}

# measure_window SECONDS PID...: waits SECONDS and keeps what each process spent meanwhile;
# measure_share PID then prints it as a percentage of one core (e.g. 11.52). Fails when a process
# is gone at either end.
declare -A MEASURE_TICKS=()
MEASURE_NS=0
measure_window() {
  local seconds=$1 pid ticks start
  shift
  declare -A before=()
  for pid in "$@"; do before[$pid]=$(measure_cpu_ticks "$pid") || return 1; done
  start=$(date +%s%N)
  sleep "$seconds"
  MEASURE_NS=$(($(date +%s%N) - start))
  for pid in "$@"; do
    ticks=$(measure_cpu_ticks "$pid") || return 1
    MEASURE_TICKS[$pid]=$((ticks - before[$pid]))
  done
}

measure_share() {
  awk -v t="${MEASURE_TICKS[$1]}" -v hz="$(getconf CLK_TCK)" -v ns="$MEASURE_NS" \
    'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'
}
