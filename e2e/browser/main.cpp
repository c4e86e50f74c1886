// zbrowser.exe: a small browser on the Chromium embedding library, for the end-to-end tests (see
// options.h for its command line). The engine's helper processes are this program too.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/browser/engine_api.h"
#include "e2e/browser/engine_app.h"
#include "e2e/browser/engine_library.h"
#include "e2e/browser/host_window.h"
#include "e2e/browser/options.h"

namespace {

constexpr wchar_t kEngineDirVariable[] = L"ZBROWSER_CEF_DIR";

std::wstring EnvironmentValue(const wchar_t* name) {
  std::wstring value(32768, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  value.resize(length < value.size() ? length : 0);
  return value;
}

zbrowser::engine::String Borrow(std::wstring& text) { return {text.data(), text.size(), nullptr}; }

// The engine's settings; the strings they borrow live in the caller's `paths`.
zbrowser::engine::Settings SettingsFor(const zbrowser::Options& options, std::vector<std::wstring>& paths) {
  zbrowser::engine::Settings settings{};
  settings.size = sizeof(settings);
  settings.no_sandbox = 1;
  // One process per role, as a browser runs (the engine's default), as measured to work under Wine.
  paths = {options.engine_dir, options.engine_dir + L"\\locales"};
  if (!options.profile_dir.empty()) {
    paths.push_back(options.profile_dir + L"\\cache");
    paths.push_back(options.profile_dir + L"\\user-data");
    paths.push_back(options.profile_dir + L"\\engine.log");
  }
  // The game's page is compiled C++ (not validated asm.js): the engine's default compiler draws one
  // of its frames in about a second here, its newer one (TurboFan) in about a sixth of that.
  paths.push_back(L"--turbo");
  settings.javascript_flags = Borrow(paths.back());
  settings.resources_dir_path = Borrow(paths[0]);
  settings.locales_dir_path = Borrow(paths[1]);
  settings.log_severity = zbrowser::engine::kLogDisable;
  if (!options.profile_dir.empty()) {
    settings.cache_path = Borrow(paths[2]);
    settings.user_data_path = Borrow(paths[3]);
    settings.log_file = Borrow(paths[4]);
    settings.log_severity = zbrowser::engine::kLogError;
  }
  return settings;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::vector<std::wstring> arguments(argv + 1, argv + argc);
  std::wstring engine_dir = zbrowser::EngineDirArgument(arguments);
  if (!engine_dir.empty()) {
    SetEnvironmentVariableW(kEngineDirVariable, engine_dir.c_str());  // for the engine's helper processes
  } else {
    engine_dir = EnvironmentValue(kEngineDirVariable);
  }
  if (engine_dir.empty()) {
    std::fprintf(stderr, "zbrowser: no engine folder: give --cef-dir DIR or set ZBROWSER_CEF_DIR\n");
    return 2;
  }
  zbrowser::EngineLibrary library(engine_dir);
  if (!library.loaded()) {
    std::fprintf(stderr, "zbrowser: %s\n", library.error().c_str());
    return 3;
  }

  const zbrowser::engine::MainArgs main_args{GetModuleHandleW(nullptr)};
  auto* const app = new zbrowser::EngineApp();
  const int helper_exit = library.execute_process(&main_args, app->Hand(), nullptr);
  if (helper_exit >= 0) {
    app->Release();
    return helper_exit;
  }

  std::string error;
  std::optional<zbrowser::Options> options = zbrowser::ParseOptions(arguments, error);
  if (!options) {
    app->Release();
    std::fprintf(stderr, "zbrowser: %s\n%s", error.c_str(), zbrowser::kUsage);
    return 2;
  }
  options->engine_dir = engine_dir;
  std::vector<std::wstring> paths;
  const zbrowser::engine::Settings settings = SettingsFor(*options, paths);
  const bool started = library.initialize(&main_args, &settings, app->Hand(), nullptr) != 0;
  app->Release();
  if (!started) {
    std::fprintf(stderr, "zbrowser: the engine did not start\n");
    return 4;
  }
  int result = 0;
  {
    zbrowser::HostWindow window(library, *options);
    if (window.Open()) {
      library.run_message_loop();
    } else {
      std::fprintf(stderr, "zbrowser: cannot open the browser's window\n");
      result = 5;
    }
  }
  library.shutdown();
  return result;
}
