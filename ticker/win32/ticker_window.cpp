#include "ticker/win32/ticker_window.h"

#include <windows.h>

#include <string>
#include <utility>

#include "platform/win32/gdi_handles.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/window_handle.h"
#include "ticker/ticker_defaults.h"
#include "ticker/ticker_errors.h"
#include "ticker/ticker_marquee.h"
#include "ticker/win32/gdi_ticker_canvas.h"

namespace zephyrin {
namespace {

// What the window procedure works on; lives on the ticker thread's stack while the window exists.
struct TickerWindowState {
  TickerMarquee marquee;
  COLORREF textColour;
  GdiObject<HBRUSH> back;
  // The text's font on a scaled display, and the scale it was made for.
  GdiObject<HFONT> scaledFont;
  UINT scaledFontDpi = 0;
};

// The platform's default interface font at 100 %; on a scaled display the same face at the
// window's scale, so the text keeps filling the strip, which scales with the main window.
HFONT TextFont(HWND window, TickerWindowState& state) {
  const auto standard = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const UINT dpi = GetDpiForWindow(window);
  if (dpi == 0 || dpi == 96) return standard;
  if (state.scaledFontDpi != dpi) {
    LOGFONTW font{};
    GetObjectW(standard, sizeof font, &font);
    font.lfHeight = -MulDiv(11, static_cast<int>(dpi), 96);  // the default font's 11 pixels at 100 %
    font.lfWidth = 0;
    state.scaledFont.Reset(CreateFontIndirectW(&font));
    state.scaledFontDpi = dpi;
  }
  return state.scaledFont ? state.scaledFont.get() : standard;
}

// Feed times are local standard time: how far daylight saving has put the local clock ahead of it.
int32_t DaylightBiasMinutes() {
  TIME_ZONE_INFORMATION zone{};
  if (GetTimeZoneInformation(&zone) != TIME_ZONE_ID_DAYLIGHT) return 0;
  return static_cast<int32_t>(zone.StandardBias - zone.DaylightBias);
}

bool RefreshSelection(TickerMarquee& marquee) {
  return marquee.Refresh(Win32Clock().Now(), DaylightBiasMinutes());
}

// Showing invalidates the whole window: the next paint draws the text from its first character.
void Show(HWND window) { ShowWindow(window, SW_SHOWNA); }

void Paint(HWND window, TickerWindowState& state) {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(window, &paint);  // the background is erased with the back colour by now
  if (!dc) return;
  RECT client{};
  GetClientRect(window, &client);
  SetBkMode(dc, TRANSPARENT);
  {
    const SelectedObject font(dc, TextFont(window, state));
    GdiTickerCanvas canvas(dc, client, state.textColour);
    state.marquee.Paint(canvas);
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK TickerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* state = reinterpret_cast<TickerWindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_TIMER:
      if (!state) break;
      if (wParam == kTickerScrollTimerId) {
        InvalidateRect(window, nullptr, TRUE);  // the next paint moves the text on
      } else if (wParam == kTickerRefreshTimerId) {
        if (!RefreshSelection(state->marquee)) {
          DestroyWindow(window);  // nothing left to show
        } else if (!IsWindowVisible(window)) {
          Show(window);  // an item's period began after the window was created
        }
      }
      return 0;
    case WM_ERASEBKGND:
      if (!state) break;
      {
        RECT client{};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, state->back.get());
      }
      return 1;
    case WM_PAINT:
      if (!state) break;
      Paint(window, *state);
      return 0;
    case WM_DESTROY:
      // Destroyed by the last refresh, or with the main window at exit: either way the loop ends.
      KillTimer(window, kTickerScrollTimerId);
      KillTimer(window, kTickerRefreshTimerId);
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The host control's rectangle in the parent's client coordinates, or the failure's text.
std::string_view HostRectangle(HWND parent, int32_t hostControlId, RECT& rect) {
  const HWND host = parent ? GetDlgItem(parent, hostControlId) : nullptr;
  if (!host) return kTickerHostMissing;
  POINT corners[2]{};
  if (!GetWindowRect(host, &rect)) return kTickerHostSizeFailed;
  corners[0] = {rect.left, rect.top};
  corners[1] = {rect.right, rect.bottom};
  if (!ScreenToClient(parent, &corners[0]) || !ScreenToClient(parent, &corners[1])) return kTickerHostSizeFailed;
  rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return {};
}

void RegisterTickerClass(HINSTANCE module) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = TickerWindowProc;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kTickerWindowClass;
  RegisterClassW(&windowClass);  // already registered by an earlier run: the same procedure serves
}

}  // namespace

std::string_view RunTickerWindow(const TickerConfig& config, std::vector<TickerItem> items) {
  const HWND parent = ToHwnd(config.parent);
  RECT rect{};
  if (const std::string_view failure = HostRectangle(parent, config.hostControlId, rect); !failure.empty()) {
    return failure;
  }

  const HINSTANCE module = GetModuleHandleW(nullptr);
  RegisterTickerClass(module);
  TickerWindowState state{TickerMarquee(std::move(items), config.tags), static_cast<COLORREF>(config.textColour),
                          GdiObject<HBRUSH>(CreateSolidBrush(static_cast<COLORREF>(config.backColour))), {}, 0};
  const HWND window = CreateWindowExW(0, kTickerWindowClass, L"", WS_CHILD, rect.left, rect.top,
                                      rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, module,
                                      &state);
  if (!window) return kTickerWindowFailed;

  if (state.marquee.Open(Win32Clock().Now(), DaylightBiasMinutes())) Show(window);
  if (SetTimer(window, kTickerScrollTimerId, kTickerScrollMilliseconds, nullptr) &&
      SetTimer(window, kTickerRefreshTimerId, kTickerRefreshMilliseconds, nullptr)) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The window must not outlive the state its procedure reads.
  if (IsWindow(window)) DestroyWindow(window);
  // The parent may repaint the uncovered area while it still counts this thread's window as there
  // (seen under Wine): once more now that it is gone, so the status bar shows no hole.
  RedrawWindow(parent, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE);
  return {};
}

}  // namespace zephyrin
