#!/usr/bin/env bash
# The game's web page in a real browser (Debian's chromium or firefox-esr) with a window on Xvfb,
# its screen captured with XGetImage (import -window root):
#   - the page receives the mouse at the canvas pixel under it, and a press held on the sky is a shot
#     there;
#   - at 100 % the canvas equals refgame-render's frame, pixel for pixel, for a table of screens in
#     both art sets, and the page's log opens as refgame's does;
#   - inspect reads the browser window's capture as the page's log says it shows: the anchor at the
#     canvas's reported place, the signature of the log's screen line, the end screens' numbers;
#   - zoomed to 110 % and 125 % (Ctrl+plus) and at a device scale of 1.5 inspect locates no game and
#     would press nothing; Ctrl+0 makes the canvas exact again;
#   - scrolled by the keyboard, the part of the canvas in view is where the page's view line puts it;
#   - inspect --learn on captures of the alt art learns the alt art's letters and board, and button
#     pictures with which every screen reads as the log says.
# Captures, crops and logs stay in WORKDIR.
#
# Usage: browser_test.sh chromium|firefox TOOLS WEB WORKDIR
#   TOOLS: build/native/tools (refgame-render, inspect, artgen); WEB: build/web (game.html)
# Exit status 77 (skipped) when the browser or the page is not there.
set -euo pipefail
browser=$1
tools=$2
web=$3
work=$4
here=$(cd "$(dirname "$0")" && pwd)

case "$browser" in
  chromium) program=chromium ;;
  firefox) program=firefox-esr ;;
  *) echo "unknown browser $browser" >&2; exit 2 ;;
esac
if ! command -v "$program" >/dev/null; then
  echo "SKIP: $program is not installed (scripts/packages.sh installs it)"
  exit 77
fi
if [ ! -f "$web/game.html" ] || [ ! -f "$web/game_module.js" ]; then
  echo "SKIP: no web page in $web (zephyrin_build web needs emscripten)"
  exit 77
fi

source "$here/../../e2e/lib.sh"
trap e2e_cleanup EXIT
rm -rf "$work"
mkdir -p "$work"
started=$SECONDS

# The frame's place in refgame-render's default window, and the anchor's in the frame.
render_frame_x=192
render_frame_y=140
frame_w=640
frame_h=540
anchor_x=434
anchor_y=456

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

e2e_start_display 1600 1200
log="$work/page.log"
python3 "$here/serve.py" --root "$web" --port 0 --log "$log" >"$work/serve.out" 2>"$work/serve.err" &
E2E_PIDS+=("$!")
e2e_wait_for 20 grep -q '^serving ' "$work/serve.out" || { echo "FAIL the page server did not start"; exit 1; }
site=$(sed -n 's|^serving \(http://127\.0\.0\.1:[0-9]*/\)$|\1|p' "$work/serve.out" | head -n 1)

browser_pid=
window=
pages=0  # page loads so far: the log's "page" lines

# start_browser SCALE URL: a fresh profile and window at the screen's top-left corner.
start_browser() {
  local scale=$1 url=$2
  local profile="$work/profile-$browser-$scale"
  rm -rf "$profile"
  mkdir -p "$profile"
  if [ "$browser" = chromium ]; then
    local args=(--test-type --disable-gpu --no-first-run --no-default-browser-check --disable-background-networking
      --disable-component-update --disable-sync --disable-features=Translate,MediaRouter --password-store=basic --disable-smooth-scrolling --disable-dev-shm-usage
      --user-data-dir="$profile" --window-position=0,0 --window-size=1024,768 --force-device-scale-factor="$scale")
    [ "$(id -u)" -ne 0 ] || args+=(--no-sandbox)
    chromium "${args[@]}" "$url" >"$work/browser-$scale.log" 2>&1 &
  else
    cat >"$profile/user.js" <<EOF
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.urlbar.autoFill", false);
user_pref("general.smoothScroll", false);
user_pref("browser.translations.automaticallyPopup", false);
user_pref("app.update.disabledForTesting", true);
user_pref("network.captive-portal-service.enabled", false);
user_pref("layout.css.devPixelsPerPx", "$scale");
user_pref("toolkit.zoomManager.zoomValues", ".3,.5,.67,.8,.9,1,1.1,1.25,1.5,1.7,2,2.4,3");
EOF
    firefox-esr --no-remote --new-instance --profile "$profile" --window-size 1024,768 "$url" \
      >"$work/browser-$scale.log" 2>&1 &
  fi
  browser_pid=$!
  E2E_PIDS+=("$browser_pid")
  pages=$((pages + 1))
  wait_for_page || return 1
  window=$(xdotool search --onlyvisible --name 'Balloon Sky - Zove Games' | head -n 1)
  [ -n "$window" ]
}

