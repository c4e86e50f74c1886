# Every mouse press on the desktop, as a low-level mouse hook in another Wine process sees it (synthetic
# input never reaches the X server, so this is the only place all of it shows), checked against the
# reference game's log. Sourced after lib.sh, app_lib.sh and game_lib.sh; the script sets build and out.
#
#   press_record_start          before the assistant can press; stopped at the end by press_record_stop
#   press_check LOG:FX:FY ...   the game logs of the run in order, each with its frame's offset in the window;
#                               LOG:PX:PY:page for a web page's own log: PX PY the page's place in the window
#   press_none_between T1 T2 WHAT   no press of the assistant's between two times (ms, date +%s%3N)
#   press_moved_to_since X Y T  a synthetic move to within 2 pixels of the screen point X Y at or after T
#   press_shots_held LOG        every shot in the game's log held its whole length, none given way

PRESSES=$out/presses.txt
PRESSES_STOP=$out/presses.stop
MOVES=$out/moves.txt

press_now() { date +%s%3N; }

press_record_start() {
  rm -f "$PRESSES" "$PRESSES_STOP" "$MOVES"
  e2e_wine_start "$out/press-recorder.out" "$build/zdriver.exe" record-presses "$(winpath "$PRESSES")" \
    "$(winpath "$PRESSES_STOP")" "$GAME_TITLE" "$(winpath "$MOVES")" >/dev/null
  e2e_wait_for 60 grep -q '^# recording' "$PRESSES" || e2e_fail "$out" "the press recorder did not start"
}

press_record_stop() {
  : >"$PRESSES_STOP"
  e2e_wait_for 30 grep -q '^# stopped' "$PRESSES" || e2e_fail "$out" "the press recorder did not stop"
}

# The recorder's lines of presses by SOURCE (injected: the assistant's; user: the hand's) of KIND.
press_lines() { awk -v source="$1" -v kind="$2" '$1 !~ /^#/ && $6 == source && $2 == kind' "$PRESSES"; }
press_count() { press_lines "$@" | wc -l; }
# The synthetic moves (the assistant's: its moves show nowhere else under Wine) are in $MOVES.
press_moved_to_since() {
  awk -v x="$1" -v y="$2" -v since="$3" '$1 >= since && $2 == "move" && ($3 - x) ^ 2 <= 4 && ($4 - y) ^ 2 <= 4 { found = 1 }
    END { exit !found }' "$MOVES"
}
# Every press of the assistant's so far has been let go.
press_released() { [ "$(press_count injected down)" = "$(press_count injected up)" ]; }

