// Commands that find windows and read or change their state.
#include <windows.h>

#include <cstdio>

#include "e2e/driver/commands.h"
#include "e2e/driver/wait.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_text.h"

namespace zephyrin::driver {
namespace {

// Carries the question into the EnumWindows callback and the answer back out; found stays null
// when nothing matches.
struct Search {
  bool byTitle;
  std::string text;
  HWND found = nullptr;
};

// Compares the whole text, case included. Returning FALSE ends the enumeration, so the first match
// is kept and later windows with the same title or class are not looked at.
BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  const std::string value = search->byTitle ? WindowTitle(window) : WindowClassName(window);
  if (value != search->text) return TRUE;
  search->found = window;
  return FALSE;
}

// The result of EnumWindows is not used, because it is FALSE both on an error and when MatchWindow
// stops it at a match; found tells whether there was one. Hidden windows are candidates too, as
// visibility is not tested.
HWND FindTopLevel(bool byTitle, const std::string& text) {
  Search search{byTitle, text};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The common end of the find and wait commands. On success the window becomes the one "@" stands
// for; on failure current keeps its earlier value, so "@" still means the window found before.
bool Found(Session& session, HWND window, const std::string& what) {
  if (!window) return session.Fail("no top-level window with " + what);
  session.current = window;
  session.Print(FormatHandle(window));
  return true;
}

bool FindTitle(Session& session, const Command& command) {
  return Found(session, FindTopLevel(true, command[1]), "the title \"" + command[1] + "\"");
}

bool FindClass(Session& session, const Command& command) {
  return Found(session, FindTopLevel(false, command[1]), "the class \"" + command[1] + "\"");
}

bool WaitWindow(Session& session, const Command& command, bool byTitle) {
  int64_t seconds = 0;
  if (!session.ParseSeconds(command, 2, seconds)) return false;
  HWND window = nullptr;
  // The condition stores each look's result in window, so the outcome of WaitFor itself is not
  // needed: a null window after it means the time ran out. WaitFor tests before it checks the
  // clock, so even 0 seconds gives one look.
  WaitFor(seconds, [&] { return (window = FindTopLevel(byTitle, command[1])) != nullptr; });
  return Found(session, window,
               std::string(byTitle ? "the title" : "the class") + " \"" + command[1] + "\" after " +
                   std::to_string(seconds) + " s");
}

bool WaitTitle(Session& session, const Command& command) { return WaitWindow(session, command, true); }
bool WaitClass(Session& session, const Command& command) { return WaitWindow(session, command, false); }

bool WaitGone(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t seconds = 0;
  // ParseHandle is used and not ParseWindow, because a window that is already gone is a success
  // here, while ParseWindow would reject it as "no such window".
  if (!session.ParseHandle(command[1], window) || !session.ParseSeconds(command, 2, seconds)) return false;
  // A window that is merely hidden or minimized still exists, so the wait goes on until it is
  // destroyed.
  if (!WaitFor(seconds, [&] { return !IsWindow(window); })) return session.Fail("the window is still there");
  return true;
}

// Four 32-bit numbers take at most 11 characters each, which with three spaces and the terminator
// makes 48, well within the buffer.
std::string FormatRect(const RECT& rect) {
  char text[80];
  std::snprintf(text, sizeof(text), "%ld %ld %ld %ld", rect.left, rect.top, rect.right, rect.bottom);
  return text;
}

// The start of a line of a window list: handle, visible|hidden, "class".
std::string ListedWindow(HWND window) {
  return FormatHandle(window) + " " + (IsWindowVisible(window) ? "visible" : "hidden") + " \"" +
         WindowClassName(window) + "\"";
}

// The session comes in through the LPARAM. Each window is printed as it is met, and TRUE asks for
// the next one.
BOOL CALLBACK ListWindow(HWND window, LPARAM context) {
  const Session& session = *reinterpret_cast<const Session*>(context);
  session.Print(ListedWindow(window) + " \"" + WindowTitle(window) + "\"");
  return TRUE;
}

bool List(Session& session, const Command&) {
  EnumWindows(ListWindow, reinterpret_cast<LPARAM>(&session));
  return true;
}

// The rectangle is in screen coordinates, not relative to the parent. It stays 0 0 0 0 if
// GetWindowRect fails, as it does when the child is destroyed during the listing.
BOOL CALLBACK ListChild(HWND window, LPARAM context) {
  const Session& session = *reinterpret_cast<const Session*>(context);
  RECT rect{};
  GetWindowRect(window, &rect);
  session.Print(ListedWindow(window) + " id=" + std::to_string(GetDlgCtrlID(window)) + " " + FormatRect(rect));
  return TRUE;
}

bool Children(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  // EnumChildWindows also descends into the children of children, so the list holds all
  // descendants and not just the direct ones.
  EnumChildWindows(window, ListChild, reinterpret_cast<LPARAM>(&session));
  return true;
}

// Right and bottom lie just past the window, so sizes come from subtraction: "100 50 500 350" is a
// window 400 wide and 300 high.
bool OuterRect(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return session.Fail("GetWindowRect failed");
  session.Print(FormatRect(rect));
  return true;
}

bool ClientRect(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  RECT rect{};
  POINT origin{0, 0};
  if (!GetClientRect(window, &rect) || !ClientToScreen(window, &origin)) {
    return session.Fail("GetClientRect failed");
  }
  // GetClientRect gives a rectangle that starts at 0 0, so shifting it by the client origin's
  // screen position completes the conversion. A 400 by 300 client area whose origin is at 108 131
  // prints as "108 131 508 431".
  OffsetRect(&rect, origin.x, origin.y);
  session.Print(FormatRect(rect));
  return true;
}

bool State(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  // The Win32 calls return a BOOL in which any nonzero value means true; passing it through bool
  // leaves exactly "1" or "0" to print.
  const auto flag = [](bool value) { return value ? "1" : "0"; };
  session.Print(
      std::string("visible=") + flag(IsWindowVisible(window)) + " minimized=" + flag(IsIconic(window)) +
      " foreground=" + flag(GetForegroundWindow() == window) + " enabled=" + flag(IsWindowEnabled(window)) +
      " topmost=" + flag((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0));
  return true;
}

bool Title(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  session.Print(WindowTitle(window));
  return true;
}

bool ClassName(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  session.Print(WindowClassName(window));
  return true;
}

bool Foreground(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  // Windows limits which processes may set the foreground window, so a refusal can happen with a
  // valid window. Success does not mean the window is active yet; the state command shows when it
  // is.
  if (!SetForegroundWindow(window)) return session.Fail("SetForegroundWindow refused");
  return true;
}

bool SysCommand(Session& session, const Command& command) {
  struct Named {
    const char* name;
    WPARAM value;
  };
  static constexpr Named kNames[] = {{"minimize", SC_MINIMIZE}, {"maximize", SC_MAXIMIZE},
                                     {"restore", SC_RESTORE},   {"close", SC_CLOSE},
                                     {"move", SC_MOVE},         {"keymenu", SC_KEYMENU}};
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  WPARAM value = 0;
  for (const Named& named : kNames) {
    if (command[2] == named.name) value = named.value;
  }
  // None of the named commands has the value 0, so 0 here means that no name matched and the word
  // is read as a number: "0xf020" posts the same command as "minimize". A misspelt name therefore
  // fails with ParseInt's "not a number" message.
  if (value == 0) {
    int64_t number = 0;
    if (!session.ParseInt(command[2], number)) return false;
    value = static_cast<WPARAM>(number);
  }
  // Posted: a command that opens something modal must not hold the driver.
  if (!PostMessageW(window, WM_SYSCOMMAND, value, 0)) return session.Fail("PostMessage failed");
  // Success says that the message was queued, not that the window has acted on it. A script that
  // depends on the effect has to wait for it, for example with wait-gone after close.
  return true;
}

bool Place(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t x = 0, y = 0;
  if (!session.ParseWindow(command[1], window) || !session.ParseInt(command[2], x) ||
      !session.ParseInt(command[3], y)) {
    return false;
  }
  // The flags make SetWindowPos ignore the zero size and the null insert-after window. X and Y are
  // screen coordinates for a top-level window but relative to the parent's client area for a
  // child.
  if (!SetWindowPos(window, nullptr, static_cast<int>(x), static_cast<int>(y), 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
    return session.Fail("SetWindowPos failed");
  }
  return true;
}

bool Resize(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t width = 0, height = 0;
  if (!session.ParseWindow(command[1], window) || !session.ParseInt(command[2], width) ||
      !session.ParseInt(command[3], height)) {
    return false;
  }
  // The zero position is ignored because of SWP_NOMOVE. The window can still adjust the size while
  // it handles the change, so the rect command is the way to learn what it ended up with.
  if (!SetWindowPos(window, nullptr, 0, 0, static_cast<int>(width), static_cast<int>(height),
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)) {
    return session.Fail("SetWindowPos failed");
  }
  return true;
}

// Closing the window reaches DefWindowProcW, which destroys it; WM_DESTROY then posts the quit
// message that ends the loop in HoldWindow and lets the command return.
LRESULT CALLBACK HeldWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A plain top-level window that stays until it is closed or the driver is ended: a stand-in for
// whatever else the user has open. It is shown without taking the foreground, unless asked to come
// to the front: then its own thread activates it, at once and in one step, as a program the user
// switches to does (a cross-process SetForegroundWindow activates it later, in its own time).
bool HoldWindow(Session& session, const Command& command) {
  int64_t x = 0, y = 0, width = 0, height = 0;
  if (!session.ParseInt(command[3], x) || !session.ParseInt(command[4], y) || !session.ParseInt(command[5], width) ||
      !session.ParseInt(command[6], height)) {
    return false;
  }
  // The eighth word is optional, so the size is tested before it is read. Any other word there is
  // refused before a class or window is created.
  const bool topmost = command.size() > 7 && command[7] == "topmost";
  const bool front = command.size() > 7 && command[7] == "front";
  if (command.size() > 7 && !topmost && !front) {
    return session.Fail("the last argument can only be \"topmost\" or \"front\"");
  }
  // Kept in named variables because windowClass holds only a bare pointer to the class name, which
  // must still be valid when the class is registered.
  const std::wstring className = WideFromUtf8(command[1]);
  const std::wstring title = WideFromUtf8(command[2]);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = HeldWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour is given as a class background by its index plus one, since a null brush means
  // that no background is drawn.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  windowClass.lpszClassName = className.c_str();
  // Registration fails if this module has already registered the same class name in this process,
  // and nothing here unregisters it, so a further hold-window in the same run needs another CLASS.
  if (!RegisterClassW(&windowClass)) return session.Fail("RegisterClass failed");
  HWND window = CreateWindowExW(topmost ? WS_EX_TOPMOST : 0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW,
                                static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                                static_cast<int>(height), nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return session.Fail("CreateWindowEx failed");
  ShowWindow(window, front ? SW_SHOW : SW_SHOWNOACTIVATE);
  if (front && !SetForegroundWindow(window)) return session.Fail("SetForegroundWindow refused");
  // Sends any pending WM_PAINT straight to the window procedure, so the first painting is handled
  // before the handle is printed and a script goes on.
  UpdateWindow(window);
  session.current = window;
  // Has to come before the loop, because the command does not return until the window is closed
  // and a script needs the handle while it is open.
  session.Print(FormatHandle(window));
  MSG message;
  // GetMessageW returns 0 for the quit message and -1 on an error, and either ends the loop. The
  // filter is null and not the window, because the quit message belongs to the thread and a filter
  // on a destroyed window would give an error.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace

// Where the two argument counts differ, the handler deals with the missing last word itself:
// ParseSeconds falls back to 30 for the wait commands, and HoldWindow tests the size before it
// reads command[7].
void AddWindowCommands(std::vector<CommandSpec>& commands) {
  commands.insert(
      commands.end(),
      {
          {"list", "", "every top-level window, top first: handle, visible|hidden, \"class\", \"title\"", 0,
           0, List},
          {"find-title", "TITLE", "the first top-level window with exactly this title: prints its handle", 1,
           1, FindTitle},
          {"find-class", "CLASS", "the first top-level window of exactly this class: prints its handle", 1, 1,
           FindClass},
          {"wait-title", "TITLE [SECONDS]", "find-title, retried every 100 ms until the bound", 1, 2,
           WaitTitle},
          {"wait-class", "CLASS [SECONDS]", "find-class, retried every 100 ms until the bound", 1, 2,
           WaitClass},
          {"wait-gone", "WINDOW [SECONDS]", "waits until the window no longer exists", 1, 2, WaitGone},
          {"children", "WINDOW", "every child window: handle, visible|hidden, \"class\", id=N, screen rectangle", 1,
           1, Children},
          {"rect", "WINDOW", "outer rectangle (GetWindowRect)", 1, 1, OuterRect},
          {"client-rect", "WINDOW", "client area in screen coordinates", 1, 1, ClientRect},
          {"state", "WINDOW", "visible= minimized= foreground= enabled= topmost=, each 0 or 1", 1, 1, State},
          {"title", "WINDOW", "the window's title", 1, 1, Title},
          {"class", "WINDOW", "the window's class name", 1, 1, ClassName},
          {"place", "WINDOW X Y", "moves the window's top-left corner to X Y (its size and order kept)", 3, 3,
           Place},
          {"resize", "WINDOW WIDTH HEIGHT", "changes the window's outer size (its corner and order kept)", 3, 3,
           Resize},
          {"foreground", "WINDOW", "makes it the foreground window", 1, 1, Foreground},
          {"syscommand", "WINDOW minimize|maximize|restore|close|move|keymenu|NUMBER", "posts WM_SYSCOMMAND",
           2, 2, SysCommand},
          {"hold-window", "CLASS TITLE X Y WIDTH HEIGHT [topmost|front]",
           "shows a plain top-level window (without activating it unless front) and keeps it until it is closed", 6, 7,
           HoldWindow},
      });
}

}  // namespace zephyrin::driver
