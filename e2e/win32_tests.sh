#!/usr/bin/env bash
# Runs win32_tests.exe (the Win32 adapters against real windows) under Wine, with a local web
# server for the download tests.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
mkdir -p "$out"
rm -f "$out/ports" "$out/failure.png"
trap e2e_cleanup EXIT
e2e_start_display
e2e_wine_prefix "$prefix"

python3 "$(dirname "$0")/test_http_server.py" "$out/ports" "$out" >"$out/http_server.log" 2>&1 &
E2E_PIDS+=("$!")
e2e_wait_for 60 test -s "$out/ports" || { e2e_log "test web server did not start"; exit 1; }
read -r http_port https_port <"$out/ports"
[ "$https_port" != 0 ] || https_port=""  # no HTTPS side when openssl could not make a certificate
export ZEPHYRIN_TEST_HTTP_PORT=$http_port ZEPHYRIN_TEST_HTTPS_PORT=$https_port
e2e_log "test web server on 127.0.0.1:$http_port (https: ${https_port:-none})"

status=0
timeout 300 wine "$build/win32_tests.exe" --gtest_color=no "${@:4}" >"$out/win32_tests.log" 2>&1 || status=$?
cat "$out/win32_tests.log"
if [ "$status" -ne 0 ]; then
  e2e_screenshot "$out/failure.png"
  e2e_log "win32_tests failed; log and screenshot in $out"
fi
exit "$status"
