#pragma once
// How the support library's bug-report window is known on the desktop: the library creates it
// with this class and title, and the program pauses its game search while one exists.
#include <cstddef>

namespace zephyrin::support {

inline constexpr char kBugReportClass[] = "libBRDlg";
inline constexpr char kBugReportTitle[] = "Send Bug Report";

// An ASCII literal as a wide one, for the window calls.
template <size_t N>
struct WideLiteral {
  constexpr explicit WideLiteral(const char (&ascii)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = static_cast<wchar_t>(ascii[i]);
  }
  wchar_t text[N]{};
};

inline constexpr WideLiteral kBugReportClassWide{kBugReportClass};
inline constexpr WideLiteral kBugReportTitleWide{kBugReportTitle};

}  // namespace zephyrin::support
