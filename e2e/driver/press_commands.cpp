// Commands about the mouse: a recorder of every button press and release on the desktop, seen
// through a low-level mouse hook (which sees synthetic input too, and tells it apart), and of the
// synthetic moves if asked, which it has the X pointer follow (pointer_follower.h); a press of the
// driver's own at a screen point, and where the cursor is.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "e2e/driver/commands.h"
#include "e2e/driver/pointer_follower.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

// The hook hands each press and each synthetic move to its own thread's queue, where the recorder
// writes it.
constexpr UINT kPressMessage = WM_APP + 1;
constexpr UINT kMoveMessage = WM_APP + 2;
constexpr UINT kStopPollMilliseconds = 100;

const char* KindOf(WPARAM message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN: return "down";
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP: return "up";
    default: return nullptr;
  }
}

const char* ButtonOf(WPARAM message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return "left";
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return "right";
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return "middle";
    default: return "x";
  }
}

LRESULT CALLBACK SeePress(int code, WPARAM message, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    const auto point = (static_cast<uint64_t>(static_cast<uint32_t>(event->pt.x)) << 32) |
                       static_cast<uint32_t>(event->pt.y);
    const bool injected = (event->flags & LLMHF_INJECTED) != 0;
    if (KindOf(message)) {
      PostThreadMessageW(GetCurrentThreadId(), kPressMessage, (message << 1) | (injected ? 1 : 0),
                         static_cast<LPARAM>(point));
    } else if (message == WM_MOUSEMOVE && injected) {
      PostThreadMessageW(GetCurrentThreadId(), kMoveMessage, 0, static_cast<LPARAM>(point));
    }
  }
  return CallNextHookEx(nullptr, code, message, lParam);
}

POINT UnpackPoint(LPARAM where) {
  return {static_cast<LONG>(static_cast<int32_t>(static_cast<uint64_t>(where) >> 32)),
          static_cast<LONG>(static_cast<int32_t>(static_cast<uint64_t>(where) & 0xFFFFFFFFu))};
}

// Milliseconds since 1970 by the system's clock, as `date +%s%3N` counts them.
long long UnixMilliseconds() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  constexpr ULONGLONG kTicksFrom1601To1970 = 116444736000000000ULL;
  return static_cast<long long>((ticks - kTicksFrom1601To1970) / 10000);
}

// One line per press: time, down|up, button, screen point, injected|user, then the named window's
// client origin ("- -" when it is not there or minimised) and whether the point lies in its client
// area with nothing in front of it there ("on-window", else "elsewhere").
std::string DescribePress(WPARAM packed, LPARAM where, const std::wstring& title) {
  const WPARAM message = packed >> 1;
  const POINT point = UnpackPoint(where);
  std::string line = std::to_string(UnixMilliseconds()) + " " + KindOf(message) + " " + ButtonOf(message) + " " +
                     std::to_string(point.x) + " " + std::to_string(point.y) + " " +
                     ((packed & 1) ? "injected" : "user");
  const HWND window = title.empty() ? nullptr : FindWindowW(nullptr, title.c_str());
  POINT origin{0, 0};
  RECT client{};
  if (!window || IsIconic(window) || !IsWindowVisible(window) || !ClientToScreen(window, &origin) ||
      !GetClientRect(window, &client)) {
    return line + " - - elsewhere";
  }
  OffsetRect(&client, origin.x, origin.y);
  const bool onWindow =
      PtInRect(&client, point) && GetAncestor(WindowFromPoint(point), GA_ROOT) == GetAncestor(window, GA_ROOT);
  return line + " " + std::to_string(origin.x) + " " + std::to_string(origin.y) + (onWindow ? " on-window" : " elsewhere");
}

// One line per synthetic move: time, "move", screen point.
std::string DescribeMove(LPARAM where) {
  const POINT point = UnpackPoint(where);
  return std::to_string(UnixMilliseconds()) + " move " + std::to_string(point.x) + " " + std::to_string(point.y);
}

