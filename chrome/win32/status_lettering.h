#pragma once
// How the status fields are lettered over the skin: the font and the drawing of one field. The
// main window paints with it, and the end-to-end driver draws the text it expects with it.
#include <windows.h>

#include <string_view>

namespace zephyrin {

// Height -(pointSize x 96 / 72), rounded: the same pixel size whatever the screen's resolution.
LOGFONTW StatusLogFont(const wchar_t* faceName, int pointSize, bool bold, bool italic);
// The fields' own font: 10-point (13-pixel) Arial.
LOGFONTW DefaultStatusLogFont();

// White, transparent, one line from the field's top left; the font is the one selected into target.
void DrawStatusText(HDC target, const RECT& field, std::wstring_view text);

}  // namespace zephyrin
