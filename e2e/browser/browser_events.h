// What the engine tells the host's window about its one browser, on the engine's UI thread.
#pragma once

#include <string>

#include "e2e/browser/engine_api.h"
#include "e2e/browser/shared_object.h"

namespace zbrowser {

class BrowserEvents {
 public:
  virtual ~BrowserEvents() = default;
  virtual void OnCreated(EngineRef<engine::Browser> browser) = 0;
  virtual void OnTitle(const std::wstring& title) = 0;
  virtual void OnLoaded() = 0;
  // A key pressed in the page with Ctrl held; true when it was the host's (the page does not get it).
  virtual bool OnControlKey(int windows_key_code) = 0;
  // The engine asks to close the browser's window; it then closes it itself.
  virtual void OnClosing() = 0;
  virtual void OnClosed() = 0;
};

}  // namespace zbrowser
