/*
 * Checks that a picture region can be given a chosen 32-bit hash by flipping only the lowest bits
 * of its bytes. The first test shows that a byte's change alters the hash by an XOR that depends
 * on length, index and changed bits; the second, that a basis tells which effects combine to a
 * wanted difference. The forcer tests then cover the whole job, with a policy saying which pixels
 * may change.
 */
#include "sim/hash_forcer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pixels/bitmap_hash.h"
#include "sim/game_random.h"
#include "sim/hash_effects.h"
#include "sim/xor_basis.h"

namespace zephyrin {
namespace {

Bitmap Noise(int width, int height, uint64_t seed) {
  GameRandom random(seed);
  Bitmap picture = Bitmap::Create(width, height, 24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 3; ++x) picture.TopRow(y)[x] = static_cast<uint8_t>(random.Next());
  return picture;
}

TEST(HashEffects, PredictTheChangeOfAnyByte) {
  Bitmap picture = Noise(5, 3, 1);
  // Right and bottom are inclusive, so this covers all 5 x 3 pixels: 45 bytes, 15 to a row. Index
  // 17 below is then byte 2 of row 1.
  const Rect all{0, 0, 4, 2};
  const uint32_t before = HashBitmapRegion(picture, all);
  const std::vector<uint32_t> low = LowBitEffects(45);
  for (const size_t index : {size_t{0}, size_t{17}, size_t{44}}) {
    uint8_t* byte = picture.TopRow(static_cast<int>(index / 15)) + index % 15;
    *byte ^= 0xA5;
    EXPECT_EQ(HashBitmapRegion(picture, all), before ^ HashEffect(45, index, 0xA5)) << index;
    *byte ^= 0xA5 ^ 0x01;
    EXPECT_EQ(HashBitmapRegion(picture, all), before ^ low[index]) << index;
    *byte ^= 0x01;
  }
}

TEST(XorBasis, ExpressesExactlyItsSpan) {
  XorBasis basis;
  EXPECT_TRUE(basis.Add(0b0011));
  EXPECT_TRUE(basis.Add(0b0110));
  EXPECT_FALSE(basis.Add(0b0101));  // 0011 ^ 0110
  EXPECT_FALSE(basis.Add(0));
  // The result is a mask over the accepted values in the order they were added: bit 0 for 0011,
  // bit 1 for 0110.
  EXPECT_EQ(basis.Express(0b0101), 0b11u);
  EXPECT_EQ(basis.Express(0b0110), 0b10u);
  // Zero is reached by choosing nothing, which is a valid answer of 0 and not the missing answer
  // that 1000 gets.
  EXPECT_EQ(basis.Express(0), 0u);
  EXPECT_FALSE(basis.Express(0b1000));
}

TEST(HashForcer, ReachesAnyTargetFlippingOnlyAllowedLowBits) {
  const Rect region{3, 2, 14, 9};
  // Columns 6 to 14 over 8 rows leave 216 bytes whose low bit may flip, to meet 32 hash bits.
  const auto policy = [](int32_t x, int32_t) { return x < 6 ? FlipUse::kNever : FlipUse::kPreferred; };
  HashForcer forcer;
  for (const uint32_t target : {0x31BE507Au, 0x00000000u, 0xFFFFFFFFu, 0xD681463Au}) {
    Bitmap picture = Noise(20, 12, target);
    const Bitmap original = picture.Clone();
    ASSERT_TRUE(forcer.Force(picture, region, target, policy));
    EXPECT_EQ(HashBitmapRegion(picture, region), target);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 60; ++x) {
        const int diff = picture.TopRow(y)[x] ^ original.TopRow(y)[x];
        const bool allowed = x / 3 >= 6 && x / 3 <= 14 && y >= 2 && y <= 9;
        EXPECT_TRUE(diff == 0 || (diff == 1 && allowed)) << x / 3 << "," << y;
      }
    }
  }
}

TEST(HashForcer, SameContentReusesItsPlan) {
  HashForcer forcer;
  const auto any = [](int32_t, int32_t) { return FlipUse::kPreferred; };
  Bitmap first = Noise(16, 8, 7);
  Bitmap second = first.Clone();
  ASSERT_TRUE(forcer.Force(first, {0, 0, 15, 7}, 0x12345678, any));
  ASSERT_TRUE(forcer.Force(second, {0, 0, 15, 7}, 0x12345678, any));
  EXPECT_EQ(forcer.CachedPlans(), 1u);
  EXPECT_EQ(0, std::memcmp(first.Bits(), second.Bits(), first.SizeBytes()));
}

TEST(HashForcer, FallsBackOnlyWhenItMustAndRefusesTheImpossible) {
  HashForcer forcer;
  Bitmap picture = Noise(12, 4, 3);
  // Three preferred pixels (9 bytes) cannot span 32 bits: the fallback pixels are used too.
  const auto few = [](int32_t x, int32_t y) {
    return y == 0 && x < 3 ? FlipUse::kPreferred : FlipUse::kFallback;
  };
  EXPECT_TRUE(forcer.Force(picture, {0, 0, 11, 3}, 0xCAFEF00D, few));
  EXPECT_EQ(HashBitmapRegion(picture, {0, 0, 11, 3}), 0xCAFEF00Du);
  const Bitmap before = picture.Clone();
  const auto none = [](int32_t, int32_t) { return FlipUse::kNever; };
  EXPECT_FALSE(forcer.Force(picture, {0, 0, 11, 3}, 0x1, none));
  EXPECT_FALSE(forcer.Force(picture, {8, 0, 12, 3}, 0x1, few));  // reaches past the picture
  // Both refused calls must leave the picture as it was, with no flips half done.
  EXPECT_EQ(0, std::memcmp(before.Bits(), picture.Bits(), before.SizeBytes()));
}

}  // namespace
}  // namespace zephyrin