# The assistant's presses and releases must be exactly those the games' logs received, one for one at
# the same points, each press on the game's window with nothing in front of it, and each press inside
# something the game's screen of that moment takes a click on. The user's own presses (not injected)
# are told apart: those that reached the game are matched to its log and otherwise left out.
# A web page's own log (":page") has canvas points (the frame's), and "view" lines: from each on the
# canvas lies where it says in the page. In every log, a press received while a view line says the
# page is not at 100 % is a fault.
# A release of the assistant's that the user's move overtook: when the user moves during a hold,
# the hook may see the release at the held point while the game receives it where the move took the
# cursor. Such a release is accepted when the game received that move during the hold (the
# assistant never moves while it holds) and the recorder saw the release at the held point.
press_check() {
  local game logs=() fx fy log program
  for game in "$@"; do
    IFS=: read -r log fx fy kind <<<"$game"
    logs+=("$log")
    echo "#log $fx $fy ${kind:-window}"
    cat "$log"
  done >"$out/press-logs.txt"
  program=$(cat <<'AWK'
# Where a click counts in the game's frame (inclusive rectangles), by the view the log names: the
# game's buttons, the board while it is ready, and the bag, bell and gift while the signature shows them.
function inside(x, y, l, t, r, b) { return x >= l && x <= r && y >= t && y <= b }
function on_target(view, sig, x, y) {
  if (view == "start") return inside(x, y, 431, 444, 586, 471) || inside(x, y, 423, 448, 558, 467)
  if (view == "roundend") return inside(x, y, 411, 346, 518, 371)
  if (view == "gameover") return inside(x, y, 411, 306, 518, 331)
  if (view == "gameover-displaced") return inside(x, y, 361, 494, 516, 521)
  if (view == "confirm") return inside(x, y, 218, 349, 423, 395) || inside(x, y, 427, 265, 445, 283)
  if (view ~ /^popup-/) return inside(x, y, popup_l[view], popup_t[view], popup_l[view] + 35, popup_t[view] + 18)
  if (view !~ /^board-(ready|flight|popped)$/) return 0
  if (substr(sig, 14, 1) == "X" && inside(x, y, 90, 17, 107, 39)) return 1
  if (substr(sig, 15, 1) == "X" && inside(x, y, 63, 22, 77, 35)) return 1
  if (substr(sig, 16, 1) == "X" && inside(x, y, 31, 18, 51, 39)) return 1
  return view == "board-ready" && inside(x, y, 40, 148, 599, 428)
}
function field(line, key,   text) {
  if (!match(line, "\"" key "\":(\"[^\"]*\"|-?[0-9]+)")) return ""
  text = substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 3)
  gsub(/"/, "", text)
  return text
}
function number(line, key) { return match(line, "\"" key "\":-?[0-9.]+") ? substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 3) + 0 : "" }
function round(value) { return value < 0 ? -int(-value + 0.5) : int(value + 0.5) }
function problem(text) { problems++; if (problems <= 10) print "  " text }
BEGIN {
  split("1 314 274 2 299 290 3 314 269 5 314 352 6 316 357 7 314 362 8 309 384 9 485 341 10 314 307", p, " ")
  for (i = 1; i <= 27; i += 3) { popup_l["popup-" p[i]] = p[i + 1]; popup_t["popup-" p[i]] = p[i + 2] }
}
# The games' logs: every press and release received, with the screen showing then.
# A point of the log is the window point x + ox, y + oy, and the frame point x - frx, y - fry.
FNR == NR && /^#log / {
  fx = $2; fy = $3; page = $4 == "page"; view = ""; sig = ""; zoom = 100; holding = 0
  ox = oy = 0; frx = fx; fry = fy
  next
}
FNR == NR && /"event":"view"/ {
  zoom = number($0, "zoom")
  if (!page) next
  if (!match($0, /"canvas":\[[^]]*\]/)) { problem("a view line without the canvas: " $0); next }
  split(substr($0, RSTART + 10, RLENGTH - 11), canvas, ",")
  ox = fx + round(canvas[1]); oy = fy + round(canvas[2]); frx = fry = 0
  next
}
FNR == NR && /"event":"screen"/ { view = field($0, "screen"); sig = field($0, "signature"); next }
FNR == NR && /"event":"mouse"/ {
  kind = field($0, "kind")
  if (kind == "move" && holding) { moved_x = field($0, "x") + ox; moved_y = field($0, "y") + oy; moved = 1 }
  if (kind != "down" && kind != "up") next
  n++; gkind[n] = kind; gbutton[n] = field($0, "button"); gx[n] = field($0, "x") + ox; gy[n] = field($0, "y") + oy
  # The release came where a move received during the hold took the cursor.
  gmoved[n] = kind == "up" && holding && moved && moved_x == gx[n] && moved_y == gy[n]
  holding = kind == "down"; moved = 0
  gview[n] = view; gsig[n] = sig; gfx[n] = frx + ox; gfy[n] = fry + oy; gline[n] = $0
  if (kind == "down" && round(zoom) != 100) problem("a press received while the page was at " zoom " %: " $0)
  next
}
FNR == NR { next }
# The recorder's lines: ms kind button x y source origin-x origin-y on-window|elsewhere.
/^#/ { next }
{
  j = matched + 1
  same = $7 != "-" && j <= n && gkind[j] == $2 && gbutton[j] == $3 && gx[j] == $4 - $7 && gy[j] == $5 - $8
  if ($6 == "user") { if (same) { matched++; user[$2]++ }; next }
  injected[$2]++
  # A hold let go once the game is gone or minimised: the game sees no release then.
  if ($7 == "-" && $2 == "up") next
  if ($7 == "-") { problem("a press at " $4 "," $5 " with no game window showing (ms " $1 ")"); next }
  if (!same && $2 == "up" && j <= n && gkind[j] == "up" && gbutton[j] == $3 && gmoved[j] && j > 1 && \
      gkind[j - 1] == "down" && gx[j - 1] == $4 - $7 && gy[j - 1] == $5 - $8) {
    matched++; overtaken++
    next
  }
  if (!same) {
    problem("a " $2 " at " $4 "," $5 " (" ($4 - $7) "," ($5 - $8) " in the game's window, ms " $1 ") is not the game's next received " \
      (j <= n ? gline[j] : "(none left)"))
    next
  }
  matched++
  if ($2 != "down") next
  if ($9 != "on-window") problem("a press at " $4 "," $5 " not on the game's window, something in front of it (ms " $1 ")")
  if (!on_target(gview[j], gsig[j], gx[j] - gfx[j], gy[j] - gfy[j]))
    problem("a press at frame point " (gx[j] - gfx[j]) "," (gy[j] - gfy[j]) " off every target of view " gview[j] " " gsig[j] \
      " (ms " $1 ")")
}
END {
  if (matched < n) problem("the game received " (n - matched) " presses or releases the recorder did not see; the first: " \
    gline[matched + 1])
  printf "presses: %d of the assistant's (%d releases, %d overtaken by the user's move), %d of the user's on the game; %d problems\n",
    injected["down"], injected["up"], overtaken, user["down"], problems
  exit problems > 0
}
AWK
  )
  if ! awk "$program" "$out/press-logs.txt" "$PRESSES" >"$out/press-check.txt"; then
    cat "$out/press-check.txt" >&2
    e2e_fail "$out" "the recorded presses do not agree with the game's log ${logs[*]}"
  fi
  e2e_log "$(tail -1 "$out/press-check.txt")"
}

