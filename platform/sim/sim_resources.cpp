/*
 * Looks up a stored bitmap and hands out a clone, keeping the original.
 */
#include "platform/sim/sim_resources.h"

namespace zephyrin {

Bitmap SimResources::LoadBitmap(int resourceId) const {
  const auto it = bitmaps_.find(resourceId);
  return it == bitmaps_.end() ? Bitmap{} : it->second.Clone();
}

}  // namespace zephyrin
