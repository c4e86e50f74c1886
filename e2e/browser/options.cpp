/*
 * Turns the argument list into an Options value in one pass: an argument starting with -- takes
 * the next one as its value, and anything else is the single address. The first bad argument ends
 * the parse with nullopt and a message. EngineDirArgument is a separate scan that passes over
 * arguments ParseOptions would refuse.
 */
#include "e2e/browser/options.h"

#include <cwchar>

namespace zbrowser {
namespace {

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// end must reach the terminator, so 80% is refused, and number is written only on success. wcstol
// clamps a value too large for long, which then falls outside the ranges used here.
bool ParseNumber(const std::wstring& text, int low, int high, int& number) {
  wchar_t* end = nullptr;
  const long value = std::wcstol(text.c_str(), &end, 10);
  if (text.empty() || *end != L'\0' || value < low || value > high) return false;
  number = static_cast<int>(value);
  return true;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::wstring>& arguments, std::string& error) {
  Options options;
  struct Numeric {
    const wchar_t* name;
    int* value;
    int low;
    int high;
  };
  const Numeric numerics[] = {{L"--x", &options.x, -10000, 10000},      {L"--y", &options.y, -10000, 10000},
                              {L"--width", &options.width, 100, 10000}, {L"--height", &options.height, 100, 10000},
                              {L"--zoom", &options.zoom_percent, 25, 500}};
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::wstring& argument = arguments[i];
    if (argument.rfind(L"--", 0) != 0) {
      if (!options.url.empty()) {
        error = "more than one address: " + Narrow(argument);
        return std::nullopt;
      }
      options.url = argument;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = "no value after " + Narrow(argument);
      return std::nullopt;
    }
    // The value is taken whatever it looks like, so --x -5 works, and ++i keeps it from being read
    // as an address.
    const std::wstring& value = arguments[++i];
    bool known = false;
    for (const Numeric& numeric : numerics) {
      if (argument != numeric.name) continue;
      known = true;
      if (!ParseNumber(value, numeric.low, numeric.high, *numeric.value)) {
        error = "bad value for " + Narrow(argument) + ": " + Narrow(value);
        return std::nullopt;
      }
    }
    if (argument == L"--cef-dir") {
      options.engine_dir = value;
    } else if (argument == L"--profile") {
      options.profile_dir = value;
    } else if (!known) {
      error = "unknown option " + Narrow(argument);
      return std::nullopt;
    }
  }
  if (options.url.empty()) {
    error = "no address to load";
    return std::nullopt;
  }
  return options;
}

std::wstring EngineDirArgument(const std::vector<std::wstring>& arguments) {
  // Stopping one short means a trailing --cef-dir yields empty; the first one with a value wins.
  for (size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == L"--cef-dir") return arguments[i + 1];
  }
  return {};
}

}  // namespace zbrowser
