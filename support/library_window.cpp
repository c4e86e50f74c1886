/*
 * Runs the library's windows inside the caller's message loop. Open brings forward a window of the
 * same class on this thread, or has Create register the class and build a new one. WindowProc ties
 * object and window together at WM_NCCREATE and passes later messages to Handle, which makes font,
 * controls and key hook at WM_CREATE. Ownership passes from Open's unique_ptr to the window when
 * Create succeeds; created_ marks that point, and WM_NCDESTROY then deletes the object.
 */
#include "support/library_window.h"

#include <algorithm>

namespace zephyrin::support {

namespace {

// Finds the module by an address inside it, so the window classes belong to the library and not to
// the program's executable. The reference count is unchanged, so the handle must not be freed.
HINSTANCE LibraryInstance() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&LibraryInstance), &module);
  return module;
}

struct Search {
  const wchar_t* className;
  HWND found = nullptr;
};

BOOL CALLBACK MatchClass(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  // TRUE goes on with the enumeration, FALSE ends it at the first match.
  if (lstrcmpW(name, search->className) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

// The caller's own window, to stay above it.
HWND CallerWindow() {
  // GetActiveWindow knows only the calling thread's windows. With none active the new window gets
  // no owner and is centred on the primary monitor.
  const HWND active = GetActiveWindow();
  return active ? GetAncestor(active, GA_ROOT) : nullptr;
}

// Centred over the owner (or the screen), kept inside the work area of its monitor.
POINT CentredPosition(HWND owner, SIZE size) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                        : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY),
                  &monitor);
  const RECT work = monitor.rcWork;
  RECT around = work;
  // A hidden or minimised owner gives no useful place, so the work area stays the reference.
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);
  const LONG x = (around.left + around.right - size.cx) / 2;
  const LONG y = (around.top + around.bottom - size.cy) / 2;
  // The inner max keeps clamp's upper bound from falling below its lower one. With a work area
  // from 0 to 1000 and a window 1200 wide, x is -100 and both bounds are 0, so the window starts
  // at the left edge.
  return POINT{std::clamp(x, work.left, std::max(work.left, work.right - size.cx)),
               std::clamp(y, work.top, std::max(work.top, work.bottom - size.cy))};
}

}  // namespace

LibraryWindow::~LibraryWindow() {
  // The window is past WM_NCDESTROY or was not made, so no control uses the font any more.
  if (font_) DeleteObject(font_);
}

void LibraryWindow::Open(std::unique_ptr<LibraryWindow> window) {
  Search search{window->ClassName()};
  // On a match `window` stays with its unique_ptr, which deletes the unneeded object on return.
  EnumThreadWindows(GetCurrentThreadId(), MatchClass, reinterpret_cast<LPARAM>(&search));
  if (search.found) {
    if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
    SetForegroundWindow(search.found);
    return;
  }
  if (window->Create(CallerWindow())) window.release();  // the window owns it now, and deletes it
}

bool LibraryWindow::Create(HWND owner) {
  const HINSTANCE instance = LibraryInstance();
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &LibraryWindow::WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = ClassName();
  // The class outlives its windows, so the second window of a kind finds it registered; that
  // counts as success.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

  const HDC screen = GetDC(nullptr);
  // Needed before CreateWindowExW, whose messages already reach Handle and call Scale. At 144 dots
  // per inch 10 pixels become 15.
  dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const SIZE client = ClientSize();
  constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
  RECT frame{0, 0, Scale(client.cx), Scale(client.cy)};
  // ClientSize is the inner area; this adds frame and caption, which makes left and top negative,
  // hence the differences below.
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
  const POINT at = CentredPosition(owner, size);
  if (!CreateWindowExW(0, ClassName(), Title(), kStyle, at.x, at.y, size.cx, size.cy, owner, nullptr,
                       instance, this)) {
    return false;
  }
  // Set only after creation succeeded. If it fails midway, WM_NCDESTROY finds false and leaves the
  // object to Open, which would otherwise delete it a second time.
  created_ = true;
  RECT area{};
  GetClientRect(hwnd_, &area);
  // The controls were created without a size, so they are placed before the window is shown.
  Layout(area.right, area.bottom);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  SetFocus(FirstFocus());
  return true;
}

HWND LibraryWindow::AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id) {
  const HWND control =
      CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), LibraryInstance(), nullptr);
  // A null font_ makes the control use the system font.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return control;
}

