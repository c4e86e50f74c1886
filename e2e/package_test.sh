#!/usr/bin/env bash
# The release archive as a user gets it: scripts/package makes it from this build tree and its
# checksum holds; it unpacks into one folder holding the program, the support library, the guide
# and the notices, and the program needs no DLL but the system's. Started from a fresh folder (with
# a blank in its name), the program runs from there, shows the archive's version in its title and
# its version resource, and finds the reference game.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/game_lib.sh"
trap e2e_cleanup EXIT
app_test_setup
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/package" --no-build --build "$build" >"$out/package.txt" 2>&1 ||
  e2e_fail "$out" "scripts/package failed: $(tail -3 "$out/package.txt")"
version=$(tr -d '[:space:]' <"$build/zephyrin_version.txt")
name=Zephyrin-$version
dist=$root/build/dist
zip=$dist/$name-win64.zip
[ -f "$zip" ] || e2e_fail "$out" "no $zip"
(cd "$dist" && sha256sum --quiet -c "$name-win64.zip.sha256") || e2e_fail "$out" "the archive does not match its checksum"
listing=$(unzip -Z1 "$zip" | tr '\n' ' ')
e2e_expect "the archive's entries" "$listing" \
  "$name/ $name/README.txt $name/Register.dll $name/THIRD-PARTY-NOTICES.txt $name/Zephyrin.exe " "$out"

fresh="$out/My Downloads"
rm -rf "$fresh"
mkdir -p "$fresh"
unzip -q "$zip" -d "$fresh" || e2e_fail "$out" "the archive does not unpack"
folder=$fresh/$name
guide=$folder/README.txt
e2e_expect "guide lines without CR LF" "$(grep -cv $'\r$' "$guide")" 0 "$out"
grep -q "^Zephyrin $version - " "$guide" || e2e_fail "$out" "the guide does not name version $version"
for binary in Zephyrin.exe Register.dll; do
  foreign=$(x86_64-w64-mingw32-objdump -p "$folder/$binary" | sed -n 's/^\s*DLL Name: //p' |
    grep -viE '^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|winhttp|winmm|msvcrt|ole32|oleaut32|shlwapi|version|api-ms-win-[a-z0-9-]+)\.dll$' || true)
  e2e_expect "DLLs $binary needs beside the system's" "$foreign" "" "$out"
done
# The archive's programs are the build's without symbols: stripped alike (one header time for
# both), they are the same bytes.
for binary in Zephyrin.exe Register.dll; do
  SOURCE_DATE_EPOCH=1 x86_64-w64-mingw32-strip -o "$out/archive-$binary" "$folder/$binary"
  SOURCE_DATE_EPOCH=1 x86_64-w64-mingw32-strip -o "$out/build-$binary" "$build/$binary"
  cmp -s "$out/archive-$binary" "$out/build-$binary" || e2e_fail "$out" "the archive's $binary is not the build's"
done
[ "$(stat -c %s "$folder/Zephyrin.exe")" -lt "$(stat -c %s "$build/Zephyrin.exe")" ] ||
  e2e_fail "$out" "the archive's program still carries its symbols"

game_start "$out/game.log" --x 0 --y 0 --width 1000 --height 720 --frame-x 180 --frame-y 120 --pace FAST ||
  e2e_fail "$out" "the game's window did not show"
APP_CAPTION="Zephyrin $version - Zove version"  # the archive's version, read above
app_start "$folder"
d find-title "$APP_CAPTION" \; place @ 1030 40 >/dev/null
e2e_expect "the program's file" "$(d find-title "$APP_CAPTION" \; process-image @ | tail -1)" \
  "$(winpath "$folder/Zephyrin.exe")" "$out"
e2e_expect "the version resource" "$(d file-version "$(winpath "$folder/Zephyrin.exe")" | tail -1)" \
  "$version.0.0 $version $version" "$out"
expect_status message "Monitoring game..." 60
app_close
e2e_log "package test passed: $(cat "$zip.sha256")"
