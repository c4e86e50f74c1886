#pragma once
// A top-level window of the support library. The library has no message loop of its own: its
// windows live in the caller's, and a message hook on the caller's thread gives them the
// dialog keys (Tab between controls, Escape to close). One window of a kind is open at a time;
// asking for another brings the open one forward.
#include <windows.h>

#include <initializer_list>
#include <memory>

namespace zephyrin::support {

class LibraryWindow {
 public:
  LibraryWindow() = default;
  LibraryWindow(const LibraryWindow&) = delete;
  LibraryWindow& operator=(const LibraryWindow&) = delete;
  virtual ~LibraryWindow();

  // Shows `window` (which then belongs to its window and goes with it), or brings forward the
  // open window of its class on this thread. Returns at once.
  static void Open(std::unique_ptr<LibraryWindow> window);

 protected:
  static constexpr int kMargin = 10;  // pixels at 96 dots per inch, like the sizes below

  virtual const wchar_t* ClassName() const = 0;
  virtual const wchar_t* Title() const = 0;
  virtual SIZE ClientSize() const = 0;
  virtual void CreateControls() = 0;
  // Places the controls in a client area of this size (pixels).
  virtual void Layout(int width, int height) = 0;
  // A command from a control (IDOK and IDCANCEL are handled before).
  virtual void OnCommand(int id) = 0;
  // The control that gets the focus when the window does.
  virtual HWND FirstFocus() const = 0;

  HWND AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id);
  // Pixels at 96 dots per inch to the screen's pixels.
  int Scale(int pixels) const { return MulDiv(pixels, dpi_, 96); }
  void Place(int id, int x, int y, int width, int height) const;
  // Puts buttons in a row at the bottom right of a client area of this size, the first one
  // rightmost; the row's rectangle.
  RECT PlaceButtonRow(std::initializer_list<int> ids, int width, int height) const;

  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK DialogKeys(int code, WPARAM wParam, LPARAM lParam);
  static bool IsLibraryWindow(HWND window);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool Create(HWND owner);

  bool created_ = false;
  int dpi_ = 96;
  HFONT font_ = nullptr;
  HHOOK keys_ = nullptr;
  HWND lastFocus_ = nullptr;
};

}  // namespace zephyrin::support
