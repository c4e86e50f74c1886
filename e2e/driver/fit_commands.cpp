// Whether a window's controls fit: every visible control inside the window's client area, and the
// window on the screen. A window laid out in pixels for one display scale and shown at another cuts
// its controls off; this finds it. (Texts are not measured: another program's fonts, read across
// processes, do not measure as they draw under Wine.)
#include <windows.h>

#include <string>
#include <vector>

#include "e2e/driver/commands.h"
#include "platform/win32/window_text.h"

namespace zephyrin::driver {
namespace {

struct ControlCheck {
  int checked = 0;
  std::vector<std::string> problems;
};

void CheckControl(HWND window, HWND control, const RECT& client, ControlCheck& check) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  ++check.checked;
  if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom) {
    check.problems.push_back("control " + std::to_string(GetDlgCtrlID(control)) + " \"" +
                             WindowTitle(control) + "\" reaches outside the window");
  }
}

bool ControlsInside(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  RECT client{};
  GetClientRect(window, &client);
  ControlCheck check;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) CheckControl(window, child, client, check);
  }
  RECT frame{};
  GetWindowRect(window, &frame);
  const RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                    GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  if (frame.left < screen.left || frame.top < screen.top || frame.right > screen.right || frame.bottom > screen.bottom) {
    check.problems.push_back("the window reaches off the screen");
  }
  if (!check.problems.empty()) {
    std::string all;
    for (const std::string& problem : check.problems) all += (all.empty() ? "" : "; ") + problem;
    return session.Fail(all);
  }
  session.Print(std::to_string(check.checked) + " controls, all inside the window, which lies on the screen");
  return true;
}

}  // namespace

void AddFitCommands(std::vector<CommandSpec>& commands) {
  commands.push_back({"controls-inside", "WINDOW",
                      "every visible control lies inside the window's client area, and the window on the screen",
                      1, 1, ControlsInside});
}

}  // namespace zephyrin::driver
