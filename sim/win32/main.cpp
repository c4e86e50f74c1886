// refgame.exe: the reference game in a browser-like window. See FrontEndUsage for the options.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "sim/front_end_options.h"
#include "sim/win32/game_frame_window.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Text for a console the program was started from, if any.
void Tell(std::FILE* stream, const std::string& text) {
  AttachConsole(ATTACH_PARENT_PROCESS);
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

// As a browser is: the system tells each window its monitor's dpi and never stretches its pixels.
void BecomePerMonitorDpiAware() {
  if (SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return;
  if (SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)) return;
  SetProcessDPIAware();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace zephyrin;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);

  FrontEndOptions options;
  std::string error;
  if (!ParseFrontEndOptions(args, false, options, error)) {
    Tell(stderr, "refgame: " + error + "\n" + FrontEndUsage("refgame", false));
    return 2;
  }
  if (options.help) {
    Tell(stdout, FrontEndUsage("refgame", false));
    return 0;
  }
  std::unique_ptr<std::FILE, FileCloser> log;
  if (!options.logFile.empty()) {
    log.reset(_wfopen(WideFromUtf8(options.logFile).c_str(), L"w"));
    if (!log) {
      Tell(stderr, "refgame: cannot write " + options.logFile + "\n");
      return 1;
    }
  }
  BecomePerMonitorDpiAware();
  std::FILE* file = log.get();
  GameFrameWindow window(options, [file](const std::string& line) {
    if (!file) return;
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fflush(file);
  });
  if (!window.Create(instance)) {
    Tell(stderr, "refgame: cannot create the window\n");
    return 1;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
