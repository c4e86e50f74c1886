#!/usr/bin/env bash
# News in UTF-8 behind a byte-order mark shows its own letters. "für böse" is drawn exactly as wide as
# its plain twin "fur bose" and differs from it only by the few pixels of the two diaereses; drawn as
# 8-bit text it would read "fÃ¼r bÃ¶se", two letters wider, and with the mark not skipped it would not
# show at all.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ticker_lib.sh"
ticker_begin "$@"
mkdir -p "$out/feed"
ticker_serve "$out/feed" "$out/server.log"

# Shows the text $2 (after the bytes $3) in a host of its own and keeps the ticker's strip as $out/$1.png.
show() {
  local name=$1 text=$2 prefix=$3
  ticker_write_feed "$out/feed" 600 ZOVE "$text" "$prefix"
  ticker_start_host "$out/cwd-$name" "$out/$name.log" --close-after 15000
  ticker_log_line "$out/$name.log" "window visible " 60 >/dev/null || e2e_fail "$out" "no ticker window for $name"
  local x y w h white=0
  read -r x y w h <<<"$(ticker_screen_rect "$out/$name.log")"
  for _ in $(seq 1 25); do
    e2e_screenshot "$out/$name-screen.png"
    convert "$out/$name-screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$out/$name.png" 2>/dev/null
    white=$(ticker_colour_share "$out/$name.png" "0 0 $w $h" "#FFFFFF")
    ticker_at_least "$white" 0.005 && break
    sleep 0.2
  done
  ticker_at_least "$white" 0.005 || e2e_fail "$out" "no text in the ticker for $name"
  ticker_log_line "$out/$name.log" "exit" 60 >/dev/null || e2e_fail "$out" "the host for $name did not exit"
}

# "x-extent left right" of the text: the columns holding anything but the red field.
ink_columns() {
  convert "$1" -fill black -opaque "#FF0000" -fill white +opaque black -scale "x1!" -threshold 0 txt:- 2>/dev/null |
    awk -F'[,:]' '/white|#FFFFFF/ { if (first == "") first = $1; last = $1 } END { print first, last }'
}

show unicode "$(printf 'f\xc3\xbcr b\xc3\xb6se')" "$(printf '\xef\xbb\xbf')"
show plain "fur bose" ""

read -r ul ur <<<"$(ink_columns "$out/unicode.png")"
read -r pl pr <<<"$(ink_columns "$out/plain.png")"
[ -n "$ul" ] && [ -n "$pl" ] || e2e_fail "$out" "no text found in the strips"
e2e_expect "text columns" "$ul $ur" "$pl $pr" "$out"
differing=$(compare -metric AE "$out/unicode.png" "$out/plain.png" null: 2>&1 >/dev/null || true)
# Two diaereses: a handful of pixels, none elsewhere.
[ "${differing%%.*}" -gt 0 ] 2>/dev/null && [ "${differing%%.*}" -le 16 ] ||
  e2e_fail "$out" "the strips differ by $differing pixels, not by two diaereses"
ticker_expect_empty_dir "$out/cwd-unicode" "$out"
e2e_log "\"für böse\" drawn in columns $ul to $ur like its plain twin, $differing pixels of diaereses apart"
