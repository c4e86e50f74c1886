#!/usr/bin/env bash
# Makes pictures that are not the game from what installed Debian packages ship, as PNG files in
# one folder per kind under OUT:
#   wallpapers  desktop-base's wallpapers, lock screens, login and boot backgrounds and logos (each
#               distinct file once; none drawn wider than 2560, shrunk to fit 1920x1200)
#   icons       sheets of the Adwaita and Tango icon themes' icons, as a file manager lays them out,
#               on light and dark backgrounds; and Adwaita's largest icons one by one
#   pages       HTML documentation (debian-faq, developers-reference, maint-guide, git-doc and
#               cmake-doc) as chromium shows it, captured headless at three widths
#   synthetic   flat colours (among them the game's own) and noise
# Keeps what it made when OUT/stamp names this script's contents; makes everything anew otherwise
# (a page chromium could not capture leaves no stamp).
#
# Usage: decoy_corpus.sh OUT
# shellcheck disable=SC2016  # the scripts of bash -c take their arguments as $0, $1 ...
set -euo pipefail
out=$1
jobs=${DECOY_CORPUS_JOBS:-8}
convert=$(command -v /usr/bin/convert || command -v convert)
montage=$(command -v /usr/bin/montage || command -v montage)
stamp=$(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)
if [ -f "$out/stamp" ] && [ "$(cat "$out/stamp")" = "$stamp" ]; then
  exit 0
fi
rm -rf "$out"
mkdir -p "$out/wallpapers" "$out/icons" "$out/pages" "$out/synthetic"
start=$SECONDS

# Wallpapers: every distinct file of desktop-base, named after its path.
wallpaper() {
  local file=$1 out=$2 convert=$3
  local name
  name=$(sed 's|^/usr/share/desktop-base/||; s|/contents/images||; s|[/.]|-|g' <<<"$file")
  "$convert" "$file" -background white -alpha remove -alpha off -resize '1920x1200>' "$out/wallpapers/$name.png"
}
export -f wallpaper
find /usr/share/desktop-base -type f \( -name '*.svg' -o -name '*.png' -o -name '*.jpg' \) -print0 |
  xargs -0 sha256sum | sort | awk '!seen[$1]++ {print $2}' |
  grep -Ev '/(3200|3840|5120)x[0-9]+\.svg$' | sort |
  xargs -P "$jobs" -I{} bash -c 'wallpaper "$@"' _ {} "$out" "$convert"

# Icon sheets: 96 icons of one theme and size a sheet, 12 to a row, in the order of their names;
# and the largest icons one by one, on the same backgrounds in turn.
backgrounds=(white '#f6f5f4' '#242424' '#2e3440')
icon_sheet() {
  local list=$1 background=$2 sheet=$3 montage=$4
  mapfile -d '' -t files <"$list"
  "$montage" "${files[@]}" -tile 12x -geometry +14+14 -background "$background" -alpha remove -alpha off \
    "$sheet"
  rm "$list"
}
export -f icon_sheet
sheet=0
for dir in /usr/share/icons/Adwaita/{48x48,64x64,96x96} /usr/share/icons/Tango/{32x32,22x22}; do
  mapfile -t icons < <(find "$dir" -name '*.png' | sort)
  theme=$(basename "$(dirname "$dir")")-$(basename "$dir")
  for ((i = 0; i < ${#icons[@]}; i += 96)); do
    printf '%s\0' "${icons[@]:i:96}" >"$out/icons/list-$sheet"
    printf '%s\n' "$out/icons/list-$sheet" "${backgrounds[sheet % 4]}" "$out/icons/sheet-$theme-$sheet.png"
    sheet=$((sheet + 1))
  done
done | xargs -d '\n' -n 3 -P "$jobs" bash -c 'icon_sheet "$@" "$0"' "$montage"
large_icon() {
  local number=$1 icon=$2 out=$3 convert=$4
  local backgrounds=(white '#f6f5f4' '#242424' '#2e3440')
  "$convert" "$icon" -background "${backgrounds[number % 4]}" -alpha remove -alpha off \
    "$out/icons/large-$(basename "$(dirname "$icon")")-$(basename "$icon")"
}
export -f large_icon
find /usr/share/icons/Adwaita/512x512 -name '*.png' | sort | awk '{print NR, $0}' |
  xargs -L 1 -P "$jobs" bash -c 'large_icon "$2" "$3" "$0" "$1"' "$out" "$convert"

# Pages: the smaller manuals whole, every eighth git-doc page and every thirtieth of cmake-doc.
{
  dpkg -L debian-faq developers-reference maint-guide | grep '\.html$' | sort
  dpkg -L git-doc | grep '\.html$' | sort | awk 'NR % 8 == 1'
  dpkg -L cmake-doc | grep '\.html$' | sort | awk 'NR % 30 == 1'
} | awk '{print NR, $0}' >"$out/pages/list"
# A browser run as root needs --no-sandbox.
sandbox=
[ "$(id -u)" -eq 0 ] && sandbox=--no-sandbox
# capture OUT SANDBOX "NUMBER PATH"
capture() {
  local out=$1 sandbox=$2 number=${3%% *} page=${3#* }
  local widths=(1024 1280 1600)
  local shot profile
  shot="$out/pages/page-$(printf %03d "$number").png"
  profile=$(mktemp -d)
  # shellcheck disable=SC2086  # no sandbox flag at all when not root
  timeout 60 chromium --headless $sandbox --disable-gpu --hide-scrollbars --no-first-run --user-data-dir="$profile" \
    --window-size="${widths[number % 3]},1200" --screenshot="$shot" "file://$page" >/dev/null 2>&1
  local status=$?
  [ -s "$shot" ] || status=1
  rm -rf "$profile"
  [ "$status" -eq 0 ] || echo "decoy_corpus: chromium could not capture $page" >&2
  return "$status"
}
export -f capture
# A corpus short of a page is used, but not kept: the next run makes it anew.
complete=true
xargs -d '\n' -n 1 -P "$jobs" bash -c 'capture "$0" "$1" "$2"' "$out" "$sandbox" <"$out/pages/list" || complete=false
rm "$out/pages/list"

# Flat colours and noise, at the size of a large window.
size=1600x1000
for colour in black white '#808080' '#1c408a' '#0063b1' '#ff9600' '#fad640' '#212121' '#c0c0c0' '#ff0000' \
  '#00ff00' '#0000ff'; do
  "$convert" -size "$size" "xc:$colour" "$out/synthetic/flat-${colour#\#}.png"
done
for seed in 1 2 3; do
  "$convert" -seed "$seed" -size "$size" xc: +noise Random "$out/synthetic/noise-random-$seed.png"
  "$convert" -seed "$seed" -size "$size" xc:'#808080' -attenuate 0.4 +noise Gaussian "$out/synthetic/noise-grey-$seed.png"
  "$convert" -seed "$seed" -size "$size" plasma:fractal "$out/synthetic/plasma-$seed.png"
  "$convert" -seed "$seed" -size 40x25 xc: +noise Random -scale "$size!" "$out/synthetic/blocks-$seed.png"
done

if "$complete"; then echo "$stamp" >"$out/stamp"; fi
echo "decoy_corpus: made $(find "$out" -name '*.png' | wc -l) pictures in $((SECONDS - start)) s"
