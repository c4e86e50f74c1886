# Shared pieces of the tests of a game whose pictures Zephyrin learns: its kept pictures, and the
# user's rounds while the board is learned (the assistant makes no shot until the board is known).
# Sourced after app_lib.sh and game_lib.sh; reads $log (the game's log), $folder (the program's
# LearnedPictures) and $out, and USER_SHOT_X/USER_SHOT_Y, the screen point of the user's shots, and
# USER_SHOT_LOG_Y, the row the game's log gives them (above the band the assistant aims into, board
# rows 168 to 252, so that the log tells them apart).

message_is() { status message "$1" 0 2>/dev/null; }
# A kept picture is a whole 24-bit BMP of the size its id has: "ID WIDTH HEIGHT".
kept_picture_ok() {
  python3 - "$folder/$1.bmp" "$2" "$3" <<'PY'
import struct, sys
try:
    data = open(sys.argv[1], 'rb').read()
except OSError:
    sys.exit(1)
width, height = struct.unpack('<ii', data[18:26])
bits, = struct.unpack('<H', data[28:30])
pitch = (width * 3 + 3) // 4 * 4
ok = data[:2] == b'BM' and bits == 24 and width == int(sys.argv[2]) and abs(height) == int(sys.argv[3])
ok = ok and len(data) >= struct.unpack('<I', data[10:14])[0] + pitch * abs(height)
sys.exit(0 if ok else 1)
PY
}

# A ready board without the corner button that the assistant plays as a sequence (click, then its
# confirmation 100 ms later): a user's press inside that sequence leaves the confirmation showing
# the button, which the assistant then clicks again.
board_ready() {
  local last
  last=$(game_events "$log" screen | tail -1)
  grep -q '"screen":"board-ready"' <<<"$last" && ! grep -q '"signature":"...............X' <<<"$last"
}
program_shot_count() { game_events "$log" shot | grep -vc "\"y\":$USER_SHOT_LOG_Y," || true; }
# The game's log without the user's shots.
program_shots_log() { grep -v -e "\"event\":\"shot\".*\"y\":$USER_SHOT_LOG_Y," "$1" >"$2" || true; }

# The user shoots on each board ready for a while, until the board's picture is kept; fails when the
# assistant shoots meanwhile, or after SECONDS.
learn_board_by_hand() {
  local deadline=$((SECONDS + $1)) ready_since="" hand=0 before
  before=$(program_shot_count)
  while ! kept_picture_ok 169 560 281; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "$out" "the board was not learned ($hand shots of the user's)"
    [ "$(program_shot_count)" = "$before" ] || e2e_fail "$out" "a shot of the assistant's while the board was learned"
    if board_ready && message_is "Learning the game..."; then
      [ -n "$ready_since" ] || ready_since=$SECONDS
      if [ $((SECONDS - ready_since)) -ge 2 ]; then
        xdotool mousemove "$USER_SHOT_X" "$USER_SHOT_Y" mousedown 1 sleep 0.4 mouseup 1 mousemove 1270 1010
        hand=$((hand + 1)) ready_since=""
      fi
    else
      ready_since=""
    fi
    sleep 0.5
  done
  e2e_log "the board learned after $hand shots of the user's, none of the assistant's"
}

# Every shot of the assistant's where the board allowed it (some are wanted).
expect_shots_allowed() {
  local faults
  program_shots_log "$log" "$out/program-shots.log"
  faults=$(game_shot_faults "$out/program-shots.log")
  [ -z "$faults" ] || e2e_fail "$out" "shots the boards did not allow:"$'\n'"$faults"
  [ "$(game_count "$out/program-shots.log" shot)" -gt 0 ] || e2e_fail "$out" "no shot of the assistant's"
  e2e_log "$(game_count "$out/program-shots.log" shot) shots of the assistant's, each where the board allowed"
}
