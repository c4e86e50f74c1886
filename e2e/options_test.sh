#!/usr/bin/env bash
# The options dialog under Wine: it opens from the menu on the settings of an Orvantic.ini
# written here; the sound controls follow their check box, the play-time list and "Always play
# again" keep each other consistent, the slider shows its speed in the group's caption; Cancel,
# and Default then Cancel, leave the file byte for byte; OK rewrites each key in place, the main
# window takes the new topmost state, and the dialog reopens on the new values. Browse puts the
# chosen file's full path into the sound file box.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
trap e2e_cleanup EXIT
app_test_setup

DIALOG="Program options"
app_install "$out/app"
ini=$out/app/Orvantic.ini
printf '%s\r\n' "; written by the options test" "[SPEED]" "PlaySpeed:=4" "[GENERAL]" "AlwaysHint:=0" \
  "MinimizeToTray:=1" "AlwaysOnTop:=0" "[AUTO-PLAY]" "AlwaysPlayAgain:=1" "PlayTime:=3" "[SOUND]" \
  "PlaySoundOnStart2:=0" "SoundFile:=Sounds\\start.wav" "[Other]" "Keep:=this" >"$ini"
cp "$ini" "$out/original.ini"
app_start "$out/app"

open_options() {
  d find-title "$APP_CAPTION" \; command @ 32771 \; wait-title "$DIALOG" 20 \; wait-stable @ 10 >/dev/null ||
    e2e_fail "$out" "the options dialog did not open"
}
close_with() {  # BUTTON: 1 OK, 2 Cancel
  d find-title "$DIALOG" \; click @ "$1" \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "the dialog did not close"
}
# A read through the driver that came back empty (seen once in CI, with no error from the driver) is
# read once more, and said so.
again_if_empty() {
  local answer
  answer=$("$@")
  if [ -z "$answer" ]; then
    e2e_log "an empty answer to $*; asking again"
    answer=$("$@")
  fi
  printf '%s\n' "$answer"
}
checked() { d find-title "$DIALOG" \; item-state @ "$1" | tail -1 | sed 's/.*checked=//'; }
enabled() { d find-title "$DIALOG" \; item-state @ "$1" | tail -1 | sed 's/enabled=\([01]\).*/\1/'; }
selection() { d find-title "$DIALOG" \; send-item @ 1041 0x147 0 0 | tail -1; }  # CB_GETCURSEL
speed_once() { d find-title "$DIALOG" \; send-item @ 1045 0x400 0 0 | tail -1; }  # TBM_GETPOS
speed() { again_if_empty speed_once; }
caption() { d find-title "$DIALOG" \; item-text @ 1001 | tail -1; }
sound_file() { d find-title "$DIALOG" \; item-text @ 1040 | tail -1; }
click() { d find-title "$DIALOG" \; click @ "$1" \; sleep 300 >/dev/null; }
# The check boxes (on top, hint, tray, play again, sound), then list, slider, caption and file.
form() {
  echo "$(checked 1043) $(checked 1044) $(checked 1263) $(checked 1042) $(checked 1047)" \
    "$(selection) $(speed) [$(caption)] $(sound_file)"
}
expect_same_file() {
  cmp -s "$ini" "$out/original.ini" || e2e_fail "$out" "$1 changed the settings file"
}

# Opens on the file's values; the list holds the seven play times.
open_options
d find-title "$DIALOG" \; capture-window @ "$(winpath "$out/options.bmp")" >/dev/null
convert "$out/options.bmp" "$out/options.png"
e2e_expect "opened on the file" "$(form)" "0 0 1 1 0 3 4 [Play Speed        4  ] Sounds\\start.wav" "$out"
e2e_expect "play times" "$(d find-title "$DIALOG" \; list-items @ 1041 | tail -n +3 | paste -sd,)" \
  "1 hour,2 hour,4 hour,8 hour,16 hour,24 hour,Never Stop" "$out"

