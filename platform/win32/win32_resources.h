#pragma once
// The resources port: numbered bitmap resources of a module, as 24-bit bitmaps.
#include "platform/resources.h"

namespace zephyrin {

class Win32Resources : public Resources {
 public:
  // The module (HINSTANCE) whose resources are read; null is the program's own executable.
  explicit Win32Resources(void* module = nullptr);
  // LoadImage with LR_CREATEDIBSECTION, then GetDIBits to 24 bits: a 24-bit resource comes back
  // byte for byte, a palette resource through its palette. Null for an id outside 1..65535.
  Bitmap LoadBitmap(int resourceId) const override;

 private:
  void* module_;
};

}  // namespace zephyrin
