// The browser's top-level window: of the class Chromium's own browser windows have, titled after the
// page as a browser titles it, with a strip across its top (where a browser has its tabs and address
// bar) and the engine's page below it. Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the page.
#pragma once

#include <windows.h>

#include <string>

#include "e2e/browser/browser_client.h"
#include "e2e/browser/browser_events.h"
#include "e2e/browser/engine_library.h"
#include "e2e/browser/options.h"

namespace zbrowser {

inline constexpr wchar_t kWindowClass[] = L"Chrome_WidgetWin_1";
inline constexpr int kStripHeight = 52;

// The title a browser shows for a page's title.
std::wstring WindowTitleFor(const std::wstring& page_title);

class HostWindow final : public BrowserEvents {
 public:
  HostWindow(EngineLibrary& library, const Options& options);
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  ~HostWindow() override;

  // Shows the window and asks the engine for the browser in it; false when either fails.
  bool Open();

  void OnCreated(EngineRef<engine::Browser> browser) override;
  void OnTitle(const std::wstring& title) override;
  void OnLoaded() override;
  bool OnControlKey(int windows_key_code) override;
  void OnClosing() override;
  void OnClosed() override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void PaintStrip();
  void PlacePage();
  void SetZoomFactor(double factor);

  EngineLibrary& library_;
  const Options options_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  EngineRef<engine::Browser> browser_;
  EngineRef<engine::BrowserHost> host_;
  bool first_load_done_ = false;
  bool close_allowed_ = false;
  bool closing_ = false;
};

}  // namespace zbrowser
