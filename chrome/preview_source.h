#pragma once
// What the board preview reads from the game reader and the settings when it updates or paints.
#include <cstddef>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace zephyrin {

class PreviewSource {
 public:
  virtual ~PreviewSource() = default;
  // The picture of a signature position's screen region; null (or a null bitmap) while the
  // position has not been seen yet. The preview only reads it, during one paint.
  virtual const Bitmap* RegionSnapshot(size_t position) const = 0;
  // The last confirmed aim point, in the coordinates of the 560 x 281 board image.
  virtual Point AimBoardPoint() const = 0;
  // The AlwaysHint setting: the marker blinks while it is on.
  virtual bool AlwaysHint() const = 0;
};

}  // namespace zephyrin
