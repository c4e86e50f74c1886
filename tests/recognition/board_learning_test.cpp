// The empty board from looks at a ready board: things that move between looks drop out of the
// median, and the board is taken only once new looks leave it as it is.
#include "recognition/board_learning.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pixels/random.h"

namespace zephyrin {
namespace {

constexpr int32_t kWidth = 560;
constexpr int32_t kHeight = 281;

// A sky of its own: every pixel differs from its neighbours, as a gradient with clouds does.
Bitmap Sky(int seed) {
  Bitmap sky = Bitmap::Create(kWidth, kHeight, 24);
  for (int32_t y = 0; y < kHeight; ++y) {
    uint8_t* p = sky.TopRow(y);
    for (int32_t x = 0; x < kWidth; ++x, p += 3) {
      p[0] = static_cast<uint8_t>(200 + (x + seed) % 50);
      p[1] = static_cast<uint8_t>(150 + (y * 3 + seed) % 90);
      p[2] = static_cast<uint8_t>(100 + (x * 7 + y * 5 + seed) % 100);
    }
  }
  return sky;
}

// The sky with square things on it at random places (a round's arrangement).
Bitmap WithThings(const Bitmap& sky, uint32_t seed, int count = 8, int32_t side = 40) {
  Bitmap look = sky.Clone();
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const int32_t left = static_cast<int32_t>(random.Next() % (kWidth - side));
    const int32_t top = static_cast<int32_t>(random.Next() % (kHeight - side));
    const uint8_t shade = static_cast<uint8_t>(random.Next());
    for (int32_t y = top; y < top + side; ++y) {
      std::memset(look.TopRow(y) + 3 * left, shade, 3 * static_cast<size_t>(side));
    }
  }
  return look;
}

int64_t Differing(const Bitmap& a, const Bitmap& b) {
  int64_t differing = 0;
  for (int32_t y = 0; y < a.Height(); ++y) {
    for (int32_t x = 0; x < a.Width(); ++x) differing += std::memcmp(a.TopRow(y) + 3 * x, b.TopRow(y) + 3 * x, 3) != 0;
  }
  return differing;
}

TEST(EmptyBoardFits, ABoardOfTheSameSkyFitsAndAnotherSkyDoesNot) {
  const Bitmap sky = Sky(0);
  EXPECT_TRUE(EmptyBoardFits(sky, sky));
  EXPECT_TRUE(EmptyBoardFits(WithThings(sky, 1), sky));
  EXPECT_FALSE(EmptyBoardFits(Sky(1), sky));
  // Covered but for less than an eighth of its sample points.
  EXPECT_FALSE(EmptyBoardFits(WithThings(sky, 2, 400, 60), sky));
  EXPECT_FALSE(EmptyBoardFits(sky, Bitmap{}));
  EXPECT_FALSE(EmptyBoardFits(sky, Bitmap::Create(kWidth - 1, kHeight, 24)));
}

TEST(BoardLearner, TheMedianOfDifferentLooksIsTheSkyAndIsTakenWhenNewLooksLeaveIt) {
  const Bitmap sky = Sky(3);
  BoardLearner learner;
  EXPECT_FALSE(learner.Board());
  ASSERT_TRUE(learner.Add(WithThings(sky, 10)));
  EXPECT_EQ(Differing(learner.Board(), WithThings(sky, 10)), 0) << "one look: that look";
  EXPECT_FALSE(learner.Add(WithThings(sky, 10))) << "the same arrangement again is no new look";
  ASSERT_TRUE(learner.Add(WithThings(sky, 11)));
  ASSERT_TRUE(learner.Add(WithThings(sky, 12)));
  EXPECT_LT(Differing(learner.Board(), sky), Differing(WithThings(sky, 12), sky)) << "three looks: things drop out";
  EXPECT_FALSE(learner.Stable());
  uint32_t seed = 13;
  while (!learner.Stable() && seed < 40) ASSERT_TRUE(learner.Add(WithThings(sky, seed++)));
  EXPECT_TRUE(learner.Stable());
  EXPECT_GE(learner.Looks(), BoardLearner::kLeastLooks);
  EXPECT_LE(Differing(learner.Board(), sky), kWidth * kHeight / BoardLearner::kStableFraction);
}

TEST(BoardLearner, KeepsTheNewestLooksAndPassesOverOtherSizes) {
  const Bitmap sky = Sky(5);
  BoardLearner learner;
  // Things that cover a third of the board, so that the median needs many looks.
  for (uint32_t seed = 0; seed < 20; ++seed) learner.Add(WithThings(sky, seed, 60, 40));
  EXPECT_EQ(learner.Looks(), BoardLearner::kMostLooks);
  EXPECT_FALSE(learner.Add(Bitmap::Create(kWidth, kHeight - 1, 24)));
  EXPECT_FALSE(learner.Add(Bitmap::Create(kWidth, kHeight, 32)));
  EXPECT_EQ(learner.Looks(), BoardLearner::kMostLooks);
}

}  // namespace
}  // namespace zephyrin
