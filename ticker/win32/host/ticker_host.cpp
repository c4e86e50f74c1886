// A dialog with the ticker's host control that starts the news ticker as the main window does, and
// logs what becomes of it, for the end-to-end tests:
//   ticker_host.exe --log FILE [--close-after MILLISECONDS]
// The log has one line per event, each ending with "@" and the milliseconds since the start.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/win32/gdi_handles.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/window_handle.h"
#include "ticker/ticker_defaults.h"
#include "ticker/win32/news_ticker_startup.h"
#include "ticker/win32/ticker_window.h"
#include "ticker/win32/win32_status_bar_ticker.h"

namespace zephyrin {
namespace {

constexpr int kClientWidth = 227;
constexpr int kClientHeight = 328;
constexpr int kStatusBarHeight = 19;
constexpr UINT_PTR kWatchTimer = 1;
constexpr UINT_PTR kCloseTimer = 2;

struct Host {
  FILE* log = nullptr;
  UINT closeAfter = 0;
  DWORD startTick = GetTickCount();
  Win32Input input;
  Win32StatusBarTicker ticker;
  std::string lastWindow = "window gone";  // none yet: the first line is the window's appearance
  std::string lastError;
  bool running = false;

  void Log(const std::string& line) const {
    std::fprintf(log, "%s @%lu\n", line.c_str(), static_cast<unsigned long>(GetTickCount() - startTick));
    std::fflush(log);
  }
};

std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
         std::to_string(rect.bottom);
}

RECT ClientRectOf(HWND child, HWND parent) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void SizeLikeTheMainWindow(HWND dialog) {
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, nullptr, 40, 40, frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER);
  RECT client{};
  GetClientRect(dialog, &client);
  SetWindowPos(GetDlgItem(dialog, kTickerHostControlId), nullptr, client.right - 75, client.bottom - 17, 71, 14,
               SWP_NOZORDER | SWP_NOREDRAW);
}

// Logs the ticker window's state, the ticker's error text and the end of its thread when they change.
void Watch(HWND dialog, Host& host) {
  const HWND ticker = FindWindowExW(dialog, nullptr, kTickerWindowClass, nullptr);
  std::string window = "window gone";
  if (ticker) window = IsWindowVisible(ticker) ? "window visible " + RectText(ClientRectOf(ticker, dialog))
                                               : std::string("window hidden");
  if (window != host.lastWindow) host.Log(window);
  host.lastWindow = window;

  const std::string error = host.ticker.ErrorText();
  if (error != host.lastError) host.Log("error " + error);
  host.lastError = error;

  const bool running = host.ticker.Running();
  if (host.running && !running) host.Log("thread ended");
  host.running = running;
}

void PaintStatusBar(HWND dialog) {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(dialog, &paint);
  RECT bar{};
  GetClientRect(dialog, &bar);
  bar.top = bar.bottom - kStatusBarHeight;
  const GdiObject<HBRUSH> dark(CreateSolidBrush(RGB(40, 40, 40)));
  FillRect(dc, &bar, dark.get());
  EndPaint(dialog, &paint);
}

INT_PTR CALLBACK HostDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = reinterpret_cast<Host*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      host = reinterpret_cast<Host*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SizeLikeTheMainWindow(dialog);
      POINT origin{0, 0};
      ClientToScreen(dialog, &origin);
      host->Log("host " + RectText(ClientRectOf(GetDlgItem(dialog, kTickerHostControlId), dialog)));
      host->Log("origin " + std::to_string(origin.x) + " " + std::to_string(origin.y));
      // What the main window does last in its initialisation.
      const bool started = StartNewsTicker(host->ticker, host->input, FromHwnd(dialog));
      host->running = started;
      host->Log(started ? "ticker started" : "ticker skipped");
      SetTimer(dialog, kWatchTimer, 50, nullptr);
      if (host->closeAfter) SetTimer(dialog, kCloseTimer, host->closeAfter, nullptr);
      return TRUE;
    }
    case WM_TIMER:
      if (!host) break;
      if (wParam == kWatchTimer) Watch(dialog, *host);
      if (wParam == kCloseTimer) {
        host->Log("closing");
        EndDialog(dialog, 0);
      }
      return TRUE;
    case WM_PAINT:
      PaintStatusBar(dialog);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      break;
  }
  return FALSE;
}

}  // namespace
}  // namespace zephyrin

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using zephyrin::Host;
  Host host;
  const wchar_t* logPath = nullptr;
  for (int i = 1; i + 1 < __argc; i += 2) {
    if (std::wcscmp(__wargv[i], L"--log") == 0) logPath = __wargv[i + 1];
    if (std::wcscmp(__wargv[i], L"--close-after") == 0) host.closeAfter = std::wcstoul(__wargv[i + 1], nullptr, 10);
  }
  if (!logPath || !(host.log = _wfopen(logPath, L"wb"))) return 2;
  DialogBoxParamW(instance, MAKEINTRESOURCEW(1), nullptr, zephyrin::HostDialogProc, reinterpret_cast<LPARAM>(&host));
  // The real program does not wait for the ticker; the test wants to see it end with the main window.
  for (int waited = 0; host.running && host.ticker.Running() && waited < 3000; waited += 10) Sleep(10);
  if (host.running) host.Log(host.ticker.Running() ? "thread still running" : "thread ended");
  host.Log("exit");
  std::fclose(host.log);
  return 0;
}