# No press of the assistant's between T1 and T2 (ms since 1970).
press_none_between() {
  local from=$1 to=$2 what=$3 during
  during=$(press_lines injected down | awk -v from="$from" -v to="$to" '$1 >= from && $1 <= to' | wc -l)
  e2e_log "$what: $during presses of the assistant's in $((to - from)) ms"
  e2e_expect "presses of the assistant's $what" "$during" 0 "$out"
}

# Every shot the game's log LOG received was held as long as the aim makes it, and the assistant did
# not give way after it. The aim holds 4 or 5 ms (4 while the signature's position 16 shows) per
# pixel between the aimed point and the nearest dark object, which is at least 120 pixels away: a
# shot held less than 480 or 600 ms was broken off. A hold given way to (the cursor left the held
# point) ends with the move back and, at once, the move to the point saved when auto-play went on,
# before the pause: two moves off the held point, to two points, within 50 ms of each other, in the
# first 200 ms after the release and before the next press (the hook may report one move twice).
# An undisturbed hold ends with the move back alone (a next target's move comes 100 ms later at the
# soonest). Clicks are not judged: a click never gives way, and the X pointer, which the recorder
# cannot follow inside one, may take the cursor back at its release, a move off the point just
# before the move back.
# On a busy machine the recorder may put the X pointer there only after the hold began, and Wine
# then breaks the hold off as a move of the user's: the recorder marks such a press (unfollowed),
# and each one excuses one broken shot; a follower late for half the holds or more fails.
press_shots_held() {
  local log=$1 short disturbed late holds excused
  short=$(awk '
    /"event":"screen"/ && match($0, /"signature":"[^"]*"/) { sig = substr($0, RSTART + 13, RLENGTH - 14) }
    /"event":"shot"/ && match($0, /"held":[0-9]+/) {
      held = substr($0, RSTART + 7, RLENGTH - 7) + 0
      least = substr(sig, 17, 1) == "X" ? 480 : 600
      if (held < least) print "  held " held " ms, less than " least ": " $0
    }' "$log")
  disturbed=$(awk '
    FNR == NR { if ($1 !~ /^#/ && $6 == "injected") {
                  if ($2 == "down") { down = $1; dx = $4; dy = $5; if (n && !next_down[n]) next_down[n] = $1 }
                  else if ($2 == "up") { n++; dn[n] = down; up[n] = $1; hx[n] = dx; hy[n] = dy } }
                next }
    $2 == "move" { moves++; mt[moves] = $1; mx[moves] = $3; my[moves] = $4 }
    END {
      for (i = 1; i <= n; i++) {
        if (up[i] - dn[i] <= 40) continue
        last = ""
        for (m = 1; m <= moves; m++) {
          if (mt[m] < up[i] || mt[m] > up[i] + 200 || (next_down[i] && mt[m] >= next_down[i])) continue
          if ((mx[m] - hx[i]) ^ 2 <= 4 && (my[m] - hy[i]) ^ 2 <= 4) continue
          if (last != "" && mx[m] == lx && my[m] == ly) continue
          if (last != "" && mt[m] - last <= 50) { print "  the press at " hx[i] "," hy[i] " released at ms " up[i] " was given way to: a move to " mx[m] "," my[m] " at ms " mt[m]; break }
          last = mt[m]; lx = mx[m]; ly = my[m]
        }
      }
    }' "$PRESSES" "$MOVES")
  # Holds (presses of the assistant's longer than a click) and those the follower was late for.
  read -r holds late <<<"$(awk '
    FNR == NR { if ($2 == "unfollowed") { u++; ut[u] = $1 } next }
    $1 !~ /^#/ && $6 == "injected" && $2 == "down" { down = $1 }
    $1 !~ /^#/ && $6 == "injected" && $2 == "up" && down != "" && $1 - down > 40 {
      holds++
      for (i = 1; i <= u; i++) if ((ut[i] - down) ^ 2 <= 25) { late++; break }
      down = ""
    }
    END { print holds + 0, late + 0 }' "$MOVES" "$PRESSES")"
  e2e_log "shots held: $(game_count "$log" shot), held (ms): $(game_events "$log" shot | sed -E 's/.*"held":([0-9]+).*/\1/' | tr '\n' ' ')"
  if [ "$late" -gt 0 ]; then
    e2e_log "the X pointer reached $late of $holds holds only after they began (a busy machine): as many broken shots are excused"
  fi
  [ "$holds" -gt 0 ] || e2e_fail "$out" "no hold of the assistant's to judge"
  [ $((2 * late)) -lt "$holds" ] || e2e_fail "$out" "the X pointer followed the assistant in time for only $((holds - late)) of $holds holds"
  excused=$late
  if [ -n "$short" ] && [ "$(wc -l <<<"$short")" -gt "$excused" ]; then
    e2e_fail "$out" "shots broken off before their length:"$'\n'"$short"
  fi
  if [ -n "$disturbed" ] && [ "$(wc -l <<<"$disturbed")" -gt "$excused" ]; then
    e2e_fail "$out" "undisturbed shots given way to:"$'\n'"$disturbed"
  fi
}
