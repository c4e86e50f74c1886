#pragma once
// The marquee rule of the ticker window: what one paint draws and how far the text has run.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zephyrin {

// Texts are UTF-16, as the window draws them; a character is a code point, so a surrogate pair is
// one character and is never split.
class TickerScroll {
 public:
  // How many leading code units of a text fit into the window's width, as the window's font measures.
  using FitCount = std::function<size_t(std::u16string_view)>;

  // The text to draw, left-aligned and cut at the right edge, on this paint of `text`. A text that fits
  // is drawn whole and does not move. A longer one is drawn from the scroll position, followed by
  // " ... " and its start once its end comes into view, and moves on by one character per paint,
  // returning to its first character after as many paints as it has characters. A position beyond the
  // end (the text became shorter) starts again from the first character.
  std::u16string Paint(std::u16string_view text, const FitCount& fits);

  // Code unit index of the first character the next paint of a long text draws.
  size_t Position() const { return position_; }

 private:
  size_t position_ = 0;
};

}  // namespace zephyrin
