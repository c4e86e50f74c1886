/*
 * Hosts the game in a Win32 window, turning messages into calls on GameWindow and copying its
 * picture to the screen. Create makes the window first and the game second, and Procedure passes
 * messages to Handle only once the game exists. Input and timer ticks end in RefreshIfChanged,
 * which advances the game and invalidates the window when the picture's key differs from the
 * painted one. Paint then draws and records the key and time for the next comparison. It all runs
 * on the thread that made the window, so the state needs no lock.
 */
#include "sim/win32/game_frame_window.h"

#include <windowsx.h>

#include "platform/win32/dib24.h"
#include "platform/win32/wide_text.h"

namespace zephyrin {
namespace {

constexpr UINT_PTR kAnimationTimer = 1;
constexpr UINT kAnimationMs = 15;
constexpr uint64_t kRepaintMs = 1000;  // the longest an unchanged picture goes without a repaint

// These macros keep the sign, which matters while the mouse is captured: left of or above the
// window the coordinates are negative.
Point PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

GameFrameWindow::GameFrameWindow(const FrontEndOptions& options, GameLog::Sink sink)
    : options_(options), sink_(std::move(sink)), lastTick_(GetTickCount()) {}

bool GameFrameWindow::Create(HINSTANCE instance) {
  const std::wstring className = WideFromUtf8(options_.className);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;  // a new size repaints the whole window
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  windowClass.lpszClassName = className.c_str();
  if (!RegisterClassExW(&windowClass)) return false;
  // `this` travels as the creation parameter and is picked up in WM_NCCREATE, during this very
  // call.
  window_ = CreateWindowExW(WS_EX_APPWINDOW, className.c_str(), WideFromUtf8(options_.look.title).c_str(),
                            WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, options_.position.x, options_.position.y,
                            options_.look.width, options_.look.height, nullptr, nullptr, instance, this);
  if (!window_) return false;
  // The process must have set its dpi awareness by now, as GetDpiForWindow reports 96 for an
  // unaware one.
  const PageScale scale{.dpi = static_cast<int32_t>(GetDpiForWindow(window_)), .fixedZoom = options_.pageZoom};
  // The game must exist before the window is shown, or the first WM_PAINT would go to
  // DefWindowProcW. The sink is moved away here, so Create is meant to run once.
  game_.emplace(options_.setup, options_.look, std::move(sink_), Now(), scale);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  SetTimer(window_, kAnimationTimer, kAnimationMs, nullptr);
  return true;
}

// Some messages come before WM_NCCREATE and find no pointer, and others come before the game
// exists; both get the default handling. The window keeps a bare pointer, so this object must
// outlive it.
LRESULT CALLBACK GameFrameWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<GameFrameWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<GameFrameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self && self->game_ ? self->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

uint64_t GameFrameWindow::Now() {
  const DWORD tick = GetTickCount();
  // From 0xFFFFFFF0 to 0x10 the difference is 32 ms. Calls must come more often than the wrap,
  // which the timer sees to.
  elapsed_ += static_cast<DWORD>(tick - lastTick_);  // unsigned: the wrap after 49.7 days does no harm
  lastTick_ = tick;
  return elapsed_;
}

void GameFrameWindow::RefreshIfChanged() {
  const uint64_t now = Now();
  game_->AdvanceTo(now);
  // This only marks the window as needing paint, so several changes may share one WM_PAINT. FALSE
  // leaves out the background erase.
  if (game_->PictureKey() != paintedKey_ || now - paintedAt_ >= kRepaintMs) InvalidateRect(window_, nullptr, FALSE);
}

void GameFrameWindow::Paint() {
  PAINTSTRUCT paint;
  // BeginPaint also marks the window as up to date; without it Windows would keep sending
  // WM_PAINT.
  HDC dc = BeginPaint(window_, &paint);
  paintedAt_ = Now();
  game_->AdvanceTo(paintedAt_);
  const Bitmap& picture = game_->Picture();
  // Read with no advance since the picture was taken, so the key belongs to what goes on the
  // screen.
  paintedKey_ = game_->PictureKey();
  const BITMAPINFO info = Dib24Info(picture.Width(), picture.Height());
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.Width()), static_cast<DWORD>(picture.Height()), 0, 0,
                    0, static_cast<UINT>(picture.Height()), picture.Bits(), &info, DIB_RGB_COLORS);
  EndPaint(window_, &paint);
}

void GameFrameWindow::Mouse(UINT message, LPARAM lParam) {
  const Point at = PointOf(lParam);
  const uint64_t now = Now();
  switch (message) {
    case WM_MOUSEMOVE: game_->MouseMove(at, now); break;
    case WM_LBUTTONDOWN:
      // With the capture, a release outside the window still arrives here.
      SetCapture(window_);
      pressedPart_ = game_->PartAt(at);
      game_->MouseDown(at, MouseButton::kLeft, now);
      break;
    case WM_LBUTTONUP: {
      ReleaseCapture();
      game_->MouseUp(at, MouseButton::kLeft, now);
      const ChromePart part = game_->PartAt(at);
      // A button acts only if press and release hit the same part. Posting lets this handler
      // finish, including the refresh below, before the window is destroyed.
      if (part == pressedPart_ && part == ChromePart::kClose) PostMessageW(window_, WM_CLOSE, 0, 0);
      if (part == pressedPart_ && part == ChromePart::kMinimize) ShowWindow(window_, SW_MINIMIZE);
      pressedPart_ = ChromePart::kPage;
      break;
    }
    case WM_RBUTTONDOWN: game_->MouseDown(at, MouseButton::kRight, now); break;
    case WM_RBUTTONUP: game_->MouseUp(at, MouseButton::kRight, now); break;
    case WM_MBUTTONDOWN: game_->MouseDown(at, MouseButton::kMiddle, now); break;
    case WM_MBUTTONUP: game_->MouseUp(at, MouseButton::kMiddle, now); break;
    default: break;
  }
  RefreshIfChanged();
}

LRESULT GameFrameWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    // Claims the background is erased, which avoids a flash before Paint covers it.
    case WM_ERASEBKGND: return 1;
    case WM_TIMER:
      if (wParam == kAnimationTimer) RefreshIfChanged();
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: Mouse(message, lParam); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: {
      const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
      game_->Key(static_cast<uint16_t>(wParam), down, Now());
      RefreshIfChanged();
      // Keys also go on to DefWindowProcW, which keeps system keys such as Alt+F4 working.
      break;
    }
    case WM_NCHITTEST: {
      POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(window_, &screen);
      // HTCAPTION makes Windows drag the window itself, and presses there arrive as non-client
      // messages that never reach Mouse. The hit test comes in screen coordinates, hence the
      // conversion.
      return game_->PartAt({screen.x, screen.y}) == ChromePart::kCaption ? HTCAPTION : HTCLIENT;
    }
    case WM_DESTROY:
      KillTimer(window_, kAnimationTimer);
      // Makes GetMessageW return 0, which ends the program's message loop.
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace zephyrin