// A press of the assistant's that came before the X pointer followed its move there.
std::string DescribeUnfollowed(LPARAM where) {
  const POINT point = UnpackPoint(where);
  return std::to_string(UnixMilliseconds()) + " unfollowed " + std::to_string(point.x) + " " + std::to_string(point.y);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

void WriteLine(std::FILE* file, const std::string& line) {
  std::fprintf(file, "%s\n", line.c_str());
  std::fflush(file);
}

bool RecordPresses(Session& session, const Command& command) {
  const OwnedFile file(_wfopen(WideFromUtf8(command[1]).c_str(), L"wb"));
  if (!file) return session.Fail("cannot write " + command[1]);
  const std::wstring stopFile = WideFromUtf8(command[2]);
  const std::wstring title = command.size() > 3 ? WideFromUtf8(command[3]) : std::wstring();
  const OwnedFile moves(command.size() > 4 ? _wfopen(WideFromUtf8(command[4]).c_str(), L"wb") : nullptr);
  if (command.size() > 4 && !moves) return session.Fail("cannot write " + command[4]);
  const auto write = [&](const std::string& line) { WriteLine(file.get(), line); };
  // A message queue before the hook, so that no press is posted to a thread without one.
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  const OwnedHandle<HHOOK, UnhookWindowsHookEx> hook(
      SetWindowsHookExW(WH_MOUSE_LL, SeePress, GetModuleHandleW(nullptr), 0));
  if (!hook.get()) return session.Fail("SetWindowsHookEx failed");
  const UINT_PTR timer = SetTimer(nullptr, 0, kStopPollMilliseconds, nullptr);
  PointerFollower follower;
  write("# recording");
  bool stopped = false;
  while (!stopped) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, follower.Wait(GetTickCount()), QS_ALLINPUT);
    while (!stopped && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == kPressMessage) {
        write(DescribePress(message.wParam, message.lParam, title));
        const bool injected = (message.wParam & 1) != 0;
        const bool down = std::strcmp(KindOf(message.wParam >> 1), "down") == 0;
        if (injected && down && follower.Behind() && moves) WriteLine(moves.get(), DescribeUnfollowed(message.lParam));
        follower.Button(injected, down, GetTickCount());
      }
      if (message.message == kMoveMessage) {
        if (moves) WriteLine(moves.get(), DescribeMove(message.lParam));
        follower.Moved(UnpackPoint(message.lParam), GetTickCount());
      }
      stopped = message.message == WM_QUIT ||
                (message.message == WM_TIMER && GetFileAttributesW(stopFile.c_str()) != INVALID_FILE_ATTRIBUTES);
      DispatchMessageW(&message);
    }
    follower.FollowIfDue(GetTickCount());
  }
  KillTimer(nullptr, timer);
  write("# stopped");
  return true;
}

// A left click at a screen point through SendInput, as a program playing for the user makes one.
bool PressAt(Session& session, const Command& command) {
  int64_t x = 0, y = 0;
  if (!session.ParseInt(command[1], x) || !session.ParseInt(command[2], y)) return false;
  if (!SetCursorPos(static_cast<int>(x), static_cast<int>(y))) return session.Fail("SetCursorPos failed");
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  if (SendInput(2, inputs, sizeof(INPUT)) != 2) return session.Fail("SendInput failed");
  return true;
}

bool CursorPosition(Session& session, const Command&) {
  POINT point{};
  if (!GetCursorPos(&point)) return session.Fail("GetCursorPos failed");
  session.Print(std::to_string(point.x) + " " + std::to_string(point.y));
  return true;
}

}  // namespace

void AddPressCommands(std::vector<CommandSpec>& commands) {
  commands.insert(
      commands.end(),
      {
          {"record-presses", "FILE STOPFILE [TITLE [MOVESFILE]]",
           "writes every mouse button down and up on the desktop to FILE, a line each (ms since 1970, down|up, "
           "button, x y, injected|user, the client origin of the window titled TITLE or - -, on-window|elsewhere), "
           "and every synthetic move to MOVESFILE (ms since 1970, move, x y), until STOPFILE exists; the X pointer "
           "follows the synthetic moves meanwhile, once the mouse is quiet and no button down (a synthetic press "
           "that came before it did: ms, unfollowed, x y in MOVESFILE)",
           2, 4, RecordPresses},
          {"press-at", "X Y", "a left click at the screen point through SendInput", 2, 2, PressAt},
          {"cursor", "", "the cursor's screen point as the programs see it (GetCursorPos): x y", 0, 0, CursorPosition},
      });
}

}  // namespace zephyrin::driver
