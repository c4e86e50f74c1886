#pragma once
// A ticker canvas of a fixed-pitch font: every character (code point) is one column wide, and what is
// drawn is kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ticker/ticker_canvas.h"

namespace zephyrin {

class RecordingCanvas : public TickerCanvas {
 public:
  explicit RecordingCanvas(size_t columns) : columns_(columns) {}

  size_t Fit(std::u16string_view text) override {
    size_t units = 0;
    for (size_t column = 0; column < columns_ && units < text.size(); ++column) {
      const bool pair = units + 1 < text.size() && text[units] >= 0xD800 && text[units] <= 0xDBFF;
      units += pair ? 2 : 1;
    }
    return units;
  }
  void Draw(std::u16string_view text) override { drawn.emplace_back(text); }

  std::vector<std::u16string> drawn;

 private:
  size_t columns_;
};

}  // namespace zephyrin
