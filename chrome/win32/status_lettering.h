#pragma once
// How the status fields are lettered over the skin: the font and the drawing of one field. The
// main window paints with it, and the end-to-end driver draws the text it expects with it.
#include <windows.h>

#include <cstdint>
#include <string_view>

namespace zephyrin {

// Height -(pointSize x dpi / 72), rounded: the window's own scale, not the system's, so the text
// fits the fields (which scale with the window) on every display.
LOGFONTW StatusLogFont(const wchar_t* faceName, int pointSize, bool bold, bool italic, int32_t dpi);
// The fields' own font: 10-point Arial (13 pixels at 96 dpi).
LOGFONTW DefaultStatusLogFont(int32_t dpi);

// White, transparent, one line from the field's top left; the font is the one selected into target.
void DrawStatusText(HDC target, const RECT& field, std::wstring_view text);

}  // namespace zephyrin
