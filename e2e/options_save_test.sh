#!/usr/bin/env bash
# OK in the options dialog under Wine, on settings files a Windows user has: one saved in the code
# page keeps its bytes (an "é" stays the single byte E9); one marked read-only, and one another
# program holds open without sharing, are left byte for byte while a message names the file and the
# reason, and the chosen options still hold until the program ends; one held only for a moment, as a
# virus scanner does, is waited for and saved.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
trap e2e_cleanup EXIT
app_test_setup

DIALOG="Program options"
MESSAGE_CAPTION="Zephyrin"
MESSAGE_TEXT_ID=65535  # the message box's text
app_install "$out/app"
ini=$out/app/Orvantic.ini
ini_windows="$(winpath "$ini")"
# ini_text SPEED: the settings with "démarrage.wav" and a comment in Windows-1252.
ini_text() {
  printf '%s\r\n' "; r$(printf '\xE9')glages" "[SPEED]" "PlaySpeed:=$1" "[GENERAL]" "AlwaysHint:=1" "MinimizeToTray:=0" \
    "AlwaysOnTop:=0" "[AUTO-PLAY]" "AlwaysPlayAgain:=1" "PlayTime:=6" "[SOUND]" "PlaySoundOnStart2:=1" \
    "SoundFile:=d$(printf '\xE9')marrage.wav"
}
ini_text 4 >"$ini"
app_start "$out/app"

open_options() {
  d find-title "$APP_CAPTION" \; command @ 32771 \; wait-title "$DIALOG" 20 \; wait-stable @ 10 >/dev/null ||
    e2e_fail "$out" "the options dialog did not open"
}
speed() { d find-title "$DIALOG" \; send-item @ 1045 0x400 0 0 | tail -1; }  # TBM_GETPOS
sound_file() { d find-title "$DIALOG" \; item-text @ 1040 | tail -1; }
ok_with_speed() {
  d find-title "$DIALOG" \; slide @ 1045 "$1" \; sleep 300 \; click @ 1 >/dev/null || e2e_fail "$out" "OK failed"
}
dialog_open() { d find-title "$DIALOG" >/dev/null 2>&1; }
dialog_gone() { e2e_wait_for 20 eval '! dialog_open' || e2e_fail "$out" "the dialog did not close"; }
# The message after a failed save (a picture of it kept as NAME.png): prints its text, then presses OK.
message_text() {
  d wait-title "$MESSAGE_CAPTION" 20 \; wait-stable @ 10 >/dev/null || e2e_fail "$out" "no message after a failed save"
  d find-title "$MESSAGE_CAPTION" \; capture-window @ "$(winpath "$out/$1.bmp")" >/dev/null
  convert "$out/$1.bmp" "$out/$1.png"
  local text=
  # Polled: a read that fails (the box still coming up, a busy machine) says so instead of ending the test mutely.
  e2e_wait_for 20 eval 'text=$(d find-title "$MESSAGE_CAPTION" \; item-text @ "$MESSAGE_TEXT_ID" | tail -n +2) && [ -n "$text" ]' ||
    e2e_fail "$out" "the message's text could not be read"
  printf '%s\n' "$text"
  d find-title "$MESSAGE_CAPTION" \; click @ 1 \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "the message did not close"
}
expected_message() {
  printf 'Your options could not be saved to %s:\n%s.\n\nThey apply until Zephyrin is closed.' "$ini_windows" "$1"
}
expect_file() {  # WHAT EXPECTED-FILE
  if ! cmp -s "$ini" "$2"; then
    diff <(xxd "$2") <(xxd "$ini") >&2 || true
    e2e_fail "$out" "$1: the settings file is not as expected"
  fi
}

# Nothing the save made is left beside the file.
no_file_beside() { [ -z "$(find "$out/app" -maxdepth 1 -name 'Orvantic.ini.~*')" ]; }

# A code-page file is read as such, and OK keeps it in the code page: only the speed changes.
open_options
e2e_expect "code-page sound file" "$(sound_file)" "d$(printf '\xC3\xA9')marrage.wav" "$out"
ok_with_speed 5
dialog_gone
ini_text 5 >"$out/expected.ini"
expect_file "OK on a code-page file" "$out/expected.ini"

# A read-only file: the message, the file byte for byte and still read-only, the choice in effect.
cp "$ini" "$out/before.ini"
chmod a-w "$ini"
open_options
ok_with_speed 8
message=$(message_text read-only)
dialog_gone
e2e_expect "message for a read-only file" "$message" "$(expected_message "The file is read-only")" "$out"
expect_file "OK on a read-only file" "$out/before.ini"
[ -z "$(find "$ini" -perm /222)" ] || e2e_fail "$out" "the file lost its read-only mark"
open_options
e2e_expect "the chosen speed holds after a refused save" "$(speed)" 8 "$out"
d find-title "$DIALOG" \; click @ 2 >/dev/null
dialog_gone
chmod u+w "$ini"

# A file another program holds open without sharing: the same, with its reason.
holder=$(e2e_wine_start "$out/holder.log" "$build/zdriver.exe" hold-file "$ini_windows" 120)
e2e_wait_for 60 grep -q held "$out/holder.log" || e2e_fail "$out" "the file could not be held: $(cat "$out/holder.log")"
open_options
ok_with_speed 3
message=$(message_text locked)
dialog_gone
e2e_expect "message for a held file" "$message" "$(expected_message "Another program is using the file")" "$out"
expect_file "OK on a held file" "$out/before.ini"
no_file_beside || e2e_fail "$out" "files left beside the held settings file: $(ls "$out/app")"
open_options
e2e_expect "the chosen speed holds after a failed save" "$(speed)" 3 "$out"
d find-title "$DIALOG" \; click @ 2 >/dev/null
dialog_gone
kill "$holder" 2>/dev/null || true

# A file held until the save has begun (its new content appears beside it): the save waits for it.
holder=$(e2e_wine_start "$out/moment.log" "$build/zdriver.exe" hold-file-until-beside "$ini_windows" 120)
e2e_wait_for 60 grep -q held "$out/moment.log" || e2e_fail "$out" "the file could not be held: $(cat "$out/moment.log")"
open_options
ok_with_speed 6
e2e_wait_for 20 eval '! dialog_open' || e2e_fail "$out" "OK on a file held for a moment did not save: $(
  d find-title "$MESSAGE_CAPTION" \; item-text @ "$MESSAGE_TEXT_ID" | tail -n +2)"
grep -q "released when a file appeared beside it" "$out/moment.log" ||
  e2e_fail "$out" "the hold did not last until the save began: $(cat "$out/moment.log")"
ini_text 6 >"$out/expected.ini"
expect_file "OK on a file held for a moment" "$out/expected.ini"
e2e_wait_for 10 no_file_beside || e2e_fail "$out" "files left beside the settings file: $(ls "$out/app")"

app_close
e2e_log "options save test passed; messages in $out/read-only.png and $out/locked.png"
