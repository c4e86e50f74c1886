/*
 * Measures and draws the ticker's text through GDI with the font already selected into the device
 * context, so both work with the same widths.
 */
#include "ticker/win32/gdi_ticker_canvas.h"

#include <algorithm>
#include <climits>

namespace zephyrin {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide text is UTF-16");

const wchar_t* Wide(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

// GDI takes the length as an int; a longer text is cut at INT_MAX units instead of turning
// negative.
int ClampedLength(size_t length) { return static_cast<int>(std::min<size_t>(length, INT_MAX)); }

}  // namespace

size_t GdiTickerCanvas::Fit(std::u16string_view text) {
  int fit = 0;
  SIZE size{};
  if (text.empty() || !GetTextExtentExPointW(dc_, Wide(text), ClampedLength(text.size()),
                                             client_.right - client_.left, &fit, nullptr, &size)) {
    return text.size();  // unmeasurable: drawn still
  }
  return static_cast<size_t>(std::max(fit, 0));
}

void GdiTickerCanvas::Draw(std::u16string_view text) {
  SetTextColor(dc_, textColour_);
  RECT area = client_;
  // DT_NOPREFIX draws an ampersand as itself, not as an underline; DT_VCENTER needs DT_SINGLELINE.
  DrawTextW(dc_, Wide(text), ClampedLength(text.size()), &area, DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace zephyrin
