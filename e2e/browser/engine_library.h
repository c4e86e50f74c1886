// libcef.dll loaded from the engine's folder, its exports resolved, and its interface's hash checked
// against the one our declarations were written for.
#pragma once

#include <windows.h>

#include <string>

#include "e2e/browser/engine_api.h"

namespace zbrowser {

class EngineLibrary {
 public:
  // Loads DIR\libcef.dll; on failure `error()` says why and the exports are null.
  explicit EngineLibrary(const std::wstring& dir);
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;
  ~EngineLibrary();

  bool loaded() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  engine::ExecuteProcess execute_process = nullptr;
  engine::Initialize initialize = nullptr;
  engine::RunMessageLoop run_message_loop = nullptr;
  engine::QuitMessageLoop quit_message_loop = nullptr;
  engine::Shutdown shutdown = nullptr;
  engine::CreateBrowser create_browser = nullptr;

 private:
  template <class Function>
  bool Resolve(Function& function, const char* name);

  HMODULE module_ = nullptr;
  std::string error_;
};

}  // namespace zbrowser