void LibraryWindow::Place(int id, int x, int y, int width, int height) const {
  // In a very small or minimised window the subtractions in Layout go below zero; such sizes
  // become 0.
  MoveWindow(GetDlgItem(hwnd_, id), x, y, std::max(width, 0), std::max(height, 0), TRUE);
}

RECT LibraryWindow::PlaceButtonRow(std::initializer_list<int> ids, int width, int height) const {
  constexpr int kButtonWidth = 88;
  constexpr int kButtonHeight = 26;
  const int margin = Scale(kMargin);
  const int buttonWidth = Scale(kButtonWidth);
  const RECT row{0, height - margin - Scale(kButtonHeight), width - margin, height - margin};
  int left = row.right;
  for (const int id : ids) {
    left -= buttonWidth;
    Place(id, left, row.top, buttonWidth, row.bottom - row.top);
    left -= margin / 2;
  }
  // The loop steps one gap too far after the last button, and this takes it back. Three buttons in
  // a width of 480 at 96 dots per inch stand at 382, 289 and 196; `left` ends at 191 and 196 is
  // returned.
  return RECT{left + margin / 2, row.top, row.right, row.bottom};
}

LRESULT CALLBACK LibraryWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<LibraryWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<LibraryWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages, such as the first WM_GETMINMAXINFO, come before WM_NCCREATE and find no object
  // yet.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Both links are cut before the delete, and nothing after it may touch `self`.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    if (self->created_) delete self;  // else creation failed, and Open still owns it
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->Handle(message, wParam, lParam);
}

LRESULT LibraryWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      NONCLIENTMETRICSW metrics{};
      metrics.cbSize = sizeof metrics;
      if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font_ = CreateFontIndirectW(&metrics.lfMessageFont);
      }
      // The caller's window icon, when there is one.
      if (const HWND owner = GetWindow(hwnd_, GW_OWNER)) {
        const auto icon = SendMessageW(owner, WM_GETICON, ICON_SMALL, 0);
        if (icon) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, icon);
      }
      // AddControl hands out font_, so the font has to be made before this.
      CreateControls();
      keys_ = SetWindowsHookExW(WH_GETMESSAGE, &LibraryWindow::DialogKeys, nullptr, GetCurrentThreadId());
      return 0;
    }
    case WM_SIZE: Layout(LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      // The limit covers the window with its frame: a client size of 480 by 380 gives 240 by 190
      // at 96 dots per inch.
      limits->ptMinTrackSize = POINT{Scale(ClientSize().cx) / 2, Scale(ClientSize().cy) / 2};
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        // Remembered for WM_SETFOCUS, so the user returns to the control they left.
        if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
      }
      break;
    case WM_SETFOCUS: SetFocus(lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : FirstFocus()); return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(hwnd_);
      } else if (LOWORD(wParam) == IDOK) {  // Enter: the focused button
        const HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus) && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
          // The click comes back as a second WM_COMMAND with the button's own id.
          SendMessageW(focus, BM_CLICK, 0, 0);
        }
      } else if (HIWORD(wParam) == BN_CLICKED) {
        // Edit controls send WM_COMMAND for their own changes too; the test for BN_CLICKED keeps
        // those out.
        OnCommand(LOWORD(wParam));
      }
      return 0;
    case WM_DESTROY:
      if (keys_) UnhookWindowsHookEx(keys_);
      keys_ = nullptr;
      return 0;
    default: break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

bool LibraryWindow::IsLibraryWindow(HWND window) {
  // The classes registered by Create share this procedure, so it identifies a library window
  // whatever its class name.
  return window &&
         GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&LibraryWindow::WindowProc);
}

LRESULT CALLBACK LibraryWindow::DialogKeys(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  // A message that is only peeked at stays in the queue and comes through the hook again; acting
  // on PM_REMOVE alone handles it once.
  if (code == HC_ACTION && wParam == PM_REMOVE && message->message >= WM_KEYFIRST &&
      message->message <= WM_KEYLAST) {
    const HWND root = message->hwnd ? GetAncestor(message->hwnd, GA_ROOT) : nullptr;
    if (IsLibraryWindow(root) && IsDialogMessageW(root, message)) {
      // WM_NULL is also outside the key range, so the hook of a second open library window passes
      // over the message.
      message->message = WM_NULL;  // handled: the caller's loop dispatches nothing
      message->wParam = 0;
      message->lParam = 0;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace zephyrin::support
