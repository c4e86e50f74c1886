#pragma once
// Where learned pictures are kept for the next start (the program keeps them in files beside
// itself).
#include "platform/bitmap.h"

namespace zephyrin {

class PictureShelf {
 public:
  virtual ~PictureShelf() = default;
  // Keeps the picture learned for a resource id, in place of any kept before.
  virtual void Keep(int resourceId, const Bitmap& picture) = 0;
};

}  // namespace zephyrin
