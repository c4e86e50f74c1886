// Commands that read the screen's pixels.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "e2e/driver/bmp_file.h"
#include "e2e/driver/commands.h"
#include "e2e/driver/wait.h"
#include "platform/win32/screen_capture.h"

namespace zephyrin::driver {
namespace {

// Shared end of both capture commands: the size is printed only once the file is written, so
// output means that the file is complete.
bool Save(Session& session, int32_t left, int32_t top, int32_t width, int32_t height,
          const std::string& path) {
  const Bitmap bitmap = CaptureScreenPixels(left, top, width, height);
  if (!bitmap) return session.Fail("the capture failed");
  if (!WriteBmpFile(path, bitmap)) return session.Fail("cannot write " + path);
  session.Print(std::to_string(width) + " " + std::to_string(height));
  return true;
}

bool CaptureScreen(Session& session, const Command& command) {
  // The virtual screen spans all monitors, and its left or top is negative when a monitor lies
  // left of or above the primary one.
  return Save(session, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN), command[1]);
}

bool CaptureWindow(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return session.Fail("GetWindowRect failed");
  // The rectangle is in screen coordinates and includes the frame, so the size printed is the
  // outer one, not the client area's.
  return Save(session, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, command[2]);
}

// Two captures of the window's rectangle a quarter second apart are equal: it has painted.
bool WaitStable(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t seconds = 0;
  if (!session.ParseWindow(command[1], window) || !session.ParseSeconds(command, 2, seconds)) return false;
  // Kept between polls. It starts without pixels, so the first capture can never match and at
  // least two are needed.
  Bitmap previous;
  const bool stable = WaitFor(
      seconds,
      [&] {
        RECT rect{};
        // A hidden window fails this poll but not the command; polling goes on until the time is
        // up.
        if (!IsWindowVisible(window) || !GetWindowRect(window, &rect)) return false;
        Bitmap now = CaptureScreenPixels(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        // The sizes are compared first because memcmp reads now.SizeBytes() bytes from both
        // bitmaps; a window resized between two polls would otherwise be read past the smaller
        // one.
        const bool same = now && previous && now.Width() == previous.Width() &&
                          now.Height() == previous.Height() &&
                          std::memcmp(now.Bits(), previous.Bits(), now.SizeBytes()) == 0;
        // Moved only after the comparison. A failed capture is stored as well, so two good ones in
        // a row are needed after it.
        previous = std::move(now);
        return same;
      },
      250);
  return stable || session.Fail("the window is hidden or still changing");
}

bool Pixel(Session& session, const Command& command) {
  int64_t x = 0, y = 0;
  if (!session.ParseInt(command[1], x) || !session.ParseInt(command[2], y)) return false;
  const Bitmap bitmap = CaptureScreenPixels(static_cast<int32_t>(x), static_cast<int32_t>(y), 1, 1);
  if (!bitmap) return session.Fail("the capture failed");
  const uint8_t* pixel = bitmap.TopRow(0);
  char text[8];
  // The bytes are stored blue, green, red, so they are printed backwards: 10 20 FF becomes FF2010.
  // Six digits and the ending null fit the 8 characters.
  std::snprintf(text, sizeof(text), "%02X%02X%02X", pixel[2], pixel[1], pixel[0]);
  session.Print(text);
  return true;
}

}  // namespace

// The two numbers in each entry are the fewest and the most arguments, as the usage texts show:
// wait-stable takes 1 or 2 because SECONDS is optional. The handlers index command[1] and
// command[2] without checking, so these counts must match what they read.
void AddCaptureCommands(std::vector<CommandSpec>& commands) {
  commands.insert(
      commands.end(),
      {
          {"capture-screen", "FILE", "the whole screen as a 24-bit BMP: prints width height", 1, 1,
           CaptureScreen},
          {"capture-window", "WINDOW FILE",
           "the window's outer rectangle as a 24-bit BMP: prints width height", 2, 2, CaptureWindow},
          {"wait-stable", "WINDOW [SECONDS]",
           "waits until the window is visible and its pixels stay the same for "
           "250 ms (it has painted)",
           1, 2, WaitStable},
          {"pixel", "X Y", "the colour of one screen pixel as RRGGBB (hexadecimal)", 2, 2, Pixel},
      });
}

}  // namespace zephyrin::driver
