#include "chrome/win32/status_lettering.h"

#include <cmath>

namespace zephyrin {

LOGFONTW StatusLogFont(const wchar_t* faceName, int pointSize, bool bold, bool italic) {
  LOGFONTW font{};
  font.lfHeight = -static_cast<LONG>(std::lround(pointSize * 96.0 / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = PROOF_QUALITY;
  lstrcpynW(font.lfFaceName, faceName, LF_FACESIZE);
  return font;
}

LOGFONTW DefaultStatusLogFont() { return StatusLogFont(L"Arial", 10, false, false); }

void DrawStatusText(HDC target, const RECT& field, std::wstring_view text) {
  SetBkMode(target, TRANSPARENT);
  SetTextColor(target, RGB(255, 255, 255));
  RECT rect = field;
  DrawTextW(target, text.data(), static_cast<int>(text.size()), &rect, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
}

}  // namespace zephyrin
