#!/usr/bin/env bash
# The news ticker whose feed cannot be downloaded: it records "Failed to download ticker file", shows no
# window and writes nothing into the current directory.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
ticker_begin "$@"
mkdir -p "$out/feed"  # serves nothing: the feed address answers 404

ticker_serve "$out/feed" "$out/server.log"
ticker_start_host "$out/cwd" "$out/host.log"

e2e_expect "start-up" "$(ticker_log_line "$out/host.log" "ticker " 60)" "ticker started" "$out"
e2e_expect "ErrorText" "$(ticker_log_line "$out/host.log" "error " 60)" "error Failed to download ticker file" "$out"
e2e_expect "thread" "$(ticker_log_line "$out/host.log" "thread " 30)" "thread ended" "$out"
grep -q "GET /tickertext/ticker.txt" "$out/server.log" || e2e_fail "$out" "the feed was never requested"
if grep -q "^window" "$out/host.log"; then e2e_fail "$out" "a ticker window was created"; fi
ticker_expect_empty_dir "$out/cwd" "$out"
e2e_screenshot "$out/final.png"
e2e_log "download failure recorded, nothing shown, nothing written"
