// The assistant against the reference game drawn with pictures it has never seen: it finds the
// game by the probes' hash values, learns the game's pictures from the screen, keeps them, and
// plays as with its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "chrome/main_window_layout.h"
#include "resources/art/recognition_pictures.h"
#include "resources/art/resource_ids.h"
#include "tests/scenario/scenario_rig.h"

namespace zephyrin::testing {
namespace {

struct Shelf final : PictureShelf {
  void Keep(int id, const Bitmap& picture) override {
    kept[id] = picture.Clone();
    ++keeps;
  }
  std::map<int, Bitmap> kept;
  int keeps = 0;
};

int64_t DifferingPixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int64_t differing = 0;
  for (int32_t y = 0; y < a.Height(); ++y) {
    for (int32_t x = 0; x < a.Width(); ++x) {
      differing += std::memcmp(a.TopRow(y) + 3 * x, b.TopRow(y) + 3 * x, 3) != 0 ? 1 : 0;
    }
  }
  return differing;
}

bool Steady(const std::string& view) {
  return view == "intro" || view == "board-ready" || view == "confirm" || view.rfind("popup", 0) == 0;
}

void ExpectCountsAsLogged(const ScenarioRig& rig) {
  const Statistics& counted = rig.assistant->statistics;
  EXPECT_EQ(counted.GamesPlayed, rig.Tally().games);
  EXPECT_EQ(counted.BestScore, rig.Tally().best);
  EXPECT_EQ(counted.TokensTotal, rig.Tally().tokens);
  EXPECT_EQ(rig.StrayPresses(), std::vector<std::string>{});
  EXPECT_EQ(rig.PressesOutsideTheGame(), 0);
}

// Hours of play of a game in the other art, its window moved and resized while the assistant is
// still learning its board: every game counted, and the pictures kept are the game's own.
TEST(LearningScenario, AGameWithOtherPicturesIsLearnedWhileItMovesAndPlayedForHours) {
  Shelf shelf;
  ScenarioRig rig({.gameSeed = 11, .playSpeed = 2, .playTime = 6, .art = ArtSet::kAlt, .learning = true, .shelf = &shelf});
  ASSERT_TRUE(rig.RunUntil([&] { return rig.assistant->screen.IsGameAreaLocated(); }, kSimMinute));
  std::printf("[ scenario ] located after %llu ms\n", static_cast<unsigned long long>(rig.Now()));
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(1);
  ASSERT_TRUE(rig.AutoPlayOn());

  // While the board is learned: moved, made larger, moved back at its first size.
  const WindowHandle game = rig.Game()->Handle();
  const Rect first = rig.sim.windows.WindowRect(game);
  const int32_t width = first.right - first.left;
  const int32_t height = first.bottom - first.top;
  const Rect moves[] = {{300, 200, 300 + width, 200 + height},
                        {300, 200, 300 + width + 17, 200 + height + 9},
                        {120, 90, 120 + width, 90 + height}};
  for (const Rect& to : moves) {
    rig.Run(5000);
    // As a user's moves do, and as the day-long scenario's: not while an end screen shows, where a
    // lost game found again by the displaced "Play Again" has its number read in the wrong place.
    ASSERT_TRUE(rig.RunUntil([&] { return Steady(rig.Game()->Truth().view); }, kSimMinute));
    EXPECT_EQ(shelf.kept.count(resource::kEmptyBoard), 0u) << "the board is still being learned";
    rig.sim.windows.Move(game, to);
  }
  ASSERT_TRUE(rig.RunUntil([&] { return shelf.kept.count(resource::kEmptyBoard) == 1; }, 30 * kSimMinute));
  std::printf("[ scenario ] board learned after %llu ms\n", static_cast<unsigned long long>(rig.Now()));

  rig.Run(2 * kSimHour);
  // An end screen whose number the game has logged may not have been read yet.
  ASSERT_TRUE(rig.RunUntil([&] { return Steady(rig.Game()->Truth().view); }, kSimMinute));
  rig.Run(1000);
  std::printf("[ scenario ] %d games, %d shots\n", rig.Tally().games, rig.Tally().shots);
  EXPECT_TRUE(rig.AutoPlayOn());
  EXPECT_GT(rig.Tally().games, 100);
  ExpectCountsAsLogged(rig);

  // What was kept is what the game draws; the board but for a few pixels that things covered in
  // most looks.
  for (const int id : {998, 997, 157, 166, 167}) {
    ASSERT_EQ(shelf.kept.count(id), 1u) << id;
    EXPECT_EQ(DifferingPixels(shelf.kept.at(id), DrawRecognitionPicture(id, ArtSet::kAlt)), 0) << id;
  }
  const int64_t boardDifference =
      DifferingPixels(shelf.kept.at(resource::kEmptyBoard), DrawRecognitionPicture(resource::kEmptyBoard, ArtSet::kAlt));
  std::printf("[ scenario ] the learned board differs from the game's in %lld pixels; %d pictures kept\n",
              static_cast<long long>(boardDifference), shelf.keeps);
  EXPECT_LE(boardDifference, 560 * 281 / 1000);
}

// The first game seed from `from` whose start screen shows no decoration: its button is the only
// picture the probes know there.
uint64_t LoneButtonSeed(uint64_t from) {
  for (uint64_t seed = from; seed < from + 200; ++seed) {
    SimDesktop sim;
    SimGameWindow game(sim, {.setup = {.seed = seed, .start = {}}});
    if (game.Truth().signature == "X..........X.............") return seed;
  }
  ADD_FAILURE() << "no start screen without decorations";
  return from;
}

// A user opens the game in the other art and starts the assistant: no lock before, nothing
// learned. The start screen alone is found, and AutoPlay presses Start.
TEST(LearningScenario, AFreshStartScreenIsFoundByItsButtonAndAutoPlayPressesStart) {
  Shelf shelf;
  ScenarioRig rig({.gameSeed = LoneButtonSeed(1),
                   .art = ArtSet::kAlt,
                   .learning = true,
                   .shelf = &shelf,
                   .look = {.width = 900, .height = 700, .frame = {170, 30}}});
  ASSERT_EQ(rig.Game()->Truth().view, "start");
  ASSERT_TRUE(rig.RunUntil([&] { return rig.assistant->screen.IsGameAreaLocated(); }, kSimMinute));
  EXPECT_EQ(rig.assistant->screen.Anchor(), rig.Game()->Truth().anchor);
  EXPECT_EQ(shelf.kept.count(998), 1u);
  EXPECT_EQ(rig.Game()->Truth().view, "start");
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(1);
  ASSERT_TRUE(rig.AutoPlayOn());
  EXPECT_TRUE(rig.RunUntil([&] { return rig.Game()->Truth().view != "start"; }, 20 * kSimSecond));
  EXPECT_EQ(rig.StrayPresses(), std::vector<std::string>{});
  EXPECT_EQ(rig.PressesOutsideTheGame(), 0);
}

}  // namespace
}  // namespace zephyrin::testing
