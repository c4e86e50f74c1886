# The reference game beside Zephyrin: starting it and reading its log. Sourced after lib.sh; the
# script sets build (the Windows build tree) and out first.

GAME_TITLE="Balloon Sky - Zove Games"

# game_start LOG [refgame options...]: starts refgame.exe logging to LOG and waits for its window.
game_start() {
  local log=$1
  shift
  : >"$log"
  e2e_wine_start "$out/refgame.out" "$build/refgame.exe" "$@" --log "Z:${log//\//\\}" >/dev/null
  e2e_driver "$build" wait-title "$GAME_TITLE" 60 \; wait-stable @ 30 >/dev/null
}

# Lines of the log LOG with an event of kind $2 (and, when given, also matching $3).
game_events() {
  local log=$1 event=$2 also=${3:-}
  grep "\"event\":\"$event\"" "$log" | grep -e "$also" || true
}
game_count() { game_events "$@" | wc -l; }
game_has() { [ "$(game_count "$@")" -gt 0 ]; }

# What the assistant should have counted from the log: "GAMES BEST TOKENS". Every number shown on a
# round-end or game-over screen counts towards the tokens and the best; games are the game-overs.
game_tally() {
  awk '
    /"event":"gameover"/ { games++ }
    /"event":"(gameover|round)"/ {
      if (match($0, /"shown":-?[0-9]+/)) {
        shown = substr($0, RSTART + 8, RLENGTH - 8) + 0
        if (shown >= 0) { tokens += shown; if (shown > best) best = shown }
      }
    }
    END { printf "%d %d %d\n", games, best, tokens }' "$1"
}

# The shots of the log LOG that the game's boards did not allow, one a line: a shot on a board
# without a safe spot, or one that did not float away where there was one. Every board the
# game shows is logged ("sky") before it can be shot at, with whether it has a safe spot.
game_shot_faults() {
  awk '
    /"event":"sky"/ { board = ($0 ~ /"safe":true/) ? "safe" : "unsafe" }
    /"event":"shot"/ {
      if (board == "") print "shot before any board: " $0
      else if (board == "unsafe") print "shot on a board without a safe spot: " $0
      else if ($0 !~ /"result":"floated"/) print "shot did not float where a safe spot was: " $0
    }' "$1"
}

# A summary of the log for people: games, tokens, clicks and shots received.
game_summary() {
  local log=$1 tally
  read -r -a tally <<<"$(game_tally "$log")"
  echo "games completed: ${tally[0]}, best: ${tally[1]}, tokens: ${tally[2]}," \
    "clicks: $(game_count "$log" click), shots: $(game_count "$log" shot)," \
    "boards: $(game_count "$log" sky), without a safe spot: $(game_count "$log" sky '"safe":false')"
}
