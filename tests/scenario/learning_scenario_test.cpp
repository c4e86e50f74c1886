// The assistant against the reference game drawn with pictures it has never seen: it finds the
// game by the probes' hash values, learns the game's pictures from the screen, keeps them, and
// plays as with its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "chrome/main_window_layout.h"
#include "pixels/random.h"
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
  EXPECT_EQ(rig.PressesDuringUserHolds(), std::vector<std::string>{});
}

void ExpectShotsOnlyWhereSafe(const ScenarioRig& rig) {
  const ShotJudge::Counts& shots = rig.Shots().Tally();
  std::printf("[ scenario ] %d boards, %d without a safe spot; %d shots judged, %d left out as disturbed\n",
              shots.boards, shots.boardsWithoutSafeSpot, shots.judged, shots.leftOut);
  EXPECT_EQ(rig.Shots().Faults(), std::vector<std::string>{});
  EXPECT_GT(shots.judged, 0) << "no shot was judged";
}

// Whether the picture shows what the art picture does where the two overlap, centred alike (the
// primary pictures differ in size, and a look may stand for an id of another size).
bool ShowsArt(const Bitmap& kept, const Bitmap& art) {
  const int32_t dx = kept.Width() / 2 - art.Width() / 2;
  const int32_t dy = kept.Height() / 2 - art.Height() / 2;
  for (int32_t y = std::max(0, dy); y < std::min(kept.Height(), art.Height() + dy); ++y) {
    for (int32_t x = std::max(0, dx); x < std::min(kept.Width(), art.Width() + dx); ++x) {
      if (std::memcmp(kept.TopRow(y) + 3 * x, art.TopRow(y - dy) + 3 * (x - dx), 3) != 0) return false;
    }
  }
  return true;
}

// Every picture kept for the family shows one of the game's pictures of it, and each of `drawn`
// is shown by one of them.
void ExpectFamilyKept(const Shelf& shelf, const std::vector<int>& family, const std::vector<int>& drawn) {
  std::set<int> shown;
  for (const int id : family) {
    if (shelf.kept.count(id) == 0) continue;
    bool any = false;
    for (const int art : family) {
      if (ShowsArt(shelf.kept.at(id), DrawRecognitionPicture(art, ArtSet::kAlt))) {
        shown.insert(art);
        any = true;
      }
    }
    EXPECT_TRUE(any) << id << " shows none of the game's pictures";
  }
  for (const int art : drawn) EXPECT_EQ(shown.count(art), 1u) << art << " was not learned";
}

// The user, while the assistant learns the board and takes no shot on it: one shot on each ready
// board, anywhere on it, at a person's pace, so that the rounds go on.
class Hand {
 public:
  static constexpr SimTime kThinkingTime = 2500;

  Hand(ScenarioRig& rig, const Shelf& shelf) : rig_(rig), shelf_(shelf) {}

  bool BoardKept() const { return shelf_.kept.count(resource::kEmptyBoard) != 0; }

  // Plays for `time` ms or until the board is kept.
  void PlayWhileLearning(SimTime time) {
    const SimTime end = rig_.Now() + time;
    SimTime readySince = rig_.Now();
    while (rig_.Now() < end && !BoardKept()) {
      if (rig_.Game()->Truth().view != "board-ready") readySince = rig_.Now();
      if (rig_.Now() - readySince >= kThinkingTime && rig_.assistant->screen.Learning()) {
        EXPECT_EQ(rig_.Message(), "Learning the game...");
        rig_.UserPress(rig_.QuietBoardPoint(random_));
        rig_.Run(400);
        rig_.UserRelease();
        ++shots_;
      }
      // Often enough to see the board kept before the assistant's first shot by it.
      rig_.Run(100);
    }
    if (!BoardKept()) {
      EXPECT_EQ(rig_.ProgramShots(), 0) << "a shot while the board was learned";
    }
  }
  int Shots() const { return shots_; }

 private:
  ScenarioRig& rig_;
  const Shelf& shelf_;
  Random random_{31};
  int shots_ = 0;
};

void LearnTheBoardByHand(ScenarioRig& rig, Hand& hand) {
  hand.PlayWhileLearning(30 * kSimMinute);
  ASSERT_TRUE(hand.BoardKept());
  std::printf("[ scenario ] board learned after %llu ms and %d shots of the user's\n",
              static_cast<unsigned long long>(rig.Now()), hand.Shots());
  EXPECT_EQ(rig.ProgramShots(), 0) << "a shot while the board was learned";
}

