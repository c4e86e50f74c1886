#!/usr/bin/env bash
# Runs win32_tests.exe (the Win32 adapters against real windows) under Wine, with a local web
# server for the download tests: plain HTTP, HTTPS with a self-signed certificate, and HTTPS with a
# certificate from a test authority that is trusted in the tests' Wine prefix while they run.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
mkdir -p "$out"
rm -f "$out/ports" "$out/failure.png"
certificates=$out/certificates
rm -rf "$certificates"
mkdir -p "$certificates"
distrust() {
  [ -f "$certificates/test_ca.der" ] && e2e_driver "$build" distrust-root "$(winpath "$certificates/test_ca.der")" >&2 || true
  e2e_cleanup
}
trap distrust EXIT
e2e_start_display
e2e_wine_prefix "$prefix"

python3 "$(dirname "$0")/test_http_server.py" "$out/ports" "$certificates" >"$out/http_server.log" 2>&1 &
E2E_PIDS+=("$!")
e2e_wait_for 60 test -s "$out/ports" || { e2e_log "test web server did not start"; exit 1; }
read -r http_port https_port trusted_port <"$out/ports"
[ "$https_port" != 0 ] && [ "$trusted_port" != 0 ] || { e2e_log "openssl could not make the certificates"; exit 1; }
e2e_driver "$build" trust-root "$(winpath "$certificates/test_ca.der")" >/dev/null ||
  { e2e_log "the test authority could not be made trusted"; exit 1; }
export ZEPHYRIN_TEST_HTTP_PORT=$http_port ZEPHYRIN_TEST_HTTPS_PORT=$https_port ZEPHYRIN_TEST_TRUSTED_HTTPS_PORT=$trusted_port
e2e_log "test web server on 127.0.0.1:$http_port (https: $https_port self-signed, $trusted_port trusted)"

status=0
timeout 300 wine "$build/win32_tests.exe" --gtest_color=no "${@:4}" >"$out/win32_tests.log" 2>&1 || status=$?
cat "$out/win32_tests.log"
if [ "$status" -ne 0 ]; then
  e2e_screenshot "$out/failure.png"
  e2e_log "win32_tests failed; log and screenshot in $out"
fi
exit "$status"
