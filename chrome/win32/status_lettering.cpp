/*
 * Describes the status font for a given scale and letters one field with the font already selected
 * into the target.
 */
#include "chrome/win32/status_lettering.h"

#include "chrome/status_fields.h"

namespace zephyrin {

LOGFONTW StatusLogFont(const wchar_t* faceName, int pointSize, bool bold, bool italic, int32_t dpi) {
  LOGFONTW font{};
  // A negative height asks GDI for the character height rather than the cell height; 10 points at
  // 144 dpi give -20.
  font.lfHeight = -static_cast<LONG>(StatusFontPixels(pointSize, dpi));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = PROOF_QUALITY;
  // Cuts a long face name to 31 characters and always ends it with a null.
  lstrcpynW(font.lfFaceName, faceName, LF_FACESIZE);
  return font;
}

LOGFONTW DefaultStatusLogFont(int32_t dpi) { return StatusLogFont(L"Arial", 10, false, false, dpi); }

void DrawStatusText(HDC target, const RECT& field, std::wstring_view text) {
  SetBkMode(target, TRANSPARENT);
  SetTextColor(target, RGB(255, 255, 255));
  RECT rect = field;
  // The length is passed because a string_view need not end in a null, and DT_NOPREFIX keeps an
  // ampersand as a plain character.
  DrawTextW(target, text.data(), static_cast<int>(text.size()), &rect, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
}

}  // namespace zephyrin
