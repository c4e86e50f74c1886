#pragma once
// The program's bitmap resources on the simulated desktop: a table that the owner fills.
#include <map>

#include "platform/bitmap.h"
#include "platform/resources.h"

namespace zephyrin {

class SimResources final : public Resources {
 public:
  // A copy of the bitmap stored under the id, or null.
  Bitmap LoadBitmap(int resourceId) const override;
  // Stores (or replaces) a 24-bit bitmap under the id.
  void Add(int resourceId, Bitmap bitmap) { bitmaps_[resourceId] = std::move(bitmap); }

 private:
  std::map<int, Bitmap> bitmaps_;
};

}  // namespace zephyrin
