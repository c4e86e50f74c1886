#pragma once
// Resources port: the program's own numbered bitmap resources.
#include "platform/bitmap.h"

namespace zephyrin {

class Resources {
 public:
  virtual ~Resources() = default;
  // A new 24-bit bitmap holding the resource's pixels, or null when there is none.
  virtual Bitmap LoadBitmap(int resourceId) const = 0;
};

}  // namespace zephyrin
