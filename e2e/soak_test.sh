#!/usr/bin/env bash
# A long auto-play under Wine (the minutes given, else $ZEPHYRIN_SOAK_MINUTES, default 20): every
# minute the assistant's GDI and USER object counts and private bytes are sampled. After the warm-up
# (the first quarter) the object counts must be flat and the private bytes grow by at most 1 MiB.
# (Wine reports no GDI or USER objects: there the counts are 0, on Windows they are the program's.)
# Every press of the assistant's lands on the game, on something its screen takes a click on, and at
# the end the status fields show what the game's log counts.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
source "$(dirname "$0")/press_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
minutes=${4:-${ZEPHYRIN_SOAK_MINUTES:-20}}
log=$out/game.log
samples=$out/samples.txt
frame_x=180 frame_y=120

presses() { press_count injected down; }

press_record_start
app_install "$out/app"
xdotool mousemove 1270 1010
app_start "$out/app"
d find-title "$APP_CAPTION" \; place @ 1030 40 \; wait-stable @ 30 >/dev/null || e2e_fail "$out" "cannot move Zephyrin"
game_start "$log" --x 0 --y 0 --width 1000 --height 720 --frame-x $frame_x --frame-y $frame_y --seed 21 \
  --start start --pace FAST || e2e_fail "$out" "the game's window did not show"
expect_status message "Monitoring game..." 60
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
e2e_wait_for 60 game_has "$log" click '"element":"start"' || e2e_fail "$out" "PLAY was not clicked"

echo "minute gdi user private_kib games shots" >"$samples"
pressed=0
start=$SECONDS
for minute in $(seq 1 "$minutes"); do
  # The sampling period: nothing to poll for, the figures are wanted once a minute.
  wait_seconds=$((start + minute * 60 - SECONDS))
  [ "$wait_seconds" -le 0 ] || sleep "$wait_seconds"
  read -r _ gdi user bytes <<<"$(d find-title "$APP_CAPTION" \; process @ | tail -1 | tr '=' ' ' |
    awk '{ print $2, $4, $6, $8 }')"
  read -r games _ <<<"$(game_tally "$log")"
  echo "$minute $gdi $user $((bytes / 1024)) $games $(game_count "$log" shot)" >>"$samples"
  e2e_log "minute $minute: gdi=$gdi user=$user private=$((bytes / 1024)) KiB games=$games"
  # Auto-play is still on: the assistant pressed something in the last minute. (The message can read
  # "Searching for game area" for a moment when a screen change moves the marker.)
  [ "$(presses)" -gt "$pressed" ] || e2e_fail "$out" "nothing was pressed in minute $minute"
  pressed=$(presses)
done
d find-title "$APP_CAPTION" \; click @ 1003 >/dev/null
expect_status message "Monitoring game..." 60
column -t "$samples" >&2

# After the warm-up: the object counts of the last three quarters stay within 2 of each other, and
# the private bytes grow by at most 1 MiB from the first of their samples to the last. (The heap gives
# some back now and then: a higher sample before the first one is where the growth is counted from.)
warm=$(((minutes + 3) / 4))
read -r gdi_spread user_spread objects first_kib last_kib <<<"$(awk -v warm="$warm" '
  NR > 1 && $1 <= warm && $4 > high { high = $4 }
  NR > 1 && $1 > warm {
    if (n == 0) { gmin = gmax = $2; umin = umax = $3; first = $4 > high ? $4 : high }
    gmin = $2 < gmin ? $2 : gmin; gmax = $2 > gmax ? $2 : gmax
    umin = $3 < umin ? $3 : umin; umax = $3 > umax ? $3 : umax; objects += $2 + $3; last = $4; n++ }
  END { print gmax - gmin, umax - umin, objects, first, last }' "$samples")"
if [ "$objects" = 0 ]; then
  e2e_log "Wine reports no GDI/USER objects: the object check cannot fail here"
else
  e2e_log "after minute $warm: GDI objects vary by $gdi_spread, USER objects by $user_spread"
  [ "$gdi_spread" -le 2 ] || e2e_fail "$out" "GDI objects grow during play (spread $gdi_spread)"
  [ "$user_spread" -le 2 ] || e2e_fail "$out" "USER objects grow during play (spread $user_spread)"
fi
e2e_log "after minute $warm: private bytes from $first_kib KiB to $last_kib KiB"
[ $((last_kib - first_kib)) -le 1024 ] ||
  e2e_fail "$out" "private bytes grow during play: $((last_kib - first_kib)) KiB after the warm-up"

press_record_stop
e2e_log "clicks: $(game_count "$log" click), shots: $(game_count "$log" shot)"
press_check "$log:$frame_x:$frame_y"
press_shots_held "$log"

read -r games best tokens <<<"$(game_tally "$log")"
e2e_log "$(game_summary "$log")"
[ "$games" -gt 0 ] || e2e_fail "$out" "no game was completed"
expect_status games "Games: $games" 10
expect_status best "Best: $best" 10
expect_status tokens "Tokens: $tokens" 10
e2e_log "soak test passed: $minutes minutes; samples in $samples"