// Hours of play of a game in the other art, its window moved and resized while the assistant is
// still learning its board: no shot of its own until the board is learned, every shot after it
// where the board is safe, every game counted, and the pictures kept are the game's own.
TEST(LearningScenario, AGameWithOtherPicturesIsLearnedWhileItMovesAndPlayedForHours) {
  Shelf shelf;
  ScenarioRig rig({.gameSeed = 11, .playSpeed = 2, .playTime = 6, .art = ArtSet::kAlt, .learning = true, .shelf = &shelf});
  ASSERT_TRUE(rig.RunUntil([&] { return rig.assistant->screen.IsGameAreaLocated(); }, kSimMinute));
  std::printf("[ scenario ] located after %llu ms\n", static_cast<unsigned long long>(rig.Now()));
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(1);
  ASSERT_TRUE(rig.AutoPlayOn());
  Hand hand(rig, shelf);

  // While the board is learned: moved, made larger, moved back at its first size.
  const WindowHandle game = rig.Game()->Handle();
  const Rect first = rig.sim.windows.WindowRect(game);
  const int32_t width = first.right - first.left;
  const int32_t height = first.bottom - first.top;
  const Rect moves[] = {{300, 200, 300 + width, 200 + height},
                        {300, 200, 300 + width + 17, 200 + height + 9},
                        {120, 90, 120 + width, 90 + height}};
  for (const Rect& to : moves) {
    hand.PlayWhileLearning(5000);
    // As a user's moves do, and as the day-long scenario's: not while an end screen shows, where a
    // lost game found again by the displaced "Play Again" has its number read in the wrong place.
    ASSERT_TRUE(rig.RunUntil([&] { return Steady(rig.Game()->Truth().view); }, kSimMinute));
    EXPECT_FALSE(hand.BoardKept()) << "the board is still being learned";
    rig.NoteDisturbance();
    rig.sim.windows.Move(game, to);
  }
  LearnTheBoardByHand(rig, hand);

  rig.Run(2 * kSimHour);
  // An end screen whose number the game has logged may not have been read yet.
  ASSERT_TRUE(rig.RunUntil([&] { return Steady(rig.Game()->Truth().view); }, kSimMinute));
  rig.Run(1000);
  std::printf("[ scenario ] %d games, %d shots\n", rig.Tally().games, rig.Tally().shots);
  EXPECT_TRUE(rig.AutoPlayOn());
  EXPECT_GT(rig.Tally().games, 100);
  ExpectCountsAsLogged(rig);
  ExpectShotsOnlyWhereSafe(rig);

  // What was kept is what the game draws, each family's looks under its ids in an order of their
  // own; the board but for a few pixels that things covered in most looks.
  ExpectFamilyKept(shelf, {998, 997, 996}, {998, 997});
  ExpectFamilyKept(shelf, {157, 166}, {157, 166});
  ExpectFamilyKept(shelf, {167, 168, 173}, {167});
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

// Crowded boards, whose thorn balls often leave no safe spot in the band for a while, learned in
// the other art: no shot while the board is learned, and after it none where the board is unsafe.
TEST(LearningScenario, OnCrowdedBoardsEveryShotOfTheLearnedGameIsWhereTheBoardIsSafe) {
  Shelf shelf;
  ScenarioRig rig({.gameSeed = 23,
                   .playSpeed = 2,
                   .playTime = 6,
                   .art = ArtSet::kAlt,
                   .boards = Boards::kCrowded,
                   .learning = true,
                   .shelf = &shelf});
  ASSERT_TRUE(rig.RunUntil([&] { return rig.assistant->screen.IsGameAreaLocated(); }, kSimMinute));
  rig.PressButton(kAutoPlayButtonId);
  rig.Run(1);
  ASSERT_TRUE(rig.AutoPlayOn());
  Hand hand(rig, shelf);
  LearnTheBoardByHand(rig, hand);

  rig.Run(40 * kSimMinute);
  ASSERT_TRUE(rig.RunUntil([&] { return Steady(rig.Game()->Truth().view); }, kSimMinute));
  rig.Run(1000);
  std::printf("[ scenario ] %d games, %d shots\n", rig.Tally().games, rig.Tally().shots);
  ExpectCountsAsLogged(rig);
  ExpectShotsOnlyWhereSafe(rig);
  EXPECT_GT(rig.Shots().Tally().boardsWithoutSafeSpot, 0) << "no board without a safe spot came";
}

}  // namespace
}  // namespace zephyrin::testing
