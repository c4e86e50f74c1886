# A page without a game: a plain 1400 x 1000 window of a browser's class, for Zephyrin to search.
# Sourced after app_lib.sh.

SEARCH_PAGE_TITLE="Page - Browser"

# Shows the page at the screen's top-left corner, in front, and waits for it.
search_page_show() {
  e2e_wine_start "$out/page.out" "$build/zdriver.exe" hold-window Chrome_WidgetWin_1 "$SEARCH_PAGE_TITLE" \
    0 0 1400 1000 front >/dev/null
  d wait-title "$SEARCH_PAGE_TITLE" 60 >/dev/null || e2e_fail "$out" "the page's window did not show"
}

# What Zephyrin's message field says of its search now; "unreadable" when none of these.
search_message() {
  local text shown=unreadable
  for text in "Searching for game area" "searching for game area" "Learning the game..." "Game Not Found"; do
    if status message "$text" 0 2>/dev/null; then shown=$text; fi
  done
  echo "$shown"
}

search_message_is_searching() { [[ "$(search_message)" = [Ss]"earching for game area" ]]; }
