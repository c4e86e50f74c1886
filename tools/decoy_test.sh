#!/usr/bin/env bash
# No lock on a page that is not the game: the game reader, run as the program runs it while no
# game is known (decoy-scan), neither locks nor learns anything on
#   - the pictures of installed Debian packages that decoy_corpus.sh makes (at least 300 of them,
#     each in windows of four sizes), and flat colours and noise: no anchor by the probes' hash
#     values either;
#   - pictures close to the game: the reference game's screens in the art the program has never
#     seen with every probe region disturbed, and its start screen (in both arts) with the start
#     button's caption painted over;
# while the reference game's own screens, through the same program, lock: with the program's
# pictures in its own art, and by learning (a picture learned) in the other.
# Prints the count of pictures and of locks.
#
# Usage: decoy_test.sh DECOY_SCAN NEAR_GAME REFGAME_RENDER WORKDIR
set -euo pipefail
scan=$1
near_game=$2
render=$3
work=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
convert=$(command -v /usr/bin/convert || command -v convert)
jobs=${DECOY_CORPUS_JOBS:-8}
corpus="$work/corpus"
mkdir -p "$work"
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# field LINE NAME: the value of NAME=value in a summary line of decoy-scan.
field() { sed -n "s/.* $2=\([0-9]*\).*/\1/p" <<<"$1"; }

bash "$here/decoy_corpus.sh" "$corpus"

