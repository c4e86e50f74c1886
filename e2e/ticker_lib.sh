# Shared pieces of the news ticker's end-to-end tests: a feed on a loopback web server and the host
# dialog (ticker_host.exe), which starts the ticker as the main window does and logs what becomes of it.
# Sourced after lib.sh; every process started here is stopped by e2e_cleanup.

# Begins a test with what CTest passes (build tree, Wine prefix, output folder): a fresh output folder,
# a display and the prefix. Sets TICKER_BUILD and out.
ticker_begin() {
  TICKER_BUILD=$1 out=$3
  rm -rf "$out"
  mkdir -p "$out"
  trap e2e_cleanup EXIT
  e2e_start_display
  e2e_wine_prefix "$2"
}

# Serves the folder $1 on 127.0.0.1 (a free port), logging requests to $2, and points the ticker at
# its /tickertext/ticker.txt.
ticker_serve() {
  local root=$1 log=$2
  # Emptied here, not by the server's own redirection, which may come after the wait below has read a
  # log left by an earlier run.
  : >"$log"
  python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$root" >>"$log" 2>&1 &
  E2E_PIDS+=("$!")
  e2e_wait_for 30 grep -q "Serving HTTP on" "$log" || { e2e_log "feed server did not start"; cat "$log" >&2; exit 1; }
  local port
  port=$(sed -n 's/.*Serving HTTP on [0-9.]* port \([0-9]*\).*/\1/p' "$log" | head -1)
  export ZEPHYRIN_TICKER_URL="http://127.0.0.1:$port/tickertext/ticker.txt"
  e2e_log "feed at $ZEPHYRIN_TICKER_URL"
}

# Writes a feed of one record valid from yesterday to tomorrow into $1/tickertext/ticker.txt, after the
# bytes $5 if given (a byte-order mark).
ticker_write_feed() {
  local root=$1 seconds=$2 tag=$3 text=$4 prefix=${5:-}
  mkdir -p "$root/tickertext"
  printf '%s%s 0:00 AM\r\n%s 11:59 PM\r\n%s\r\n%s\r\n%s\r\n' "$prefix" "$(date -d yesterday +%-m/%-d/%Y)" \
    "$(date -d tomorrow +%-m/%-d/%Y)" "$seconds" "$tag" "$text" >"$root/tickertext/ticker.txt"
}

# Starts the host dialog in the empty folder $1 (its current directory), logging to $2; more arguments
# go to the host. The feed address comes from ZEPHYRIN_TICKER_URL.
ticker_start_host() {
  local cwd=$1 log=$2
  shift 2
  rm -rf "$cwd"
  mkdir -p "$cwd"
  : >"$log"
  pushd "$cwd" >/dev/null
  # Wine's drive Z: is the Unix root.
  e2e_wine_start "$log.wine" "$TICKER_BUILD/ticker_host.exe" --log "Z:${log//\//\\}" "$@" >/dev/null
  popd >/dev/null
  TICKER_HOST_PID=${E2E_PIDS[-1]}
}

# The host log's first line starting with $2 (without its "@time" suffix), waiting up to $3 seconds.
ticker_log_line() {
  local log=$1 prefix=$2 seconds=${3:-0}
  [ "$seconds" -gt 0 ] && e2e_wait_for "$seconds" grep -q "^$prefix" "$log"
  grep -m1 "^$prefix" "$log" | sed 's/ @[0-9]*$//'
}

# Milliseconds since the host started at which the line starting with $2 was logged.
ticker_log_time() { grep -m1 "^$2" "$1" | sed 's/.* @//'; }

# Screen rectangle "x y width height" of the ticker window from the host's log ("origin", "window visible").
ticker_screen_rect() {
  local log=$1
  local ox oy left top right bottom
  read -r ox oy <<<"$(ticker_log_line "$log" "origin " | cut -d' ' -f2-)"
  read -r left top right bottom <<<"$(ticker_log_line "$log" "window visible " | cut -d' ' -f3-)"
  echo "$((ox + left)) $((oy + top)) $((right - left)) $((bottom - top))"
}

# The share (0 to 1) of pixels of exactly the colour $3 inside the rectangle $2 of the screenshot $1.
ticker_colour_share() {
  local shot=$1 rect=$2 colour=$3
  local x y w h
  read -r x y w h <<<"$rect"
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -fill black +opaque "$colour" -fill white -opaque "$colour" \
    -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null
}

# Whether $1 >= $2 for two decimal numbers.
ticker_at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# Fails unless the host's current directory $1 is still empty: the feed never touches the disk.
ticker_expect_empty_dir() {
  local cwd=$1 out=$2
  local left
  left=$(ls -A "$cwd")
  [ -z "$left" ] || e2e_fail "$out" "the ticker left files in the current directory: $left"
}
