// Commands about the monitors as the programs see them.
#include <windows.h>

#include <string>
#include <vector>

#include "e2e/driver/commands.h"

namespace zephyrin::driver {
namespace {

std::string Corners(const RECT& rect) {
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
         std::to_string(rect.bottom);
}

// Called by EnumDisplayMonitors once for each monitor, during the call, so the context may point
// at the caller's local vector. Returning TRUE keeps the enumeration going; FALSE would end it
// early.
BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM context) {
  reinterpret_cast<std::vector<HMONITOR>*>(context)->push_back(monitor);
  return TRUE;
}

// "count=N virtual=L T R B", then one line a monitor in the order EnumDisplayMonitors gives them:
// "monitor L T R B work=L T R B [primary]".
bool Monitors(Session& session, const Command&) {
  // The metrics give an origin and a size, while the RECT wants exclusive right and bottom edges.
  // The origin is negative when a monitor lies left of or above the primary one: left -1920 and
  // width 3840 give right 1920.
  const RECT virtualScreen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                           GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  // Printed before the enumeration, and the count comes from GetSystemMetrics rather than from the
  // number of handles collected, so the two answers can be compared.
  session.Print("count=" + std::to_string(GetSystemMetrics(SM_CMONITORS)) + " virtual=" + Corners(virtualScreen));
  std::vector<HMONITOR> monitors;
  if (!EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors))) {
    return session.Fail("EnumDisplayMonitors failed");
  }
  for (HMONITOR monitor : monitors) {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless cbSize tells it which structure it is given.
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return session.Fail("GetMonitorInfo failed");
    session.Print("monitor " + Corners(info.rcMonitor) + " work=" + Corners(info.rcWork) +
                  ((info.dwFlags & MONITORINFOF_PRIMARY) ? " primary" : ""));
  }
  return true;
}

bool SetCursor(Session& session, const Command& command) {
  int64_t x = 0, y = 0;
  // Y is parsed only if X was a number, and the cursor is not touched unless both were.
  if (!session.ParseInt(command[1], x) || !session.ParseInt(command[2], y)) return false;
  if (!SetCursorPos(static_cast<int>(x), static_cast<int>(y))) return session.Fail("SetCursorPos failed");
  return true;
}

}  // namespace

void AddMonitorCommands(std::vector<CommandSpec>& commands) {
  commands.insert(commands.end(),
                  {
                      {"monitors", "", "SM_CMONITORS, the virtual screen, then each monitor and its work area", 0, 0,
                       Monitors},
                      {"set-cursor", "X Y", "puts the cursor at the screen point (SetCursorPos)", 2, 2, SetCursor},
                  });
}

}  // namespace zephyrin::driver
