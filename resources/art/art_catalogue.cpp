/*
 * Routes each bitmap resource id to the generator that draws it and lists the ids that exist.
 * Drawing always uses the built-in art set and the base DPI.
 */
#include "resources/art/art_catalogue.h"

#include "platform/dpi.h"
#include "resources/art/recognition_pictures.h"
#include "resources/art/resource_ids.h"
#include "resources/art/scaled_chrome.h"

namespace zephyrin {
namespace {

// Kept in ascending order by hand, as the header promises; an id added here also needs a generator
// that draws it.
constexpr int kBitmapIds[] = {138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153,
                              154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 166, 167, 168, 169, 172,
                              173, 996, 997, 998};
constexpr int kIconIds[] = {resource::kProgramIcon, resource::kPlayIcon, resource::kFolderIcon};

}  // namespace

Bitmap DrawBitmapResource(int id) {
  switch (id) {
    case resource::kEmptyBoard:
    case 996: case 997: case 998:
    case 157: case 166: case 167: case 168: case 173: return DrawRecognitionPicture(id, ArtSet::kBuiltin);
    default: return DrawChromePicture(id, kBaseDpi);  // the main window's pictures, or null
  }
}

// The array has static storage, so the span stays valid for the whole run.
std::span<const int> BitmapResourceIds() { return kBitmapIds; }

std::span<const int> IconResourceIds() { return kIconIds; }

}  // namespace zephyrin
