#pragma once
// The native Resources port: the program's bitmap resources served from the art generator.
// Each picture is drawn once, on first request, and every load returns a fresh copy.
#include <map>
#include <mutex>

#include "platform/bitmap.h"
#include "platform/resources.h"

namespace zephyrin {

class ArtResources : public Resources {
 public:
  Bitmap LoadBitmap(int resourceId) const override;

 private:
  mutable std::mutex mutex_;
  mutable std::map<int, Bitmap> drawn_;
};

}  // namespace zephyrin
