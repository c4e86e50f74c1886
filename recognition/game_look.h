#pragma once
// What one look at the game produced: the screen signature, where the game is and its regions,
// the aim shot, and the pictures of the elements seen so far. The controller hands it, as a value,
// to the statistics, the planner, the target player and the board preview.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "recognition/region_table.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

inline constexpr Point kNoAimPoint{-1, -1};

// Where the aim shot presses (game-window coordinates; kNoAimPoint when nowhere) and for how
// long (milliseconds; 0 when no shot is due).
struct AimShot {
  Point point = kNoAimPoint;
  int32_t holdTime = 0;
  bool HasPoint() const { return point.x != -1 && point.y != -1; }
  friend bool operator==(const AimShot&, const AimShot&) = default;
};

// The first picture of each signature position's region, kept from the look that first saw it;
// empty until then.
using RegionPictures = std::array<std::shared_ptr<const Bitmap>, kSignatureLength>;

struct GameLook {
  // The blank signature while the game is not located.
  ScreenSignature signature = BlankSignature();
  // (0, 0) while the game is not located.
  Point anchor;
  RegionLayout layout{};
  // The last confirmed aim point and its hold time.
  AimShot aim;
  // The last confirmed aim point in the coordinates of the 560 x 281 board picture.
  Point aimBoardPoint;
  RegionPictures pictures;
};

}  // namespace zephyrin
