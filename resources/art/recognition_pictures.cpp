/*
 * Sends a recognition picture id to the drawing function for its group and passes the art set on
 * unchanged; the id list has to name the same ids as the switch.
 */
#include "resources/art/recognition_pictures.h"

#include "resources/art/empty_board.h"
#include "resources/art/game_button.h"
#include "resources/art/letter_markers.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {
namespace {

// Kept in ascending order by hand, as RecognitionPictureIds promises.
constexpr int kIds[] = {157, 166, 167, 168, 169, 173, 996, 997, 998};

}  // namespace

Bitmap DrawRecognitionPicture(int id, ArtSet set) {
  switch (id) {
    case resource::kEmptyBoard: return DrawEmptyBoard(set);
    case 996: case 997: case 998: return DrawPrimaryMarker(id, set);
    case 157: case 166: case 167: case 168: case 173: return DrawLetterMarker(id, set);
    default: return {};
  }
}

std::span<const int> RecognitionPictureIds() { return kIds; }

}  // namespace zephyrin
