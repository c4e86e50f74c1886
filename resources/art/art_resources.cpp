/*
 * Draws pictures on demand, asking the chosen art set first and the general catalogue second, and
 * caches them under a mutex.
 */
#include "resources/art/art_resources.h"

#include "resources/art/art_catalogue.h"
#include "resources/art/recognition_pictures.h"

namespace zephyrin {

Bitmap ArtResources::LoadBitmap(int resourceId) const {
  const std::lock_guard lock(mutex_);
  auto found = drawn_.find(resourceId);
  if (found == drawn_.end()) {
    Bitmap picture = DrawRecognitionPicture(resourceId, set_);
    if (!picture) picture = DrawBitmapResource(resourceId);
    // A failed draw is not cached, so an unknown id is tried again each time.
    if (!picture) return {};
    found = drawn_.emplace(resourceId, std::move(picture)).first;
  }
  return found->second.Clone();
}

}  // namespace zephyrin
