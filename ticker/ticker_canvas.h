#pragma once
// Where the ticker window's text goes: measured and drawn as UTF-16 in the window's font.
#include <cstddef>
#include <string_view>

namespace zephyrin {

class TickerCanvas {
 public:
  virtual ~TickerCanvas() = default;
  // How many leading code units of `text` fit into the window's width.
  virtual size_t Fit(std::u16string_view text) = 0;
  // Draws `text` in the text colour as one line, left-aligned, vertically centred, cut at the right edge.
  virtual void Draw(std::u16string_view text) = 0;
};

}  // namespace zephyrin