stop_browser() {
  kill "$browser_pid" 2>/dev/null || true
  wait "$browser_pid" 2>/dev/null || true
  browser_pid=
}

page_count() { grep -c '"event":"page"' "$log" || true; }
# The log of the latest page load, from its "page" line on.
page_lines() { awk -v n="$pages" '/"event":"page"/ { k++ } k == n' "$log"; }
last_view() { page_lines | grep '"event":"view"' | tail -n 1; }
page_shown() { [ "$(page_count)" -ge "$pages" ] && page_lines | grep -q '"event":"view"'; }
wait_for_page() { e2e_wait_for 30 page_shown; }
moves_more_than() { [ "$(page_lines | grep -c '"kind":"move"')" -gt "$1" ]; }

# load QUERY: the page with these options, typed into the address bar.
load() {
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers ctrl+l
  sleep 0.3
  xdotool type --delay 2 "${site}game.html?$1"
  # Delete drops whatever the address bar completed the address to.
  xdotool key Delete Return
  pages=$((pages + 1))
  wait_for_page
}

json_number() { sed -n "s/.*\"$1\":\(-\{0,1\}[0-9.]*\).*/\1/p"; }
canvas_field() { last_view | sed 's/.*"canvas":\[\([^]]*\)\].*/\1/' | cut -d, -f"$1"; }
whole() { printf '%.0f' "$1"; }

capture() { import -window root "$1"; }

# The page's background where nothing covers it, as game.html sets it.
page_background='#E9EDF2'

# first_background CROP: the first pixel of a one-pixel-wide or -high part of the latest capture
# that shows the page's background, counted from its start.
first_background() {
  convert "$work/measure.png" -crop "$1" +repage -depth 8 txt:- |
    awk -v colour="$page_background" 'NR > 1 && !found && index($0, colour) { split($1, p, /[,:]/); print p[1] + p[2]; found = 1 }'
}

# The browser window's outer rectangle (its snapshot: one pixel wider and taller), and the viewport's
# top-left corner on the screen: where the page's background begins, above and left of the canvas.
# The page must then receive a mouse move over the canvas at the canvas pixel the canvas's reported
# place gives.
win_x=0 win_y=0 win_w=0 win_h=0 view_x=0 view_y=0
measure_window() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
  capture "$work/measure.png"
  local top left
  top=$(first_background "1x$win_h+$((win_x + 20))+$win_y")
  [ -n "$top" ] || { fail "no page background in the window's column $((win_x + 20))"; return 1; }
  view_y=$((win_y + top))
  left=$(first_background "${win_w}x1+$win_x+$((view_y + 10))")
  [ -n "$left" ] || { fail "no page background in the window's row $((view_y + 10))"; return 1; }
  view_x=$((win_x + left))
  echo "window $win_x,$win_y ${win_w}x$win_h, viewport at $view_x,$view_y"
  local moves expected line
  moves=$(page_lines | grep -c '"kind":"move"' || true)
  xdotool mousemove $((view_x + $(whole "$(canvas_field 1)") + 300)) $((view_y + $(whole "$(canvas_field 2)") + 200))
  if e2e_wait_for 10 moves_more_than "$moves"; then
    line=$(page_lines | grep '"kind":"move"' | tail -n 1)
    if [ "$(json_number x <<<"$line") $(json_number y <<<"$line")" = "300 200" ]; then
      echo "ok   the page receives the mouse at the canvas pixel under it"
    else
      fail "the mouse over canvas pixel 300,200 came to the page as $line"
    fi
  else
    fail "the page received no mouse move"
  fi
  # A press held on the sky for 1.5 s: the page receives it at the canvas pixel and the shot is logged there.
  # The page may take the down late on a busy machine; a hold of 500 ms or more still tells it from a click.
  local sx=$((view_x + $(whole "$(canvas_field 1)") + 300)) sy=$((view_y + $(whole "$(canvas_field 2)") + 348))
  xdotool mousemove "$sx" "$sy" mousedown 1 sleep 1.5 mouseup 1
  # Out of the window, so nothing hovers.
  xdotool mousemove 1599 1199
  if e2e_wait_for 10 shot_logged; then
    local down up shot
    down=$(page_lines | grep '"kind":"down"' | tail -n 1)
    up=$(page_lines | grep '"kind":"up"' | tail -n 1)
    shot=$(page_lines | grep '"event":"shot"' | tail -n 1)
    if [ "$(json_number x <<<"$down") $(json_number y <<<"$down") $(json_number x <<<"$shot") $(json_number y <<<"$shot")" = \
      "300 348 300 348" ] && grep -q '"button":"left"' <<<"$down$up" && [ "$(json_number held <<<"$up")" -ge 500 ]; then
      echo "ok   a press held on the sky comes to the page at its canvas pixel and makes a shot there"
    else
      fail "a press held on canvas pixel 300,348 came to the page as: $down $up $shot"
    fi
  else
    fail "a press held on the sky made no shot: $(page_lines | tail -n 4 | tr '\n' ' ')"
  fi
}
shot_logged() { page_lines | grep -q '"event":"shot"'; }

