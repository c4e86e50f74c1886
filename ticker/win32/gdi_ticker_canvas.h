#pragma once
// The ticker window's text on a device context, through the wide text calls.
#include <windows.h>

#include "ticker/ticker_canvas.h"

namespace zephyrin {

class GdiTickerCanvas : public TickerCanvas {
 public:
  // `dc` has the window's font and transparent background selected; `client` is the window's area.
  GdiTickerCanvas(HDC dc, const RECT& client, COLORREF textColour) : dc_(dc), client_(client), textColour_(textColour) {}

  size_t Fit(std::u16string_view text) override;
  void Draw(std::u16string_view text) override;

 private:
  HDC dc_;
  RECT client_;
  COLORREF textColour_;
};

}  // namespace zephyrin
