/*
 * Loads libcef.dll and fills the public function pointers, all in the constructor: first the
 * module, then the interface hash, then the exports. A step that fails records its reason in
 * error_ and stops the rest, and loaded() is just the test that error_ stayed empty.
 */
#include "e2e/browser/engine_library.h"

#include <cstring>

namespace zbrowser {

EngineLibrary::EngineLibrary(const std::wstring& dir) {
  const std::wstring path = dir + L"\\libcef.dll";
  // The library's own dependencies (the GL and compiler libraries) lie beside it.
  module_ = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module_ == nullptr) {
    error_ = "cannot load libcef.dll from the engine folder (error " + std::to_string(GetLastError()) + ")";
    return;
  }
  engine::ApiHash api_hash = nullptr;
  if (!Resolve(api_hash, "cef_api_hash")) return;
  // Checked before the other exports are resolved, because a library of another branch could lay
  // out its structures differently from engine_api.h.
  const char* const hash = api_hash(0);
  if (hash == nullptr || std::strcmp(hash, engine::kApiHash) != 0) {
    error_ = std::string("libcef.dll has the interface hash ") + (hash ? hash : "(none)") + ", not " +
             engine::kApiHash + " of the engine branch these declarations describe";
    return;
  }
  if (Resolve(execute_process, "cef_execute_process") && Resolve(initialize, "cef_initialize") &&
      Resolve(run_message_loop, "cef_run_message_loop") && Resolve(quit_message_loop, "cef_quit_message_loop") &&
      Resolve(shutdown, "cef_shutdown")) {
    Resolve(create_browser, "cef_browser_host_create_browser");
  }
}

EngineLibrary::~EngineLibrary() {
  if (module_ != nullptr) FreeLibrary(module_);
}

// Looks up one export and casts it to the pointer's own type; the first failure keeps its message.
template <class Function>
bool EngineLibrary::Resolve(Function& function, const char* name) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  if (function == nullptr && error_.empty()) error_ = std::string("libcef.dll does not export ") + name;
  return function != nullptr;
}

}  // namespace zbrowser
