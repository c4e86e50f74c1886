/*
 * Runs the top-level window around the engine's page: Open creates the window and asks for a
 * browser, which arrives through OnCreated, and from then on host_ is the way to focus, zoom,
 * place and close the page. While host_ is empty, the code that needs it does nothing or takes
 * another path. Closing goes round twice: WM_CLOSE asks the engine, OnClosing sets close_allowed_,
 * the second WM_CLOSE destroys the window, and OnClosed ends the message loop.
 */
#include "e2e/browser/host_window.h"

#include <algorithm>
#include <cmath>

#include "e2e/browser/zoom_ladder.h"

namespace zbrowser {

std::wstring WindowTitleFor(const std::wstring& page_title) {
  return page_title.empty() ? L"Chromium" : page_title + L" - Chromium";
}

HostWindow::HostWindow(EngineLibrary& library, const Options& options) : library_(library), options_(options) {}

// window_ is null here if closing already destroyed the window, since WM_NCDESTROY clears it. The
// window goes before the font that PaintStrip draws with.
HostWindow::~HostWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

bool HostWindow::Open() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = &HostWindow::Procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = kWindowClass;
  if (RegisterClassExW(&window_class) == 0) return false;
  font_ = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
  window_ = CreateWindowExW(0, kWindowClass, WindowTitleFor(L"").c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            options_.x, options_.y, options_.width, options_.height, nullptr, nullptr, instance, this);
  if (window_ == nullptr) return false;
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);

  RECT client{};
  GetClientRect(window_, &client);
  engine::WindowInfo info{};
  info.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VISIBLE;
  info.x = 0;
  info.y = kStripHeight;
  info.width = client.right;
  info.height = client.bottom - kStripHeight;
  info.parent_window = window_;
  engine::BrowserSettings settings{};
  settings.size = sizeof(settings);
  // The engine's default families (Times New Roman, Arial...) are not on a Debian machine's Wine,
  // and its renderer fails on the first text it lays out without them; DejaVu is.
  std::wstring sans = L"DejaVu Sans", serif = L"DejaVu Serif", mono = L"DejaVu Sans Mono";
  // These strings only point into the local buffers, which must outlive the create_browser call
  // below.
  const engine::String sans_family{sans.data(), sans.size(), nullptr};
  settings.standard_font_family = sans_family;
  settings.sans_serif_font_family = sans_family;
  settings.cursive_font_family = sans_family;
  settings.fantasy_font_family = sans_family;
  settings.serif_font_family = {serif.data(), serif.size(), nullptr};
  settings.fixed_font_family = {mono.data(), mono.size(), nullptr};
  std::wstring url = options_.url;
  const engine::String address{url.data(), url.size(), nullptr};
  BrowserClient* const client_object = new BrowserClient(*this);
  const bool asked = library_.create_browser(&info, client_object->Hand(), &address, &settings, nullptr) != 0;
  client_object->Release();  // the engine keeps its own reference
  return asked;
}

void HostWindow::OnCreated(EngineRef<engine::Browser> browser) {
  browser_ = std::move(browser);
  host_ = EngineRef<engine::BrowserHost>(browser_->get_host(browser_.get()));
  // A WM_SIZE that came before host_ was set placed nothing, so the page is fitted to the present
  // client area now.
  PlacePage();
  if (GetForegroundWindow() == window_) host_->set_focus(host_.get(), 1);
}

void HostWindow::OnTitle(const std::wstring& title) { SetWindowTextW(window_, WindowTitleFor(title).c_str()); }

void HostWindow::OnLoaded() {
  // Later loads must not undo a zoom the user has since chosen with the keys.
  if (first_load_done_ || !host_) return;
  first_load_done_ = true;
  if (options_.zoom_percent != 100) SetZoomFactor(options_.zoom_percent / 100.0);
}

