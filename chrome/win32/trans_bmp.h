#pragma once
// A bitmap that draws itself with pure white (0xFFFFFF) as the transparent colour.
#include "toolkit/gdi.h"

namespace zephyrin {

class CTransBmp : public CBitmap {
 public:
  // Top-left corner at (x, y) of the target; the target stays as it was under white pixels.
  void Draw(HDC target, int x, int y) const;
  SIZE GetSize() const { return CBitmap::GetSize(); }
};

}  // namespace zephyrin
