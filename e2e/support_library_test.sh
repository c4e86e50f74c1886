#!/usr/bin/env bash
# The support library under Wine. Beside the program, its menu items work: Website and Request a
# feature open the maker's pages; Instructions shows the help window; Submit a bug report shows
# the window "Send Bug Report" (class libBRDlg) at once, one at a time, while the main window
# goes on answering; the report saves to a file through the save dialog and copies; Escape and
# Close end the windows. A library of that name in the working directory or on the search path,
# but not beside the program, is never loaded: the items then do nothing and the program goes on.
source "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 out=$3
source "$(dirname "$0")/app_lib.sh"
trap 'browser_remove; e2e_cleanup' EXIT
app_test_setup

REPORT="Send Bug Report"
HELP="Zephyrin Instructions"
command() { d find-title "$APP_CAPTION" \; command @ "$1" >/dev/null || e2e_fail "$out" "command $1 failed"; }
windows_of() { d list | grep -c " \"$1\" \"" || true; }
gone() { [ "$(windows_of "$1")" -eq 0 ]; }

app_install "$out/app"
browser_install
app_start "$out/app"

command 32775
site=$(e2e_web_site "$build")
[ -n "$site" ] || e2e_fail "$out" "no ZEPHYRIN_WEB_SITE in $build/CMakeCache.txt"
e2e_expect "Website" "$(browser_next 0)" "$site/forum/" "$out"
command 32772
e2e_expect "Request a feature" "$(browser_next 1)" "$site/request-a-feature/" "$out"

# Instructions: a window of the library; Escape closes it.
command 32781
d wait-class libHelpDlg 20 \; wait-stable @ 10 \; capture-window @ "$(winpath "$out/help.bmp")" >/dev/null ||
  e2e_fail "$out" "Instructions showed nothing"
convert "$out/help.bmp" "$out/help.png"
e2e_expect "help title" "$(d find-class libHelpDlg \; title @ | tail -1)" "$HELP" "$out"
d find-class libHelpDlg \; foreground @ \; sleep 300 >/dev/null
xdotool key Escape
e2e_wait_for 20 gone libHelpDlg || e2e_fail "$out" "Escape did not close the instructions"

# The bug report: shown at once, once, beside a main window that still answers.
command 32777
d wait-class libBRDlg 20 \; wait-stable @ 10 \; capture-window @ "$(winpath "$out/report.bmp")" >/dev/null ||
  e2e_fail "$out" "no bug-report window"
convert "$out/report.bmp" "$out/report.png"
e2e_expect "bug report title" "$(d find-class libBRDlg \; title @ | tail -1)" "$REPORT" "$out"
command 32777
sleep 1
e2e_expect "bug-report windows after asking twice" "$(windows_of libBRDlg)" 1 "$out"
e2e_expect "main window while the report is open" "$(d find-title "$APP_CAPTION" \; item-text @ 1006 | tail -1)" \
  "Collapse" "$out"
form=$(d find-class libBRDlg \; item-text @ 101 | tail -n +2 | tr -d '\r')
grep -qx "Reported from: hlpmenu" <<<"$form" || e2e_fail "$out" "the report does not name its source: $form"
grep -qx "Game window: none found" <<<"$form" || e2e_fail "$out" "the report names a game window: $form"

# Written, saved and copied.
d find-class libBRDlg \; set-text @ 101 "It stopped after the third game." >/dev/null
d find-class libBRDlg \; click @ 102 \; wait-title "Save Bug Report" 20 \; set-text @ 1148 "$(winpath "$out/report.txt")" \
  \; click @ 1 \; wait-gone @ 20 >/dev/null || e2e_fail "$out" "the save dialog did not work"
e2e_wait_for 20 test -s "$out/report.txt" || e2e_fail "$out" "no report file"
e2e_expect "saved report" "$(od -An -c "$out/report.txt" | tr -s ' ' | head -c 24)" " 357 273 277 I t s t o p" "$out"
grep -q "It stopped after the third game." "$out/report.txt" || e2e_fail "$out" "the saved report lacks the text"
e2e_expect "save status" "$(d find-class libBRDlg \; item-text @ 104 | tail -1)" "Saved to $(winpath "$out/report.txt")" "$out"
d find-class libBRDlg \; click @ 103 \; sleep 500 >/dev/null
e2e_expect "copy status" "$(d find-class libBRDlg \; item-text @ 104 | tail -1)" "Copied to the clipboard" "$out"
d find-class libBRDlg \; click @ 2 >/dev/null
e2e_wait_for 20 gone libBRDlg || e2e_fail "$out" "Close did not end the bug report"
app_close

# No library beside the program; one planted in the working directory and on the search path.
app_install "$out/bare" --without-support
mkdir -p "$out/planted"
cp "$build/Register.dll" "$out/planted/"
pushd "$out/planted" >/dev/null
export WINEPATH
WINEPATH=$(winpath "$out/planted")
app_start "$out/bare"
unset WINEPATH
popd >/dev/null
opened=$(wc -l <"$OPENED")
for id in 32781 32777 32775 32772; do command "$id"; done
sleep 3
e2e_expect "library windows without the library" "$(windows_of libBRDlg) $(windows_of libHelpDlg)" "0 0" "$out"
e2e_expect "pages opened without the library" "$(wc -l <"$OPENED")" "$opened" "$out"
e2e_expect "the program after the support items" \
  "$(d find-title "$APP_CAPTION" \; state @ | tail -1 | cut -d' ' -f1-2)" "visible=1 minimized=0" "$out"
app_close
e2e_log "support library test passed; screenshots in $out"
