#!/usr/bin/env bash
# A Japanese Windows (code page 932): a settings file that Notepad saved in Shift-JIS, naming a start-up
# sound with Japanese characters (two of them end in the byte of "\"), is read as such: the sound
# is found on disk under its name, the options dialog shows the name, and OK without a change
# leaves the file byte for byte, and a change only its own line.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
trap e2e_cleanup EXIT

# Wine takes the system's code page from the locale; its file names need the locale generated.
locale -a | grep -qix 'ja_JP.utf8' ||
  e2e_fail "$out" "the locale ja_JP.UTF-8 is not generated (scripts/packages.sh makes it)"
unset LC_ALL
export LANG=ja_JP.UTF-8
app_test_setup
code_page=$(d code-page | tail -1)
e2e_expect "the system's code page" "$code_page" 932 "$out"

DIALOG="Program options"
app_install "$out/app"
ini=$out/app/Orvantic.ini
sound="起動音ソ表.wav"
# The settings in Shift-JIS, with a comment in Japanese (and as they are with the speed 7, in
# expected.ini); the sound beside the program, under its name.
python3 - "$ini" "$out/app/$sound" "$sound" "$out/expected.ini" <<'PY'
import sys, wave
ini, wav, name, expected = sys.argv[1:]
lines = ["; 設定", "[SPEED]", "PlaySpeed:=4", "[GENERAL]", "AlwaysHint:=1", "MinimizeToTray:=0", "AlwaysOnTop:=0",
         "[AUTO-PLAY]", "AlwaysPlayAgain:=1", "PlayTime:=6", "[SOUND]", "PlaySoundOnStart2:=1", "SoundFile:=" + name]
encoded = "".join(line + "\r\n" for line in lines).encode("cp932")
assert b"\x83\x5c" in encoded and b"\x95\x5c" in encoded  # trail bytes that are "\" in ASCII
open(ini, "wb").write(encoded)
open(expected, "wb").write(encoded.replace(b"PlaySpeed:=4", b"PlaySpeed:=7"))
with wave.open(wav, "wb") as out:
    out.setnchannels(1), out.setsampwidth(2), out.setframerate(8000), out.writeframes(b"\0\0" * 800)
PY
cp "$ini" "$out/before.ini"

# Wine's file trace shows the start-up sound opened under its Japanese name (as Wine writes UTF-16
# code units: \8d77 ...), which it does only when the file exists there.
wide_name=$(python3 -c 'import sys; print("".join(c if ord(c) < 128 else "\\%04x" % ord(c) for c in sys.argv[1]))' "$sound")
WINEDEBUG=+file e2e_wine_start "$out/zephyrin.log" "$out/app/Zephyrin.exe" >/dev/null
d wait-title "$APP_CAPTION" 60 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "the main window did not appear"
opened() { grep -F "CreateFileW L\"$(winpath "$out/app" | sed 's|\\|\\\\|g')\\\\$wide_name\" GENERIC_READ" "$out/zephyrin.log"; }
e2e_wait_for 30 opened || e2e_fail "$out" "the start-up sound $sound was not opened: $(grep -F '.wav' "$out/zephyrin.log" | head -5)"

open_options() {
  d find-title "$APP_CAPTION" \; command @ 32771 \; wait-title "$DIALOG" 20 \; wait-stable @ 10 >/dev/null ||
    e2e_fail "$out" "the options dialog did not open"
}
close_with_ok() {
  d find-title "$DIALOG" \; click @ 1 >/dev/null || e2e_fail "$out" "OK failed"
  e2e_wait_for 20 eval '! d find-title "$DIALOG" >/dev/null 2>&1' || e2e_fail "$out" "the dialog did not close"
}
expect_file() {  # WHAT EXPECTED-FILE
  if ! cmp -s "$ini" "$2"; then
    diff <(xxd "$2") <(xxd "$ini") >&2 || true
    e2e_fail "$out" "$1: the settings file is not as expected"
  fi
}
open_options
e2e_expect "the sound file in the dialog" "$(d find-title "$DIALOG" \; item-text @ 1040 | tail -1)" "$sound" "$out"
close_with_ok
expect_file "OK without a change" "$out/before.ini"
# A change rewrites its own line, in Shift-JIS still.
open_options
d find-title "$DIALOG" \; slide @ 1045 7 \; sleep 300 >/dev/null || e2e_fail "$out" "the speed could not be set"
close_with_ok
expect_file "OK with the speed 7" "$out/expected.ini"
app_close
e2e_log "options code page test passed: code page $code_page, $sound found and the file kept"