# reference NAME ART SEED SCREEN: refgame-render's frame for these options, as PNG.
reference() {
  "$tools/refgame-render" --seed "$3" --art "$2" --start "$4" --page-zoom 100 --out "$work/$1.render.bmp" \
    --log "$work/$1.render.log"
  convert "$work/$1.render.bmp" -crop "${frame_w}x$frame_h+$render_frame_x+$render_frame_y" +repage \
    "$work/$1.reference.png"
}

# differing NAME: pixels of the canvas in NAME's capture that differ from NAME's reference.
differing() {
  local left top
  left=$(whole "$(canvas_field 1)")
  top=$(whole "$(canvas_field 2)")
  convert "$work/$1.png" -crop "${frame_w}x$frame_h+$((view_x + left))+$((view_y + top))" +repage \
    "$work/$1.canvas.png"
  compare -metric AE "$work/$1.canvas.png" "$work/$1.reference.png" null: 2>&1 || true
}

# exact_capture NAME: captures until the canvas equals the reference (10 s at most); prints the
# differing pixels of the last capture.
exact_capture() {
  local deadline=$((SECONDS + 10)) count
  while :; do
    capture "$work/$1.png"
    count=$(differing "$1")
    [ "$count" = 0 ] || [ "$SECONDS" -ge "$deadline" ] && break
    sleep 0.3
  done
  echo "$count"
}

# window_snapshot NAME: NAME's capture cut to the browser window's snapshot, for inspect.
window_snapshot() {
  convert "$work/$1.png" -crop "$((win_w + 1))x$((win_h + 1))+$win_x+$win_y" +repage -alpha off -type TrueColor \
    "BMP3:$work/$1.window.bmp"
}

# check_screen ART SEED SCREEN [READ]: the page on SCREEN equals the render; with READ, inspect reads
# its window as the log says.
check_screen() {
  local art=$1 seed=$2 screen=$3 read=${4:-}
  local name="$browser-$screen-$art-$seed"
  load "seed=$seed&art=$art&start=$screen" || { fail "$name: the page did not load"; return; }
  reference "$name" "$art" "$seed" "$screen"
  local count
  count=$(exact_capture "$name")
  if [ "$count" = 0 ]; then
    echo "ok   $name: the canvas equals refgame-render's frame"
  else
    fail "$name: $count of $((frame_w * frame_h)) pixels differ from refgame-render's frame"
  fi
  # The page logs what refgame logs (its time aside) when it opens on this screen.
  local opening
  opening=$(wc -l <"$work/$name.render.log")
  if diff <(sed 's/"t":[0-9]*,//' "$work/$name.render.log") \
    <(page_lines | grep -v '"event":"\(view\|key\|mouse\)"' | head -n "$opening" | sed 's/"t":[0-9]*,//') \
    >"$work/$name.log-diff"; then
    echo "ok   $name: the page's log opens as refgame's"
  else
    fail "$name: the page's log opens otherwise than refgame's: $(cat "$work/$name.log-diff")"
  fi
  window_snapshot "$name"
  [ -n "$read" ] || return 0
  local signature left top final=0 round=0
  signature=$(page_lines | grep '"event":"screen"' | tail -n 1 | sed 's/.*"signature":"\([X.]*\)".*/\1/')
  left=$(whole "$(canvas_field 1)")
  top=$(whole "$(canvas_field 2)")
  case "$screen" in
    gameover-*) final=${screen#gameover-} ;;
    roundend-*) round=${screen#roundend-} ;;
  esac
  local expected actual
  expected=$(printf 'anchor: %d %d\nsignature: %s\nfinal: %d\nround: %d' \
    $((view_x - win_x + left + anchor_x)) $((view_y - win_y + top + anchor_y)) "$signature" "$final" "$round")
  echo "$expected" >"$work/$name.reading"
  actual=$("$tools/inspect" "$work/$name.window.bmp" --art "$art" | grep -v '^aim: ' || true)
  if [ "$actual" = "$expected" ]; then
    echo "ok   $name: inspect reads the window as the log says"
  else
    fail "$name: inspect reads the window otherwise than the log says"
    diff <(echo "$expected") <(echo "$actual") || true
  fi
}