// Reached from the engine for keys pressed in the page, and from WM_KEYDOWN when this window has
// the focus itself. The step starts from the zoom read back from the engine.
bool HostWindow::OnControlKey(int windows_key_code) {
  if (!host_) return false;
  const double current = ZoomFactorOfLevel(host_->get_zoom_level(host_.get()));
  switch (windows_key_code) {
    case VK_OEM_PLUS:
    case VK_ADD:
      SetZoomFactor(NextZoomFactor(current, +1));
      return true;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
      SetZoomFactor(NextZoomFactor(current, -1));
      return true;
    case '0':
    case VK_NUMPAD0:
      SetZoomFactor(1.0);
      return true;
    default:
      return false;
  }
}

void HostWindow::OnClosing() { close_allowed_ = true; }

void HostWindow::OnClosed() {
  // Both references are dropped before the loop is told to end, because main shuts the engine down
  // once the loop returns.
  host_.Reset();
  browser_.Reset();
  library_.quit_message_loop();
}

// Level 0 is the engine's unzoomed state; a factor within 1e-9 of 1.0 is sent as exactly 0.0, so
// rounding leaves no trace.
void HostWindow::SetZoomFactor(double factor) {
  host_->set_zoom_level(host_.get(), std::fabs(factor - 1.0) < 1e-9 ? 0.0 : ZoomLevelOfFactor(factor));
}

// Gives the page everything below the strip: a client area of 984 by 761 puts it at 0,52 with size
// 984 by 709. The height stops at 0 when the client area is shorter than the strip.
void HostWindow::PlacePage() {
  if (!host_) return;
  RECT client{};
  GetClientRect(window_, &client);
  const HWND page = host_->get_window_handle(host_.get());
  if (page != nullptr) {
    SetWindowPos(page, nullptr, 0, kStripHeight, client.right, std::max<LONG>(0, client.bottom - kStripHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void HostWindow::PaintStrip() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(window_, &paint);
  RECT client{};
  GetClientRect(window_, &client);
  RECT strip{0, 0, client.right, kStripHeight};
  const HBRUSH band = CreateSolidBrush(RGB(222, 225, 230));
  FillRect(dc, &strip, band);
  DeleteObject(band);
  RECT address{12, 12, std::max<LONG>(12, client.right - 12), kStripHeight - 12};
  const HBRUSH box = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &address, box);
  DeleteObject(box);
  const HGDIOBJ old_font = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(32, 33, 36));
  RECT text = address;
  text.left += 8;
  DrawTextW(dc, options_.url.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, old_font);
  EndPaint(window_, &paint);
}

LRESULT CALLBACK HostWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_NCCREATE carries the this pointer given to CreateWindowExW. window_ is set here because
  // messages such as WM_SIZE can reach Handle before CreateWindowExW returns; messages earlier
  // than this one find no host and get the default handling.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    auto* host = static_cast<HostWindow*>(create->lpCreateParams);
    host->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
  }
  auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return host != nullptr ? host->Handle(message, wparam, lparam) : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT HostWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // Copied because WM_NCDESTROY clears window_ before the default procedure is called with the
  // handle.
  const HWND window = window_;
  switch (message) {
    case WM_PAINT:
      PaintStrip();
      return 0;
    case WM_SIZE:
      PlacePage();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS:
      if (host_) host_->set_focus(host_.get(), 1);
      return 0;
    case WM_KEYDOWN:
      if ((GetKeyState(VK_CONTROL) & 0x8000) != 0 && OnControlKey(static_cast<int>(wparam))) return 0;
      break;
    case WM_CLOSE:
      // The engine first asks the page, then calls OnClosing and sends this message again.
      if (host_ && !close_allowed_) {
        if (!closing_) {
          closing_ = true;
          host_->close_browser(host_.get(), 0);
        }
        return 0;
      }
      // No browser is held, so the loop is ended here rather than through OnClosed.
      if (!host_) library_.quit_message_loop();
      break;
    case WM_NCDESTROY:
      window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace zbrowser
