// near-game disturb-probes|no-caption ANCHOR_X ANCHOR_Y IN.bmp OUT.bmp
//
// Makes a picture that is close to the game without being it from a picture of the game's window
// with its anchor at (ANCHOR_X, ANCHOR_Y):
//   disturb-probes  every probe region's pixels changed by 2 in green, in a checkerboard,
//                   so that it looks the same but no region hashes to any of its values;
//   no-caption      the caption of the button at the anchor painted over with the button's face,
//                   everything else left as it is.
// Exit status 0, 1 when a probe region still hashes to one of its values after disturb-probes,
// 2 for bad arguments or files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "recognition/region_table.h"
#include "resources/art/bmp_file.h"

namespace zephyrin {
namespace {

bool Inside(const Bitmap& picture, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height();
}

void DisturbProbes(Bitmap& picture, Point anchor) {
  // Regions overlap: each pixel of their union is changed once.
  std::vector<bool> inRegion(static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()));
  for (const ProbeSpec& probe : kProbeTable) {
    const Rect r = OffsetRect(probe.offsets, anchor);
    for (int32_t y = r.top; y <= r.bottom; ++y) {
      for (int32_t x = r.left; x <= r.right; ++x) {
        if (Inside(picture, x, y)) inRegion[static_cast<size_t>(y) * static_cast<size_t>(picture.Width()) + x] = true;
      }
    }
  }
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      if (!inRegion[static_cast<size_t>(y) * static_cast<size_t>(picture.Width()) + x]) continue;
      uint8_t& green = picture.TopRow(y)[3 * x + 1];
      const int step = (x + y) % 2 == 0 ? 2 : -2;
      green = static_cast<uint8_t>(green + step >= 0 && green + step <= 255 ? green + step : green - step);
    }
  }
}

bool AnyProbeMatches(const Bitmap& picture, Point anchor) {
  bool any = false;
  for (size_t position = 0; position < kProbeTable.size(); ++position) {
    const ProbeSpec& probe = kProbeTable[position];
    const uint32_t hash = HashBitmapRegion(picture, OffsetRect(probe.offsets, anchor));
    for (size_t i = 0; i < probe.hashCount; ++i) {
      if (hash == probe.hashes[i]) {
        std::fprintf(stderr, "near-game: probe %zu still matches\n", position);
        any = true;
      }
    }
  }
  return any;
}

// The caption's dark pixels, right of the button's left edge, take the colour of the face in
// their row a little right of the edge (the face's shading runs from top to bottom).
void RemoveCaption(Bitmap& picture, Point anchor) {
  constexpr int32_t kFaceColumn = 20;
  for (int32_t y = anchor.y - 8; y <= anchor.y + 11; ++y) {
    if (!Inside(picture, anchor.x + kFaceColumn, y)) continue;
    const uint8_t* face = picture.TopRow(y) + 3 * (anchor.x + kFaceColumn);
    for (int32_t x = anchor.x + kFaceColumn + 4; x <= anchor.x + 124; ++x) {
      if (!Inside(picture, x, y)) continue;
      uint8_t* pixel = picture.TopRow(y) + 3 * x;
      const bool dark = pixel[0] < 110 && pixel[1] < 110 && pixel[2] < 110;
      if (dark) std::copy_n(face, 3, pixel);
    }
  }
}

}  // namespace
}  // namespace zephyrin

int main(int argc, char** argv) {
  using namespace zephyrin;
  const std::string_view mode = argc == 6 ? argv[1] : "";
  if (mode != "disturb-probes" && mode != "no-caption") {
    std::fprintf(stderr, "usage: near-game disturb-probes|no-caption ANCHOR_X ANCHOR_Y IN.bmp OUT.bmp\n");
    return 2;
  }
  const Point anchor{std::atoi(argv[2]), std::atoi(argv[3])};
  Bitmap picture = ReadBmpFile(argv[4]);
  if (!picture) {
    std::fprintf(stderr, "near-game: cannot read a 24-bit picture from %s\n", argv[4]);
    return 2;
  }
  bool matches = false;
  if (mode == "disturb-probes") {
    DisturbProbes(picture, anchor);
    matches = AnyProbeMatches(picture, anchor);
  } else {
    RemoveCaption(picture, anchor);
  }
  if (!WriteBmpFile(picture, argv[5])) {
    std::fprintf(stderr, "near-game: cannot write %s\n", argv[5]);
    return 2;
  }
  return matches ? 1 : 0;
}
