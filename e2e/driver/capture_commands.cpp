// Commands that read the screen's pixels.
#include <windows.h>

#include <cstdio>

#include "e2e/driver/bmp_file.h"
#include "e2e/driver/commands.h"
#include "platform/win32/screen_capture.h"

namespace zephyrin::driver {
namespace {

bool Save(Session& session, int32_t left, int32_t top, int32_t width, int32_t height, const std::string& path) {
  const Bitmap bitmap = CaptureScreenPixels(left, top, width, height);
  if (!bitmap) return session.Fail("the capture failed");
  if (!WriteBmpFile(path, bitmap)) return session.Fail("cannot write " + path);
  session.Print(std::to_string(width) + " " + std::to_string(height));
  return true;
}

bool CaptureScreen(Session& session, const Command& command) {
  return Save(session, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN), command[1]);
}

bool CaptureWindow(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return session.Fail("GetWindowRect failed");
  return Save(session, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, command[2]);
}

bool Pixel(Session& session, const Command& command) {
  int64_t x = 0, y = 0;
  if (!session.ParseInt(command[1], x) || !session.ParseInt(command[2], y)) return false;
  const Bitmap bitmap = CaptureScreenPixels(static_cast<int32_t>(x), static_cast<int32_t>(y), 1, 1);
  if (!bitmap) return session.Fail("the capture failed");
  const uint8_t* pixel = bitmap.TopRow(0);
  char text[8];
  std::snprintf(text, sizeof(text), "%02X%02X%02X", pixel[2], pixel[1], pixel[0]);
  session.Print(text);
  return true;
}

}  // namespace

void AddCaptureCommands(std::vector<CommandSpec>& commands) {
  commands.insert(commands.end(), {
      {"capture-screen", "FILE", "the whole screen as a 24-bit BMP: prints width height", 1, 1, CaptureScreen},
      {"capture-window", "WINDOW FILE", "the window's outer rectangle as a 24-bit BMP: prints width height", 2, 2,
       CaptureWindow},
      {"pixel", "X Y", "the colour of one screen pixel as RRGGBB (hexadecimal)", 2, 2, Pixel},
  });
}

}  // namespace zephyrin::driver
