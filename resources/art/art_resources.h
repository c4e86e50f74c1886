#pragma once
// The native Resources port: the program's bitmap resources served from the art generator.
// Each picture is drawn once, on first request, and every load returns a fresh copy.
//
// Built for the alternative art set, it serves that set's recognition pictures (see
// recognition_pictures.h) in place of the program's own: the pictures a program that had
// learnt them from the game's screen would hold. Every other resource is the program's.
#include <map>
#include <mutex>

#include "platform/bitmap.h"
#include "platform/resources.h"
#include "resources/art/art_set.h"

namespace zephyrin {

class ArtResources : public Resources {
 public:
  explicit ArtResources(ArtSet set = ArtSet::kBuiltin) : set_(set) {}

  Bitmap LoadBitmap(int resourceId) const override;

 private:
  const ArtSet set_;
  mutable std::mutex mutex_;
  mutable std::map<int, Bitmap> drawn_;
};

}  // namespace zephyrin
