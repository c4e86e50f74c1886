/*
 * Shows the program's instructions as scrolling read-only text above a Close button.
 * CreateControls has to run before Layout and FirstFocus, which refer to the controls by the ids
 * given there. The button carries IDCANCEL, which the base window handles before OnCommand, so
 * closing needs no code here and OnCommand stays empty.
 */
#include "support/help_window.h"

namespace zephyrin::support {

namespace {

// Must differ from IDCANCEL, the id of the window's other control, because both are looked up by
// id.
constexpr int kTextId = 100;

// An edit control starts a new line only at \r\n, so each paragraph is one long line that wraps to
// the control's width. The adjacent literals join without a gap: a piece that ends in mid-sentence
// needs its trailing space. The text quotes status messages and button labels word for word, so a
// change to one of those has to be repeated here.
constexpr wchar_t kInstructions[] =
    L"ZEPHYRIN INSTRUCTIONS\r\n"
    L"\r\n"
    L"Zephyrin watches the game in your web browser, shows you the next move, and can "
    L"play for you.\r\n"
    L"\r\n"
    L"GETTING STARTED\r\n"
    L"1. Open the game in your web browser and keep the whole game visible on the screen.\r\n"
    L"2. Start Zephyrin. The message at the bottom of its window says \"Game Not Found\" until a "
    L"browser window is found, \"Searching for game area\" while it looks for the game inside it, "
    L"and \"Monitoring game...\" once it sees the game. \"Set scale to 100%\" means that "
    L"Windows enlarges the browser (Settings, System, Display, Scale), so that the game cannot be "
    L"recognised: set the scale to 100%.\r\n"
    L"3. If the game is not found, bring the browser to the front, make sure its zoom is 100%, and "
    L"scroll so that the whole game shows.\r\n"
    L"\r\n"
    L"THE BUTTONS\r\n"
    L"Show Hint - marks the next move in the DISPLAY panel.\r\n"
    L"Play Hint - makes the next move for you, once.\r\n"
    L"AutoPlay - plays on its own until you press STOP, the play time is over, or you take the "
    L"mouse. Moving the mouse while Zephyrin plays hands the game back to you.\r\n"
    L"Collapse - hides the DISPLAY panel to make the window smaller; Expand brings it back.\r\n"
    L"\r\n"
    L"THE STATISTICS\r\n"
    L"Games counts the games Zephyrin saw end, Best is the best single result, and Tokens the "
    L"tokens won since Zephyrin started.\r\n"
    L"\r\n"
    L"PROGRAM OPTIONS (menu Options)\r\n"
    L"Always on top - keeps the Zephyrin window above other windows.\r\n"
    L"Always hint - shows the next move all the time, without pressing Show Hint.\r\n"
    L"Minimize to tray - minimising hides the window and puts an icon in the notification area. "
    L"Double-click the icon, or right-click it and choose Restore, to get the window back.\r\n"
    L"Always play again - AutoPlay starts the next game itself. With it, Play Time limits how long "
    L"AutoPlay plays.\r\n"
    L"Play sound on startup - plays the chosen wave file when Zephyrin starts. The play button "
    L"tries it; the folder button picks another file.\r\n"
    L"Play Speed - how long Zephyrin waits between two actions, from fast to slow.\r\n"
    L"Default - puts every option back to its first value. Nothing changes until you press OK.\r\n"
    L"\r\n"
    L"The options are kept in the file Orvantic.ini beside Zephyrin.exe.\r\n"
    L"\r\n"
    L"ROOMS\r\n"
    L"The Rooms menu opens the game's rooms on the game site in your web browser.\r\n"
    L"\r\n"
    L"PROBLEMS\r\n"
    L"\"Clicks not arriving\" means that AutoPlay stopped because the game did not react to "
    L"Zephyrin's clicks, or Windows refused them. Check that the screen is not locked and no screen "
    L"saver runs, and that the browser does not run as administrator while Zephyrin does not: "
    L"start both normally (or both as administrator), then press AutoPlay again.\r\n"
    L"Choose Help, Submit a bug report to write down what went wrong; save the report or copy it "
    L"and send it to us. While the report window is open, Zephyrin stops looking at the game.\r\n";

}  // namespace

void HelpWindow::CreateControls() {
  // Without ES_AUTOHSCROLL or a horizontal scroll bar the lines wrap at the right edge.
  // ES_READONLY blocks typing but still lets the user select and copy.
  AddControl(L"EDIT", kInstructions,
             WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, kTextId);
  AddControl(L"BUTTON", L"Close", BS_DEFPUSHBUTTON | WS_TABSTOP, IDCANCEL);
}

// With the focus on Close rather than in the text, the space bar closes the window as soon as it
// opens.
HWND HelpWindow::FirstFocus() const { return GetDlgItem(hwnd_, IDCANCEL); }

void HelpWindow::Layout(int width, int height) {
  const int margin = Scale(kMargin);
  // The row is placed first because its top edge decides how much height is left for the text.
  const RECT buttons = PlaceButtonRow({IDCANCEL}, width, height);
  // One margin goes above the text and one between it and the buttons: with a margin of 10 and a
  // row top of 405, the text is 385 high and ends at 395.
  Place(kTextId, margin, margin, width - 2 * margin, buttons.top - 2 * margin);
}

}  // namespace zephyrin::support
