// Commands on a window's dialog controls.
#include <windows.h>

#include "e2e/driver/commands.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

// Applies to each message separately, so ReadText, which sends two, can wait up to twice as long.
constexpr UINT kReplyMilliseconds = 5000;

// Common start of the commands that name a control: reads the window from command[1] and the
// control's id from command[2], so a command using it must require at least two arguments. Callers
// return at once on false.
bool ParseItem(Session& session, const Command& command, HWND& dialog, HWND& item, int& id) {
  int64_t value = 0;
  if (!session.ParseWindow(command[1], dialog) || !session.ParseInt(command[2], value)) return false;
  id = static_cast<int>(value);
  // GetDlgItem searches direct children only; a control nested in another child window is reached
  // by giving that child as WINDOW.
  item = GetDlgItem(dialog, id);
  if (!item) return session.Fail("the window has no control " + command[2]);
  return true;
}

// WM_GETTEXT, which reads every kind of control, bounded in case the owner does not answer.
bool ReadText(HWND window, std::string& text) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kReplyMilliseconds, &length)) {
    return false;
  }
  // WM_GETTEXT counts the terminating null in the size it is given but not in its answer: for "OK"
  // the length is 2, the buffer 3 and copied 2 again.
  std::wstring buffer(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                           SMTO_ABORTIFHUNG, kReplyMilliseconds, &copied)) {
    return false;
  }
  // Drops the terminator, and any slack as well, because WM_GETTEXTLENGTH may report more than the
  // text really needs.
  buffer.resize(copied);
  text = Utf8FromWide(buffer);
  return true;
}

bool ItemText(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  int id = 0;
  if (!ParseItem(session, command, dialog, item, id)) return false;
  std::string text;
  // ReadText has no session and records no message of its own, so its caller must.
  if (!ReadText(item, text)) return session.Fail("the control did not answer");
  session.Print(text);
  return true;
}

bool ItemState(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  int id = 0;
  if (!ParseItem(session, command, dialog, item, id)) return false;
  DWORD_PTR checked = 0;
  // A button answers 0 for unchecked, 1 for checked and 2 for the indeterminate state of a
  // three-state box.
  SendMessageTimeoutW(item, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kReplyMilliseconds, &checked);
  session.Print(std::string("enabled=") + (IsWindowEnabled(item) ? "1" : "0") +
                " visible=" + (IsWindowVisible(item) ? "1" : "0") + " checked=" + std::to_string(checked));
  return true;
}

// Posted, so that a button that opens a modal dialog does not hold the driver.
bool Click(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  int id = 0;
  if (!ParseItem(session, command, dialog, item, id)) return false;
  // Success means only that the click is queued; a script has to wait for its effect before
  // relying on it.
  if (!PostMessageW(item, BM_CLICK, 0, 0)) return session.Fail("PostMessage failed");
  return true;
}

bool PostCommand(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t id = 0;
  if (!session.ParseWindow(command[1], window) || !session.ParseInt(command[2], id)) return false;
  // A zero high word and a zero lParam are what a menu choice looks like, so the window handles
  // this as one. No control with the id has to exist, which is why ParseItem is not used.
  if (!PostMessageW(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0)) {
    return session.Fail("PostMessage failed");
  }
  return true;
}

}  // namespace

void AddControlCommands(std::vector<CommandSpec>& commands) {
  commands.insert(
      commands.end(),
      {
          {"item-text", "WINDOW ID", "the text of the window's control with this id (WM_GETTEXT)", 2, 2,
           ItemText},
          {"item-state", "WINDOW ID", "enabled= visible= checked= of the control", 2, 2, ItemState},
          {"click", "WINDOW ID", "presses the button with this id (BM_CLICK, posted)", 2, 2, Click},
          {"command", "WINDOW ID", "posts WM_COMMAND with this id", 2, 2, PostCommand},
      });
}

}  // namespace zephyrin::driver
