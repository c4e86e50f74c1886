#include "ticker/ticker_scroll.h"

#include "ticker/ticker_item.h"

namespace zephyrin {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code unit index of the character after the one at `position`.
size_t NextCharacter(std::u16string_view text, size_t position) {
  const bool pair = position + 1 < text.size() && IsHighSurrogate(text[position]) && IsLowSurrogate(text[position + 1]);
  return position + (pair ? 2 : 1);
}

size_t CountCharacters(std::u16string_view text) {
  size_t count = 0;
  for (size_t position = 0; position < text.size(); position = NextCharacter(text, position)) ++count;
  return count;
}

}  // namespace

std::u16string TickerScroll::Paint(std::u16string_view text, const FitCount& fits) {
  const size_t fitting = fits(text);
  if (fitting >= text.size()) return std::u16string(text);
  // Beyond the end, or inside a pair of a text that changed at a refresh: from the first character.
  const bool insidePair = position_ > 0 && position_ < text.size() && IsHighSurrogate(text[position_ - 1]) &&
                          IsLowSurrogate(text[position_]);
  if (position_ >= text.size() || insidePair) position_ = 0;
  std::u16string shown(text.substr(position_));
  if (CountCharacters(shown) < CountCharacters(text.substr(0, fitting))) {
    shown += kTickerSeparatorWide;
    shown += text;
  }
  position_ = NextCharacter(text, position_);
  if (position_ >= text.size()) position_ = 0;
  return shown;
}

}  // namespace zephyrin
