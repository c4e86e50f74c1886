// zbrowser's command line:
//   zbrowser.exe [--width W --height H --x X --y Y] [--zoom PERCENT] [--cef-dir DIR] [--profile DIR] URL
// The window's outer rectangle, the page's zoom at its first load, the engine's folder (else the
// environment's ZBROWSER_CEF_DIR), a folder for the engine's cache and log (else nothing is kept).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zbrowser {

struct Options {
  int x = 0;
  int y = 0;
  int width = 1000;
  int height = 800;
  int zoom_percent = 100;
  std::wstring engine_dir;
  std::wstring profile_dir;
  std::wstring url;
};

inline constexpr char kUsage[] =
    "usage: zbrowser.exe [--width W --height H --x X --y Y] [--zoom PERCENT] [--cef-dir DIR] [--profile DIR] URL\n";

// The options of the arguments (without the program's name); nullopt and `error` on a bad line.
std::optional<Options> ParseOptions(const std::vector<std::wstring>& arguments, std::string& error);

// The value of --cef-dir if the arguments have one, else empty: read before the engine starts, when
// the process may be one of the engine's own helpers whose arguments are the engine's.
std::wstring EngineDirArgument(const std::vector<std::wstring>& arguments);

}  // namespace zbrowser
