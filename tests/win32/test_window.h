#pragma once
// Real windows for the adapter tests: painted with known colours, recording what they receive.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zephyrin::testing {

struct Received {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  bool controlDown = false;  // GetKeyState(VK_CONTROL) when the message was handled
};

struct WindowSpec {
  Rect rect;  // screen coordinates for a top-level window, client ones for a child
  std::wstring title = L"Zephyrin test window";
  COLORREF left = RGB(0, 0, 0);   // the left half of the client area
  COLORREF right = RGB(0, 0, 0);  // the right half
  HWND parent = nullptr;          // a child window when set
  HWND owner = nullptr;           // an owned top-level window when set
  bool oneShotTimers = false;     // kill each timer when its event arrives, as the program's handlers do
};

inline constexpr wchar_t kTestWindowClass[] = L"ZephyrinTestWindow";

// A borderless topmost popup (or a child), shown and painted on construction; destroyed with the object.
class TestWindow {
 public:
  explicit TestWindow(const WindowSpec& spec);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND get() const { return window_; }
  WindowHandle handle() const { return reinterpret_cast<WindowHandle>(window_); }
  const std::vector<Received>& received() const { return received_; }
  void ClearReceived() { received_.clear(); }
  // How many messages of this kind (and wParam, unless ~0) have been received.
  size_t Count(UINT message, WPARAM wParam = ~WPARAM{0}) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  COLORREF left_;
  COLORREF right_;
  bool oneShotTimers_;
  std::vector<Received> received_;
};

// Dialog procedure of the test dialog: counts its IDOK commands, which OkCount reads.
INT_PTR CALLBACK CountOkDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LONG_PTR OkCount(HWND dialog);

// Dispatches the thread's messages every 10 ms until the condition holds or the bound passes.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 3000);

// Pumps for a while: lets the window system settle (painting, activation, input).
void PumpFor(DWORD milliseconds);

}  // namespace zephyrin::testing
