/*
 * Checks the pictures drawn for the bitmap and icon resource ids: their sizes and depths, that a
 * repeated drawing gives identical bytes, and that button faces can be told apart. The catalogue's
 * id lists are compared with tables written here, first by count and then id by id, so an id added
 * on one side only makes a test fail.
 */
#include "resources/art/art_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "resources/art/canvas.h"
#include "resources/art/icons.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {
namespace {

// Size and depth are compared first because memcmp reads a.SizeBytes() bytes from both bitmaps.
bool SameBytes(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel() &&
         std::memcmp(a.Bits(), b.Bits(), a.SizeBytes()) == 0;
}

TEST(ArtCatalogue, EveryBitmapIdDrawsA24BitPictureOfItsSizeTheSameEveryTime) {
  std::map<int, std::pair<int, int>> sizes = {
      {156, {227, 328}}, {157, {13, 12}}, {158, {23, 23}}, {166, {13, 12}}, {167, {12, 11}}, {168, {12, 11}},
      {169, {560, 281}}, {172, {20, 20}}, {173, {12, 11}}, {996, {7, 25}},  {997, {6, 25}},  {998, {7, 23}}};
  // Ids 156 to 158 keep their own sizes from the table. The loop adds the other 24 to the 12
  // listed above, which makes 36 expected ids.
  for (int id = 138; id <= 164; ++id)
    if (id < 156 || id > 158) sizes[id] = {105, 30};

  const std::span<const int> ids = BitmapResourceIds();
  ASSERT_EQ(ids.size(), sizes.size());
  for (const int id : ids) {
    // Has to come before sizes[id], which would quietly insert a 0 x 0 entry for an id that is not
    // in the table.
    ASSERT_TRUE(sizes.count(id)) << id;
    const Bitmap picture = DrawBitmapResource(id);
    ASSERT_TRUE(picture) << id;
    EXPECT_EQ(picture.BitsPerPixel(), 24) << id;
    EXPECT_EQ(picture.Width(), sizes[id].first) << id;
    EXPECT_EQ(picture.Height(), sizes[id].second) << id;
    EXPECT_TRUE(SameBytes(picture, DrawBitmapResource(id))) << id;
  }
  // These include an icon id, 128, and ids just outside the used ranges, such as 137 and 165; each
  // must give an empty bitmap.
  for (const int unknown : {0, 128, 137, 165, 170, 995, 999}) EXPECT_FALSE(DrawBitmapResource(unknown)) << unknown;
}

TEST(ArtCatalogue, ButtonFacesOfOneCaptionDifferAndEachCaptionIsDrawn) {
  // Normal, hover, pressed and disabled of every caption are four different pictures, and two
  // captions at the same place differ too (the caption is in the picture).
  for (const int* looks : {resource::kAutoPlayFaces, resource::kStopFaces, resource::kShowHintFaces,
                            resource::kPlayHintFaces, resource::kCollapseFaces, resource::kExpandFaces})
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b)
        EXPECT_FALSE(SameBytes(DrawBitmapResource(looks[a]), DrawBitmapResource(looks[b])))
            << looks[a] << " " << looks[b];
  // These pairs are the same face of two captions, so only the caption can make them differ.
  EXPECT_FALSE(SameBytes(DrawBitmapResource(150), DrawBitmapResource(153)));  // AUTOPLAY, STOP
  EXPECT_FALSE(SameBytes(DrawBitmapResource(138), DrawBitmapResource(141)));  // COLLAPSE, EXPAND
}

TEST(ArtCatalogue, IconsHaveTheirSizesWithTransparentCornersAndOpaqueMiddles) {
  const std::map<int, std::vector<int>> sizes = {{128, {32, 16}}, {133, {16}}, {134, {16}}};
  const std::span<const int> ids = IconResourceIds();
  ASSERT_EQ(ids.size(), sizes.size());
  for (const int id : ids) {
    const std::vector<Bitmap> images = DrawIconResource(id);
    ASSERT_EQ(images.size(), sizes.at(id).size()) << id;
    for (size_t i = 0; i < images.size(); ++i) {
      const Bitmap& image = images[i];
      // The order of the images matters: icon 128 must give its 32 pixel image before the 16 pixel
      // one.
      const int size = sizes.at(id)[i];
      EXPECT_EQ(image.BitsPerPixel(), 32) << id;
      ASSERT_EQ(image.Width(), size) << id;
      ASSERT_EQ(image.Height(), size) << id;
      // Rows count from the top, so this is the bottom left corner.
      EXPECT_EQ(OpacityOf(image, 0, size - 1), 0) << id;
      EXPECT_EQ(OpacityOf(image, size / 2, size / 2), 255) << id;
    }
  }
  EXPECT_TRUE(DrawIconResource(129).empty());
}

}  // namespace
}  // namespace zephyrin