# unreadable NAME WHAT: inspect locates no game in NAME's capture and would press nothing.
unreadable() {
  window_snapshot "$1"
  local output status=0
  output=$("$tools/inspect" "$work/$1.window.bmp") || status=$?
  if [ "$status" = 1 ] && grep -qx 'aim: -1 -1 0' <<<"$output"; then
    echo "ok   $1: $2: inspect locates no game and would press nothing"
  else
    fail "$1: $2: inspect exits with $status: $(tr '\n' ' ' <<<"$output")"
  fi
}

# zoom KEY PERCENT: a zoom key on the browser window, and the page's report of the zoom it gives
# (within a percent: a browser may round the pixel ratio, 110 % to 1.0909).
zoom() {
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$1"
  e2e_wait_for 10 zoom_is "$2"
}
zoom_is() {
  local reported
  reported=$(last_view | json_number zoom)
  [ -n "$reported" ] && [ "$reported" -ge $(($1 - 1)) ] && [ "$reported" -le $(($1 + 1)) ]
}

# --- 100 %: the frames and what inspect reads in them.
start_browser 1 "${site}game.html?start=board" || { fail "$browser did not show the page"; exit 1; }
measure_window
for art in builtin alt; do
  for screen in start board popup-3 corner-14 roundend-125 gameover-9041; do
    check_screen "$art" 1 "$screen" read
  done
  check_screen "$art" 1 gameover-displaced-40
done
echo "$browser: 100 % took $((SECONDS - started)) s"

# --- Zoomed pages: nothing to read; Ctrl+0 makes the canvas exact again.
name="$browser-zoom"
load "start=start"
reference "$name" builtin 1 start
for percent in 110 125; do
  if zoom ctrl+plus "$percent"; then
    sleep 1
    capture "$work/$name-$percent.png"
    unreadable "$name-$percent" "zoomed to $percent %"
  else
    fail "$name: Ctrl+plus did not zoom the page to $percent %: $(last_view)"
  fi
done
if zoom ctrl+0 100; then
  count=$(exact_capture "$name")
  [ "$count" = 0 ] && echo "ok   $name: after Ctrl+0 the canvas equals refgame-render's frame" ||
    fail "$name: after Ctrl+0 $count pixels differ from refgame-render's frame"
else
  fail "$name: Ctrl+0 did not reset the zoom: $(last_view)"
fi

# --- Scrolled by the keyboard: the view line follows the canvas, part of which is out of view.
# visible_part_equal NAME REFERENCE: the part of the canvas in view (the viewport cuts off what lies
# above or left of it) equals that part of REFERENCE's.
visible_part_equal() {
  local left top hidden_x hidden_y size
  left=$(whole "$(canvas_field 1)")
  top=$(whole "$(canvas_field 2)")
  hidden_x=$((left < 0 ? -left : 0))
  hidden_y=$((top < 0 ? -top : 0))
  size="$((frame_w - hidden_x))x$((frame_h - hidden_y))"
  capture "$work/$1.png"
  convert "$work/$1.png" -crop "$size+$((view_x + left + hidden_x))+$((view_y + top + hidden_y))" +repage \
    "$work/$1.canvas.png"
  convert "$work/$2.reference.png" -crop "$size+$hidden_x+$hidden_y" +repage "$work/$1.reference.png"
  [ "$(compare -metric AE "$work/$1.canvas.png" "$work/$1.reference.png" null: 2>&1)" = 0 ]
}
scrolled_to() { last_view | grep -q "\"scrollX\":$1,\"scrollY\":$2,"; }
scrolled_by_keys() { last_view | grep -q '"scrollX":[1-9][0-9]*,"scrollY":[1-9][0-9]*,'; }
name="$browser-scrolled"
# A click on the page's background beside the canvas gives the page the keyboard.
xdotool mousemove $((view_x + 10)) $((view_y + 10)) click 1 mousemove 1599 1199
xdotool key --clearmodifiers Right Right Down Down Down Down Down
if e2e_wait_for 10 scrolled_by_keys; then
  echo "scrolled: $(last_view)"
  if e2e_wait_for 10 visible_part_equal "$name" "$browser-zoom"; then
    echo "ok   $name: the canvas in view is where the view line puts it"
  else
    fail "$name: the canvas in view is not where the view line puts it: $(last_view)"
  fi
  xdotool key --clearmodifiers Left Left Up Up Up Up Up
  cp "$work/$browser-zoom.reference.png" "$work/$name-back.reference.png"
  if e2e_wait_for 10 scrolled_to 0 0 && [ "$(exact_capture "$name-back")" = 0 ]; then
    echo "ok   $name: scrolled back, the canvas equals refgame-render's frame"
  else
    fail "$name: scrolled back: $(last_view)"
  fi
