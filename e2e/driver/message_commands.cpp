// Commands that send a window raw messages, work a dialog's list and slider the way the
// controls themselves report a user's choice, and tell where a control sits.
#include <windows.h>
#include <commctrl.h>

#include "e2e/driver/commands.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

constexpr UINT kReplyMilliseconds = 5000;

// Reads count numbers from command[first] onwards into values, stopping at the first bad one. The
// caller vouches for the room in values and, through its minimum argument count, for the words:
// post takes four arguments, so indexes 2 to 4 exist.
bool ParseNumbers(Session& session, const Command& command, size_t first, int64_t* values, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (!session.ParseInt(command[first + i], values[i])) return false;
  }
  return true;
}

// Resolves WINDOW and ID for the control commands here; their own arguments therefore start at
// command[3].
bool ParseItem(Session& session, const Command& command, HWND& dialog, HWND& item) {
  int64_t id = 0;
  if (!session.ParseWindow(command[1], dialog) || !session.ParseInt(command[2], id)) return false;
  item = GetDlgItem(dialog, static_cast<int>(id));
  if (!item) return session.Fail("the window has no control " + command[2]);
  return true;
}

// Bounded, in case the window's thread is busy in a modal loop of its own.
bool Send(Session& session, HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The call's return value says whether the window answered at all, while the answer itself
  // arrives here. An answer of 0 is thus not mistaken for a failure.
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kReplyMilliseconds, &answer)) {
    return session.Fail("the window did not answer");
  }
  // Made signed again so that error answers such as CB_ERR come out as -1 and not as a huge
  // number.
  result = static_cast<LRESULT>(answer);
  return true;
}

// Queues the message and returns without an answer. The parameters are plain numbers: an address
// in the driver would mean nothing to a window in another process.
bool Post(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t values[3] = {};
  if (!session.ParseWindow(command[1], window) || !ParseNumbers(session, command, 2, values, 3)) return false;
  if (!PostMessageW(window, static_cast<UINT>(values[0]), static_cast<WPARAM>(values[1]),
                    static_cast<LPARAM>(values[2]))) {
    return session.Fail("PostMessage failed");
  }
  return true;
}

// Unlike Post, waits for the control and prints what it answered, as a signed decimal number.
bool SendItem(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  int64_t values[3] = {};
  if (!ParseItem(session, command, dialog, item) || !ParseNumbers(session, command, 3, values, 3)) {
    return false;
  }
  LRESULT result = 0;
  if (!Send(session, item, static_cast<UINT>(values[0]), static_cast<WPARAM>(values[1]),
            static_cast<LPARAM>(values[2]), result)) {
    return false;
  }
  session.Print(std::to_string(static_cast<long long>(result)));
  return true;
}

bool SetText(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  if (!ParseItem(session, command, dialog, item)) return false;
  // The control reads this string during the send, so it has to live until Send returns; that is
  // also why the text is sent and not posted.
  const std::wstring text = WideFromUtf8(command[3]);
  LRESULT result = 0;
  return Send(session, item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), result);
}

// Prints the selection first, as selected=-1 when nothing is selected, then asks for each entry's
// length and text in turn. Every entry costs two bounded sends, and the lines already printed stay
// if a later one fails.
bool ListItems(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  LRESULT count = 0, selected = 0;
  if (!ParseItem(session, command, dialog, item) || !Send(session, item, CB_GETCOUNT, 0, 0, count) ||
      !Send(session, item, CB_GETCURSEL, 0, 0, selected)) {
    return false;
  }
  session.Print("selected=" + std::to_string(static_cast<long long>(selected)));
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = 0;
    if (!Send(session, item, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0, length) || length < 0) return false;
    // CB_GETLBTEXT is told no buffer size, so the buffer must be big enough beforehand: the
    // reported length plus the terminating null, 4 characters for "Red".
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    LRESULT copied = 0;
    if (!Send(session, item, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()),
              copied)) {
      return false;
    }
    // CB_ERR is negative and would turn into an enormous size if it were cast directly.
    text.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
    session.Print(Utf8FromWide(text));
  }
  return true;
}

