/*
 * Picks the drawing function for a main-window picture by its resource id, after UsableDpi has
 * settled the dpi, so that all of them work from the same corrected value.
 */
#include "resources/art/scaled_chrome.h"

#include "platform/dpi.h"
#include "resources/art/button_faces.h"
#include "resources/art/preview_markers.h"
#include "resources/art/resource_ids.h"
#include "resources/art/skin.h"

namespace zephyrin {
namespace {

constexpr int kChromeIds[] = {138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150,
                              151, 152, 153, 154, 155, 156, 158, 159, 160, 161, 162, 163, 164, 172};

}  // namespace

Bitmap DrawChromePicture(int resourceId, int32_t dpi) {
  dpi = UsableDpi(dpi);
  switch (resourceId) {
    case resource::kSkin: return DrawSkin(dpi);
    case resource::kPreviewGem: return DrawPreviewGem(dpi);
    case resource::kPreviewRing: return DrawPreviewRing(dpi);
    // The null result for an unknown id has to come from DrawButtonFace.
    default: return DrawButtonFace(resourceId, dpi);
  }
}

std::span<const int> ChromePictureIds() { return kChromeIds; }

}  // namespace zephyrin