# Sound controls follow their check box.
e2e_expect "sound controls with the sound off" "$(enabled 1040)$(enabled 1036)$(enabled 1037)" "000" "$out"
click 1047
e2e_expect "sound controls with the sound on" "$(enabled 1040)$(enabled 1036)$(enabled 1037)" "111" "$out"
click 1047
e2e_expect "sound controls off again" "$(enabled 1040)$(enabled 1036)$(enabled 1037)" "000" "$out"

# "Always play again" and the play-time list.
click 1042
e2e_expect "unchecked: list disabled, Never Stop" "$(enabled 1041) $(selection)" "0 6" "$out"
click 1042
e2e_expect "checked again: list enabled, still Never Stop" "$(enabled 1041) $(selection)" "1 6" "$out"
d find-title "$DIALOG" \; select @ 1041 1 \; sleep 300 >/dev/null
e2e_expect "a chosen play time keeps the box checked" "$(checked 1042) $(selection)" "1 1" "$out"

# The slider's caption.
d find-title "$DIALOG" \; slide @ 1045 7 \; sleep 300 >/dev/null
e2e_expect "caption at 7" "$(caption)" "Play Speed        7  " "$out"

close_with 2
expect_same_file "Cancel"

# Default, then Cancel: the controls show the defaults, the file stays.
open_options
click 1161
e2e_expect "Default" "$(form)" "1 1 0 1 0 6 2 [Play Speed        2  ] Orvantic.wav" "$out"
e2e_expect "Default: sound controls off, list on" "$(enabled 1040)$(enabled 1041)" "01" "$out"
close_with 2
expect_same_file "Default then Cancel"

# Browse: the chosen file's full path lands in the box.
open_options
click 1047
d find-title "$DIALOG" \; click @ 1037 \; wait-title "Open" 20 \; set-text @ 1148 "$(winpath "$out/app/Zephyrin.exe")" \
  \; click @ 1 \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "the file-open dialog did not work"
e2e_expect "browsed sound file" "$(sound_file)" "$(winpath "$out/app/Zephyrin.exe")" "$out"

# OK: every key rewritten in place, in its order; the rest of the file untouched.
d find-title "$DIALOG" \; set-text @ 1040 'D:\Sounds\go.wav' \; select @ 1041 2 \; slide @ 1045 7 \; sleep 300 >/dev/null
click 1043
click 1044
click 1263
e2e_expect "before OK" "$(form)" "1 1 0 1 1 2 7 [Play Speed        7  ] D:\\Sounds\\go.wav" "$out"
close_with 1
printf '%s\r\n' "; written by the options test" "[SPEED]" "PlaySpeed:=7" "[GENERAL]" "AlwaysHint:=1" \
  "MinimizeToTray:=0" "AlwaysOnTop:=1" "[AUTO-PLAY]" "AlwaysPlayAgain:=1" "PlayTime:=2" "[SOUND]" \
  "PlaySoundOnStart2:=1" "SoundFile:=D:\\Sounds\\go.wav" "[Other]" "Keep:=this" >"$out/expected.ini"
if ! cmp -s "$ini" "$out/expected.ini"; then
  diff <(cat -A "$out/expected.ini") <(cat -A "$ini") >&2 || true
  e2e_fail "$out" "OK wrote an unexpected file"
fi
e2e_expect "topmost after OK" "$(d find-title "$APP_CAPTION" \; state @ | tail -1 | sed 's/.*topmost=//')" 1 "$out"

# The program reloaded the file: the dialog reopens on it. Taking topmost off applies at OK too.
open_options
e2e_expect "reopened" "$(form)" "1 1 0 1 1 2 7 [Play Speed        7  ] D:\\Sounds\\go.wav" "$out"
click 1043
close_with 1
e2e_expect "not topmost after OK" "$(d find-title "$APP_CAPTION" \; state @ | tail -1 | sed 's/.*topmost=//')" 0 "$out"

app_close
e2e_log "options test passed; screenshot in $out/options.png"
