/*
 * Creates real windows that paint two known colours and log chosen messages, and pumps the calling
 * thread's queue so that those messages arrive. The constructor makes the window hidden, stores
 * the object in GWLP_USERDATA and installs Procedure, which looks the object up again for each
 * message. Posted input and timers reach the log only when a pump dispatches them, so a test pumps
 * before it reads the log. CountOkDialog keeps its count in the dialog window itself, so there is
 * no variable to reset between dialogs.
 */
#include "tests/win32/test_window.h"

namespace zephyrin::testing {
namespace {

// The static's initialiser runs once per process; registering the same class name a second time
// would fail.
void RegisterTestClass() {
  static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;  // replaced per window before it is shown
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kTestWindowClass;
    return RegisterClassW(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

TestWindow::TestWindow(const WindowSpec& spec)
    : left_(spec.left), right_(spec.right), oneShotTimers_(spec.oneShotTimers) {
  RegisterTestClass();
  const bool child = spec.parent != nullptr;
  const DWORD style = (child ? WS_CHILD : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  const DWORD exStyle = child ? 0 : WS_EX_TOPMOST;
  // Created without WS_VISIBLE because DefWindowProcW still handles the messages here; a window
  // shown now could be painted without its colours.
  window_ =
      CreateWindowExW(exStyle, kTestWindowClass, spec.title.c_str(), style & ~WS_VISIBLE, spec.rect.left,
                      spec.rect.top, spec.rect.right - spec.rect.left, spec.rect.bottom - spec.rect.top,
                      child ? spec.parent : spec.owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) return;
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TestWindow::Procedure));
  ShowWindow(window_, SW_SHOWNORMAL);
  // Sends WM_PAINT straight to the procedure, so the colours are drawn before the constructor
  // returns, without a pump.
  UpdateWindow(window_);
}

TestWindow::~TestWindow() {
  if (window_ && IsWindow(window_)) {
    // With the pointer cleared, the messages DestroyWindow sends fall through to DefWindowProcW
    // instead of reaching an object that is going away. IsWindow covers a window already
    // destroyed, for instance along with its parent.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

size_t TestWindow::Count(UINT message, WPARAM wParam) const {
  size_t count = 0;
  for (const Received& r : received_) {
    if (r.message == message && (wParam == ~WPARAM{0} || r.wParam == wParam)) ++count;
  }
  return count;
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      RECT half = client;
      // The halves share this edge, which FillRect leaves out on the left: a width of 101 gives
      // 0..50 and 50..101, the odd pixel going right.
      half.right = client.right / 2;
      HBRUSH brush = CreateSolidBrush(self->left_);
      FillRect(dc, &half, brush);
      DeleteObject(brush);
      half.left = half.right;
      half.right = client.right;
      brush = CreateSolidBrush(self->right_);
      FillRect(dc, &half, brush);
      DeleteObject(brush);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Nonzero says the background is done; WM_PAINT covers the whole client area anyway.
      return 1;
    case WM_TIMER:
      // A timer repeats until it is killed, and would otherwise log an entry every period.
      if (self->oneShotTimers_) KillTimer(window, wParam);
      self->received_.push_back({message, wParam, lParam, false});
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_APP:
      self->received_.push_back({message, wParam, lParam, (GetKeyState(VK_CONTROL) & 0x8000) != 0});
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

INT_PTR CALLBACK CountOkDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    // A new dialog's DWLP_USER is 0, so the count needs no set-up. The dialog is not ended here
    // and can count further commands.
    SetWindowLongPtrW(dialog, DWLP_USER, OkCount(dialog) + 1);
    return TRUE;
  }
  return FALSE;
}

LONG_PTR OkCount(HWND dialog) { return GetWindowLongPtrW(dialog, DWLP_USER); }

// The condition is tested after the queue is drained and before the clock, so even a bound of 0
// dispatches what is waiting and tests once.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(10);
  }
}

void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

}  // namespace zephyrin::testing
