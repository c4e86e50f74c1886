// Reading Zephyrin's status fields from the screen: the driver letters the expected text over the
// program's own skin with the program's own lettering and compares the field's pixels with what the
// window shows. Only the right text in the right field matches, so a test cannot be fooled by a
// fixed answer.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "chrome/status_fields.h"
#include "chrome/win32/dib_bitmap.h"
#include "chrome/win32/status_lettering.h"
#include "e2e/driver/commands.h"
#include "e2e/driver/process_image.h"
#include "e2e/driver/wait.h"
#include "platform/dpi.h"
#include "platform/win32/dib24.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/screen_capture.h"
#include "platform/win32/wide_text.h"
#include "resources/art/resource_ids.h"
#include "resources/art/scaled_chrome.h"

namespace zephyrin::driver {
namespace {

constexpr std::string_view kFieldNames[kStatusFieldCount] = {"message", "time", "games", "best", "tokens"};

using Library = OwnedHandle<HMODULE, FreeLibrary>;

// The executable behind the window, opened for its resources only.
Library OpenProgramOf(HWND window) {
  const std::optional<std::wstring> path = ProcessImagePath(window);
  if (!path) return Library(nullptr);
  return Library(LoadLibraryExW(path->c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

// The program's skin at a display scale: its own resource at 96 dpi, the same art drawn at any other.
HBITMAP SkinAt(HMODULE program, int32_t dpi) {
  if (dpi != kBaseDpi) return CreateDibSection(DrawChromePicture(resource::kSkin, dpi));
  return static_cast<HBITMAP>(
      LoadImageW(program, MAKEINTRESOURCEW(resource::kSkin), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// The client area as the program paints it with `text` in `field` at a display scale, as a
// bottom-up 24-bit bitmap like a screen capture. A client area shorter than the skin is a collapsed
// window, which shows the skin's lower rows.
Bitmap Letter(HMODULE program, int32_t width, int32_t height, const RECT& field, const std::wstring& text,
              int32_t dpi) {
  const OwnedBitmap skin(SkinAt(program, dpi));
  if (!skin) return {};
  const WindowDc screen(GetDesktopWindow());
  const BITMAPINFO info = Dib24Info(width, height);
  void* bits = nullptr;
  const OwnedBitmap dib(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const MemoryDc target(screen.get());
  const MemoryDc source(screen.get());
  if (!dib || !bits || !target || !source) return {};
  Bitmap result = Bitmap::Create(width, height, 24);
  {
    const SelectedObject drawOn(target.get(), dib.get());
    const SelectedObject skinIn(source.get(), skin.get());
    BITMAP skinSize{};
    GetObjectW(skin.get(), sizeof skinSize, &skinSize);
    const int32_t cut = std::max<int32_t>(skinSize.bmHeight - height, 0);
    BitBlt(target.get(), 0, 0, width, height, source.get(), 0, cut, SRCCOPY);
    const LOGFONTW logFont = DefaultStatusLogFont(dpi);
    const GdiObject<HFONT> font(CreateFontIndirectW(&logFont));
    const SelectedObject fontIn(target.get(), font.get());
    DrawStatusText(target.get(), field, text);
    GdiFlush();
  }
  std::memcpy(result.Bits(), bits, result.SizeBytes());
  return result;
}

// Pixels of the field (inside both pictures) that differ between the two pictures of the client area.
int64_t Differing(const Bitmap& shown, const Bitmap& expected, const RECT& field) {
  int64_t count = 0;
  for (int32_t y = field.top; y < field.bottom; ++y) {
    const uint8_t* a = shown.TopRow(y);
    const uint8_t* b = expected.TopRow(y);
    for (int32_t x = field.left; x < field.right; ++x) {
      if (std::memcmp(a + 3 * x, b + 3 * x, 3) != 0) ++count;
    }
  }
  return count;
}

bool StatusIs(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t seconds = 0;
  if (!session.ParseWindow(command[1], window) || !session.ParseSeconds(command, 4, seconds)) return false;
  size_t index = 0;
  while (index < kStatusFieldCount && kFieldNames[index] != command[2]) ++index;
  if (index == kStatusFieldCount) return session.Fail("FIELD is one of message time games best tokens");
  const Library program = OpenProgramOf(window);
  if (!program.get()) return session.Fail("cannot open the window's program for its skin");
  const std::wstring text = WideFromUtf8(command[3]);

  int64_t differing = -1;
  bool offWindow = false;
  const bool matched = WaitFor(seconds, [&] {
    RECT client{};
    if (!IsWindowVisible(window) || !GetClientRect(window, &client)) return false;
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int32_t width = client.right, height = client.bottom;
    const int32_t dpi = UsableDpi(static_cast<int32_t>(GetDpiForWindow(window)));
    const Rect r = StatusRects(width, height, dpi)[index];
    const RECT field{r.left, r.top, r.right, r.bottom};
    // A field the window does not show whole (the window collapsed) shows no text: comparing
    // what is left of it would match anything.
    offWindow = field.left < 0 || field.top < 0 || field.right > width || field.bottom > height ||
                field.left >= field.right || field.top >= field.bottom;
    if (offWindow) return false;
    const Bitmap expected = Letter(program.get(), width, height, field, text, dpi);
    const Bitmap shown = CaptureScreenPixels(origin.x, origin.y, width, height);
    if (!expected || !shown) return false;
    differing = Differing(shown, expected, field);
    return differing == 0;
  });
  if (!matched && offWindow) return session.Fail("the " + command[2] + " field is not on the window");
  if (!matched) {
    return session.Fail("the " + command[2] + " field does not show \"" + command[3] + "\" (" +
                        std::to_string(differing) + " pixels differ)");
  }
  session.Print("match");
  return true;
}

}  // namespace

void AddStatusCommands(std::vector<CommandSpec>& commands) {
  commands.push_back({"status-is", "WINDOW FIELD TEXT [SECONDS]",
                      "waits until Zephyrin's status field (message time games best tokens) shows exactly "
                      "TEXT, compared pixel for pixel with the text lettered over its skin",
                      3, 4, StatusIs});
}

}  // namespace zephyrin::driver
