#pragma once
// A paint context that draws off-screen: everything drawn through it lands in a bitmap of the
// client area's size, copied to the window in one block when the object goes away.
#include <optional>

#include "toolkit/gdi.h"

namespace zephyrin {

class CBufferDC : public CPaintDC {
 public:
  explicit CBufferDC(HWND window);
  ~CBufferDC() override;

  const RECT& ClientRect() const { return client_; }

 private:
  HDC real_;
  RECT client_{};
  // Declared in the order they are made, so that the selection is undone before the bitmap and
  // the context are deleted.
  MemoryDc memory_;
  OwnedBitmap bitmap_;
  std::optional<SelectedObject> selected_;
};

}  // namespace zephyrin
