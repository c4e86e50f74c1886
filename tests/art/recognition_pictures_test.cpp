/*
 * Draws the recognition pictures from both art sets and compares them byte by byte. The built-in
 * set must equal the catalogue's resources, while the alternative set keeps size and depth but
 * must look clearly different. ArtResources is then checked to pick its pictures by set and to
 * fall back on catalogue art for other ids.
 */
#include "resources/art/recognition_pictures.h"

#include <gtest/gtest.h>

#include <cstring>

#include "resources/art/art_catalogue.h"
#include "resources/art/art_resources.h"

namespace zephyrin {
namespace {

bool SameBytes(const Bitmap& a, const Bitmap& b) {
  // Size and depth are compared first, so memcmp runs only when both pictures have the same shape.
  return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel() &&
         std::memcmp(a.Bits(), b.Bits(), a.SizeBytes()) == 0;
}

// Share of the pixels at which two pictures of one size differ.
double DifferingShare(const Bitmap& a, const Bitmap& b) {
  int differing = 0;
  // The step of three bytes fits 24-bit pictures only, and the bounds come from a alone, so b must
  // be at least as large.
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) differing += std::memcmp(a.TopRow(y) + x * 3, b.TopRow(y) + x * 3, 3) != 0;
  return static_cast<double>(differing) / (a.Width() * a.Height());
}

TEST(RecognitionPictures, BuiltinAreTheProgramsOwnAndAltAreOthersOfTheSameSize) {
  ASSERT_EQ(RecognitionPictureIds().size(), 9u);
  for (const int id : RecognitionPictureIds()) {
    SCOPED_TRACE(id);
    const Bitmap builtin = DrawRecognitionPicture(id, ArtSet::kBuiltin);
    const Bitmap alt = DrawRecognitionPicture(id, ArtSet::kAlt);
    EXPECT_TRUE(SameBytes(builtin, DrawBitmapResource(id)));
    // An empty picture ends the test here, before its pixels are read.
    ASSERT_TRUE(alt);
    EXPECT_EQ(alt.BitsPerPixel(), 24);
    EXPECT_EQ(alt.Width(), builtin.Width());
    EXPECT_EQ(alt.Height(), builtin.Height());
    // A second drawing must give the same bytes, so the result may not vary from call to call.
    EXPECT_TRUE(SameBytes(alt, DrawRecognitionPicture(id, ArtSet::kAlt)));
    // Far more than a few pixels: another drawing, not a touched-up copy.
    EXPECT_GT(DifferingShare(alt, builtin), 0.25);
  }
  for (const int other : {0, 156, 158, 170, 172, 995, 999}) {
    EXPECT_FALSE(DrawRecognitionPicture(other, ArtSet::kBuiltin)) << other;
    EXPECT_FALSE(DrawRecognitionPicture(other, ArtSet::kAlt)) << other;
  }
}

TEST(RecognitionPictures, AltResourcesServeTheAltPicturesAndTheProgramsOtherArt) {
  const ArtResources alt(ArtSet::kAlt);
  for (const int id : RecognitionPictureIds())
    EXPECT_TRUE(SameBytes(alt.LoadBitmap(id), DrawRecognitionPicture(id, ArtSet::kAlt))) << id;
  for (const int id : {150, 156, 158}) EXPECT_TRUE(SameBytes(alt.LoadBitmap(id), DrawBitmapResource(id))) << id;
  EXPECT_FALSE(alt.LoadBitmap(4242));
  EXPECT_TRUE(SameBytes(ArtResources().LoadBitmap(169), DrawBitmapResource(169)));
}

}  // namespace
}  // namespace zephyrin
