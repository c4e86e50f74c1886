/*
 * Narrows the desktop's top-level windows to those that may hold the game, and recognises browser
 * windows so that their zoom can be reset. Titles and class names pass through ReadIntoBuffer
 * before they are matched, so text beyond the cut neither includes nor excludes a window. The zoom
 * reset relies on the browser test, which for a frame host window goes on to search the titles of
 * its descendants.
 */
#include "recognition/window_discovery.h"

#include <algorithm>
#include <cctype>

namespace zephyrin {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// tolower is undefined for negative values other than EOF, which a byte above 0x7F would be where
// char is signed.
char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // Without this an empty part would not be found in an empty text, since std::search then returns
  // the end; Contains finds it.
  if (part.empty()) return true;
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [](char a, char b) { return LowerAscii(a) == LowerAscii(b); }) != text.end();
}

bool IsExcludedClass(std::string_view className) {
  return std::any_of(std::begin(kExcludedClasses), std::end(kExcludedClasses),
                     [className](std::string_view excluded) { return Contains(className, excluded); });
}

bool IsLargeEnough(const Rect& outer) {
  // Widened before subtracting, so extreme coordinates cannot overflow. A window of exactly the
  // minimum width or height is rejected.
  return int64_t{outer.right} - outer.left > kMinCandidateWidth &&
         int64_t{outer.bottom} - outer.top > kMinCandidateHeight;
}

}  // namespace

std::string ReadIntoBuffer(std::string text, size_t bufferLength) {
  // One byte is set aside as for a terminator: a length of 10 keeps at most 9 bytes, and 0 keeps
  // none.
  const size_t limit = bufferLength == 0 ? 0 : bufferLength - 1;
  if (text.size() <= limit) return text;
  // text[end] is the first byte dropped. With limit 4 and "abc" followed by a two-byte character,
  // text[4] is that character's second byte, so end backs off to 3 and "abc" remains.
  size_t end = limit;
  // Back off over continuation bytes so that no character is cut in half.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

std::vector<WindowHandle> ListCandidateWindows(const Desktop& desktop) {
  std::vector<WindowHandle> candidates;
  for (const WindowHandle window : desktop.TopLevelWindows()) {
    if (!desktop.IsVisible(window)) continue;
    if (desktop.IsMinimized(window)) continue;
    const std::string title = ReadIntoBuffer(desktop.Title(window), kTitleBufferLength);
    if (title.empty()) continue;
    if (IsExcludedClass(ReadIntoBuffer(desktop.ClassName(window), kClassBufferLength))) continue;
    if (Contains(title, kExcludedTitle)) continue;
    if (!IsLargeEnough(desktop.WindowRect(window))) continue;
    candidates.push_back(window);
  }
  return candidates;
}

WindowHandle FindChildWindowByTitle(const Desktop& desktop, WindowHandle parent,
                                    const std::vector<std::string>& includes,
                                    const std::vector<std::string>& excludes, bool caseSensitive) {
  const auto has = [caseSensitive](std::string_view title, std::string_view part) {
    return caseSensitive ? Contains(title, part) : ContainsIgnoringCase(title, part);
  };
  for (const WindowHandle child : desktop.Descendants(parent)) {
    const std::string title = ReadIntoBuffer(desktop.Title(child), kChildTitleBufferLength);
    if (title.empty()) continue;
    // Empty lists do not restrict: with no includes and no excludes, the first child with a title
    // is returned.
    const bool allIncluded = std::all_of(includes.begin(), includes.end(),
                                         [&](const std::string& part) { return has(title, part); });
    const bool anyExcluded = std::any_of(excludes.begin(), excludes.end(),
                                         [&](const std::string& part) { return has(title, part); });
    if (allIncluded && !anyExcluded) return child;
  }
  return kNoWindow;
}

bool IsBrowserWindow(const Desktop& desktop, WindowHandle window) {
  const std::string className = ReadIntoBuffer(desktop.ClassName(window), kClassBufferLength);
  for (const std::string_view browser : kBrowserClasses) {
    if (Contains(className, browser)) return true;
  }
  // The host class alone does not prove a browser, so a descendant's title must confirm it, in any
  // ASCII case.
  return Contains(className, kFrameHostClass) &&
         FindChildWindowByTitle(desktop, window, {std::string(kFrameHostedBrowserTitle)}, {}, false) !=
             kNoWindow;
}

void ResetBrowserZoom(const Desktop& desktop, Input& input, WindowHandle window) {
  if (!IsBrowserWindow(desktop, window)) return;
  // When Ctrl is refused there is nothing to let go, so no release is sent.
  if (!input.SendKey({keys::kControl, 0})) return;
  // Past a refused key nothing more is pressed, but a Ctrl that went down is let go.
  if (input.SendKey({keys::kZero, 0})) (void)input.SendKey({keys::kZero, keys::kKeyUp});
  (void)input.SendKey({keys::kControl, keys::kKeyUp});
}

}  // namespace zephyrin
