/*
 * Checks that loading a bitmap through the Resources interface gives the catalogue's drawing, in
 * storage that a caller may overwrite without changing later loads.
 */
#include "resources/art/art_resources.h"

#include <gtest/gtest.h>

#include <cstring>

#include "resources/art/art_catalogue.h"

namespace zephyrin {
namespace {

TEST(ArtResources, ServesTheDrawingsAsIndependentCopies) {
  const ArtResources resources;
  // The calls go through a const base reference, as a user of the interface would make them.
  const Resources& port = resources;
  Bitmap first = port.LoadBitmap(158);
  ASSERT_TRUE(first);
  const Bitmap drawn = DrawBitmapResource(158);
  ASSERT_EQ(first.SizeBytes(), drawn.SizeBytes());
  EXPECT_EQ(std::memcmp(first.Bits(), drawn.Bits(), drawn.SizeBytes()), 0);

  std::memset(first.Bits(), 0, first.SizeBytes());  // the caller owns its copy
  const Bitmap second = port.LoadBitmap(158);
  EXPECT_EQ(std::memcmp(second.Bits(), drawn.Bits(), drawn.SizeBytes()), 0);
  EXPECT_NE(second.Bits(), first.Bits());
  EXPECT_FALSE(port.LoadBitmap(4242));
}

}  // namespace
}  // namespace zephyrin