// CB_SETCURSEL changes the selection without telling the dialog, so the notification a user's
// choice would cause is made by hand afterwards.
bool Select(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  int64_t index = 0;
  if (!ParseItem(session, command, dialog, item) || !session.ParseInt(command[3], index)) return false;
  LRESULT result = 0;
  if (!Send(session, item, CB_SETCURSEL, static_cast<WPARAM>(index), 0, result)) return false;
  // The combo box answers with the index it selected, or -1 if there is none: index 5 in a list of
  // three gives -1 and fails. INDEX -1 clears the selection, for which -1 is the normal answer, so
  // it passes.
  if (result != index) return session.Fail("the list has no entry " + command[3]);
  const int id = GetDlgCtrlID(item);
  // Carries what the combo box itself would send: its id and the notification code in wParam, its
  // handle in lParam. Posted, so a dialog that opens another one in response does not hold the
  // driver.
  if (!PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(item))) {
    return session.Fail("PostMessage failed");
  }
  return true;
}

// Moves the thumb first and notifies afterwards, because TBM_SETPOS sends the dialog nothing and a
// dialog that asks the slider for its position must find the new one.
bool Slide(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  int64_t position = 0;
  if (!ParseItem(session, command, dialog, item) || !session.ParseInt(command[3], position)) return false;
  LRESULT result = 0;
  if (!Send(session, item, TBM_SETPOS, TRUE, static_cast<LPARAM>(position), result)) return false;
  const auto slider = reinterpret_cast<LPARAM>(item);
  // The scroll code sits in the low word and the position in the high word, which leaves the
  // position 16 bits.
  const WPARAM thumb = MAKEWPARAM(TB_THUMBPOSITION, static_cast<WORD>(position));
  // The end-of-tracking message follows the position as it does after a drag, so a dialog that
  // acts only when the slider is let go reacts too.
  if (!PostMessageW(dialog, WM_HSCROLL, thumb, slider) ||
      !PostMessageW(dialog, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), slider)) {
    return session.Fail("PostMessage failed");
  }
  return true;
}

bool ItemRect(Session& session, const Command& command) {
  HWND dialog = nullptr, item = nullptr;
  if (!ParseItem(session, command, dialog, item)) return false;
  RECT rect{};
  GetWindowRect(item, &rect);
  // Treats the rectangle as two points, moved from screen to client coordinates. With the client
  // area's corner at 100 50, a control at 110 70 200 90 is printed as 10 20 100 40, and moving the
  // window does not change that.
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  session.Print(std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                std::to_string(rect.right) + " " + std::to_string(rect.bottom));
  return true;
}

}  // namespace

// The two numbers in each entry are the least and most arguments, and the handlers rely on them:
// Slide reads command[3], so its minimum must stay at 3.
void AddMessageCommands(std::vector<CommandSpec>& commands) {
  commands.insert(
      commands.end(),
      {
          {"post", "WINDOW MESSAGE WPARAM LPARAM", "posts a message (numbers decimal or 0x...)", 4, 4, Post},
          {"send-item", "WINDOW ID MESSAGE WPARAM LPARAM",
           "sends a message with number arguments to the control: prints its answer", 5, 5, SendItem},
          {"set-text", "WINDOW ID TEXT", "sets the control's text (WM_SETTEXT)", 3, 3, SetText},
          {"list-items", "WINDOW ID", "a combo box: \"selected=N\", then its entries, one a line", 2, 2,
           ListItems},
          {"select", "WINDOW ID INDEX", "selects a combo box entry and notifies the dialog (CBN_SELCHANGE)",
           3, 3, Select},
          {"slide", "WINDOW ID POSITION", "moves a slider and notifies the dialog (WM_HSCROLL)", 3, 3, Slide},
          {"item-rect", "WINDOW ID", "the control's rectangle in the window's client coordinates", 2, 2,
           ItemRect},
      });
}

}  // namespace zephyrin::driver