# The corpus, kind by kind, converted to BMP a batch at a time (the BMP files of all of it would
# take more than a gigabyte).
pictures=0
package_pictures=0
windows=0
locks=0
learned=0
anchors=0
fewest_looks=
for kind in wallpapers icons pages synthetic; do
  mapfile -t files < <(find "$corpus/$kind" -name '*.png' | sort)
  for ((i = 0; i < ${#files[@]}; i += 64)); do
    batch="$work/batch"
    rm -rf "$batch"
    mkdir -p "$batch"
    # shellcheck disable=SC2016  # the script of bash -c takes its arguments as $0, $1, $2
    printf '%s\n' "${files[@]:i:64}" |
      xargs -P "$jobs" -I{} bash -c '"$0" "$1" -alpha off -depth 8 -type TrueColor "BMP3:$2/$(basename "$1" .png).bmp"' \
        "$convert" {} "$batch"
    output=$("$scan" "$batch")
    grep -v "^$batch: " <<<"$output" | sed "s|^$batch/|$kind/|" || true
    summary=$(grep "^$batch: " <<<"$output")
    n=$(field "$summary" pictures)
    pictures=$((pictures + n))
    [ "$kind" = synthetic ] || package_pictures=$((package_pictures + n))
    windows=$((windows + $(field "$summary" windows)))
    locks=$((locks + $(field "$summary" builtin-locks) + $(field "$summary" learning-locks)))
    learned=$((learned + $(field "$summary" learned)))
    anchors=$((anchors + $(field "$summary" fingerprint-anchors)))
    looks=$(field "$summary" fewest-looks)
    if [ -z "$fewest_looks" ] || [ "$looks" -lt "$fewest_looks" ]; then fewest_looks=$looks; fi
    rm -rf "$batch"
  done
done
echo "corpus: $pictures pictures ($package_pictures from packages) in $windows windows: $locks locks (either reader), $learned learned," \
  "$anchors anchors by the probes' hash values; at least $fewest_looks whole-window looks in each window"
[ "$package_pictures" -ge 300 ] || fail "the corpus holds only $package_pictures pictures from packages (300 at least)"
[ "$locks" -eq 0 ] || fail "$locks locks in the corpus's windows (of either reader)"
[ "$learned" -eq 0 ] || fail "$learned windows of the corpus taught a picture"
[ "$anchors" -eq 0 ] || fail "$anchors windows of the corpus gave an anchor by the probes' hash values"
# Without several whole-window looks the learner was not given its chance.
[ "${fewest_looks:-0}" -ge 3 ] || fail "the learner looked at a whole window only ${fewest_looks:-0} times"

# The reference game's screens: the controls, and the near-game pictures made from them.
controls="$work/controls"
near="$work/near-game"
rm -rf "$controls" "$near"
mkdir -p "$controls" "$near"
# PLACE: window width, height, frame x, y; the anchor lies at (434, 456) in the frame.
places=("1024 768 192 140" "1300 1000 0 0")
for place in "${places[@]}"; do
  read -r width height frame_x frame_y <<<"$place"
  anchor="$((frame_x + 434)) $((frame_y + 456))"
  for art in builtin alt; do
    for screen in start board roundend-125 gameover-9041; do
      name="$screen-$art-${width}x$height"
      "$render" --start "$screen" --art "$art" --width "$width" --height "$height" --frame-x "$frame_x" \
        --frame-y "$frame_y" --out "$controls/$name.bmp"
      # shellcheck disable=SC2086
      if [ "$art" = alt ] && ! "$near_game" disturb-probes $anchor "$controls/$name.bmp" "$near/$name-disturbed.bmp"; then
        fail "$name with its probe regions disturbed still shows a probe's picture"
      fi
      # shellcheck disable=SC2086
      if [ "$screen" = start ]; then
        "$near_game" no-caption $anchor "$controls/$name.bmp" "$near/$name-no-caption.bmp"
      fi
    done
  done
done

output=$("$scan" --as-shown "$near")
echo "$output"
summary=$(grep "^$near: " <<<"$output")
near_locks=$(($(field "$summary" builtin-locks) + $(field "$summary" learning-locks)))
echo "near the game: $(field "$summary" pictures) pictures: $near_locks locks, $(field "$summary" learned) learned," \
  "$(field "$summary" fingerprint-anchors) anchors by the probes' hash values"
[ "$near_locks" -eq 0 ] || fail "$near_locks locks on pictures close to the game (of either reader)"
[ "$(field "$summary" learned)" -eq 0 ] || fail "a picture close to the game taught a picture"
[ "$(field "$summary" fewest-looks)" -ge 3 ] || fail "the learner looked at a near-game window fewer than 3 times"

# The controls lock where the game's anchor is: in their own art with the program's pictures, in
# the other by learning.
output=$("$scan" --as-shown --cycles 2 "$controls")
for bmp in "$controls"/*.bmp; do
  name=$(basename "$bmp" .bmp)
  place=${name##*-}
  for p in "${places[@]}"; do
    read -r width height frame_x frame_y <<<"$p"
    [ "${width}x$height" = "$place" ] && anchor="$((frame_x + 434)) $((frame_y + 456))"
  done
  line=$(grep "^$bmp " <<<"$output" || true)
  case "$name" in
    *-builtin-*) expected="builtin lock at $anchor;" ;;
    *) expected="learning lock at $anchor;.* learned [0-9]*;" ;;
  esac
  if grep -q "$expected" <<<"$line"; then
    echo "ok   control $name: ${line#*: }"
  else
    fail "control $name: ${line:-no lock}"
  fi
done

# Shown as the corpus is, in windows larger than the game's, two of them lock too, where the
# window shows the game's anchor: the 1025 x 769 snapshot is centred in the window, and locked
# before the first scroll.
framed="$work/framed-controls"
rm -rf "$framed"
mkdir -p "$framed"
cp "$controls/start-builtin-1024x768.bmp" "$controls/board-alt-1024x768.bmp" "$framed/"
output=$("$scan" "$framed")
for name in start-builtin-1024x768 board-alt-1024x768; do
  for window in 1280x900 1600x1000; do
    line=$(grep "^$framed/$name.bmp $window: " <<<"$output" || true)
    anchor="$(((${window%x*} - 1025) / 2 + 626)) $(((${window#*x} - 769) / 2 + 596))"
    case "$name" in
      *-builtin-*) expected="builtin lock at $anchor;" ;;
      *) expected="learning lock at $anchor;.* learned [0-9]*;" ;;
    esac
    if grep -q "$expected" <<<"$line"; then
      echo "ok   control $name in a window of $window: ${line#*: }"
    else
      fail "control $name in a window of $window: ${line:-no lock}"
    fi
  done
done

[ "$failures" -eq 0 ]