else
  fail "$name: the page did not scroll: $(last_view)"
fi

# --- Learning from captures of the alt art.
learn_shots=()
for name in start board roundend-125 gameover-9041 gameover-displaced-40; do learn_shots+=("$work/$browser-$name-alt-1.window.bmp"); done
for seed in 11 12 13 14 15 16 17; do
  name="$browser-board-alt-$seed"
  load "seed=$seed&art=alt&start=board" || { fail "$name: the page did not load"; continue; }
  reference "$name" alt "$seed" board
  count=$(exact_capture "$name")
  [ "$count" = 0 ] || fail "$name: $count pixels differ from refgame-render's frame"
  window_snapshot "$name"
  learn_shots+=("$work/$name.window.bmp")
done
learnt="$work/learnt"
"$tools/artgen" --out "$work/alt-art" --art alt
# The ids of one family stand for each other (the reader searches them all, in order), so each
# family's learned pictures must be the pictures the art draws for it, under whichever of its ids.
same_picture() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1) && [ "$count" = 0 ]
}
learnt_family() {  # the art's pictures the screens show | the family's ids
  local drawn=$1 ids=$2 id art kept=0
  for id in $ids; do [ -f "$learnt/$id.bmp" ] && kept=$((kept + 1)); done
  for art in $drawn; do
    local found=
    for id in $ids; do
      [ -f "$learnt/$id.bmp" ] && same_picture "$learnt/$id.bmp" "$work/alt-art/$art.bmp" && found=$id
    done
    if [ -n "$found" ]; then
      echo "ok   the alt art's $art is learnt (as $found)"
    else
      fail "the alt art's $art is not among the learnt pictures of $ids"
    fi
  done
  local expected
  expected=$(wc -w <<<"$drawn")
  [ "$kept" = "$expected" ] || fail "$kept pictures learnt for $ids, where the screens show $expected"
}
# The start and play-again buttons are cut at the sizes of the ids their looks are given, which need
# not be the art's: what they must do is read every screen as the page's log says, with nothing
# but the learnt pictures.
read_with_learnt() {
  local reading name actual
  for reading in "$work/$browser"-*-alt-1.reading; do
    name=$(basename "$reading" .reading)
    actual=$("$tools/inspect" "$work/$name.window.bmp" --pictures "$learnt" | grep -v '^aim: ' || true)
    if [ "$actual" = "$(cat "$reading")" ]; then
      echo "ok   $name: read with the learnt pictures as the log says"
    else
      fail "$name: read with the learnt pictures otherwise than the log says"
      diff "$reading" <(echo "$actual") || true
    fi
  done
}
if "$tools/inspect" --learn "$learnt" "${learn_shots[@]}" >"$work/learnt.txt"; then
  kept=$(ls "$learnt"/99[678].bmp 2>/dev/null | wc -l)
  [ "$kept" = 2 ] || fail "$kept pictures learnt for the two buttons: $(ls "$learnt")"
  learnt_family "157 166" "157 166"
  learnt_family "167" "167 168 173"
  learnt_family "169" "169"
  read_with_learnt
else
  fail "inspect --learn learned nothing: $(cat "$work/learnt.txt")"
fi
echo "$browser: 100 %, zoom and learning took $((SECONDS - started)) s"

# --- A device scale of 1.5: nothing to read.
stop_browser
start_browser 1.5 "${site}game.html?start=start" || fail "$browser at a scale of 1.5 did not show the page"
if [ -n "$window" ]; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
  if last_view | grep -q '"zoom":150,'; then
    sleep 1
    capture "$work/$browser-scale-150.png"
    unreadable "$browser-scale-150" "at a device scale of 1.5"
  else
    fail "$browser at a scale of 1.5: the page reports $(last_view)"
  fi
fi
stop_browser
rm -rf "$work"/profile-*
echo "$browser: all took $((SECONDS - started)) s"
[ "$failures" -eq 0 ] || exit 1
# The screenshots stay; the pictures made from them only while they explain a failure.
rm -f "$work"/*.bmp
