// Learning the marker pictures of a game drawn anew, in none of our art sets, whatever order its
// screens come in: each family's ids are filled from the looks its place showed, two letters of
// one family on screens of one kind both learned, a grey a little off still grey.
#include "recognition/marker_families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "pixels/random.h"
#include "recognition/marker_search.h"
#include "recognition/picture_learning.h"
#include "recognition/region_table.h"
#include "tests/recognition/game_fixture.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin {
namespace {

using namespace game_test;

constexpr Point kAnchor{450, 500};
constexpr PixelSize kWindow{800, 620};

struct Shelf final : PictureShelf {
  void Keep(int id, const Bitmap& picture) override { kept[id] = picture.Clone(); }
  std::map<int, Bitmap> kept;
};

// A letter as the game letters its markers: a stroke on a field, its shape one of a few.
Bitmap Letter(PixelSize size, Colour field, Colour stroke, int shape) {
  Bitmap picture = Solid(size.width, size.height, field);
  for (int32_t y = 0; y < size.height; ++y) {
    const int32_t x = shape == 0 ? y / 2 + 2 : shape == 1 ? size.width - 4 - y / 2 : 3 + (y % 4);
    FillArea(picture, {x, y, x + 2, y}, stroke);
  }
  return picture;
}

// The button at the anchor: an orange band two or three pixels wide, then yellow; caption, frame.
void DrawButton(Bitmap& picture, int band, Colour yellow) {
  const Point edge{kAnchor.x - 3, kAnchor.y};
  FillArea(picture, {edge.x, edge.y - 12, edge.x + 155, edge.y + 15}, Rgb(244, 138, 18));
  FillArea(picture, {edge.x + band, edge.y - 9, edge.x + 152, edge.y + 12}, yellow);
  FillArea(picture, {edge.x + 53, edge.y - 2, edge.x + 72, edge.y + 1}, kCaption);
}

// A screen of the game: its two probe pictures fix the anchor, and it shows one marker.
struct Screen {
  std::string name;
  Bitmap picture;
};

std::vector<Screen> Screens() {
  const PixelSize capital{13, 12};
  const PixelSize small{12, 11};
  const Point smallAt{kAnchor.x + 98, kAnchor.y - 4};
  const Colour darkGreen = Rgb(18, 82, 44);
  const Colour lightYellow = Rgb(252, 232, 128);
  const Colour green = Rgb(72, 162, 84);
  const Colour pale = Rgb(238, 250, 218);
  std::vector<Screen> screens;
  const auto add = [&](const std::string& name, const auto& draw) {
    Bitmap picture = Solid(kWindow.width, kWindow.height, kBackdrop);
    draw(picture);
    for (const size_t position : {size_t{12}, size_t{20}}) {
      EXPECT_TRUE(hash_test::ForceRegionHash(picture, OffsetRect(kProbeTable[position].offsets, kAnchor),
                                             kProbeTable[position].hashes[0]));
    }
    screens.push_back({name, std::move(picture)});
  };
  add("button", [](Bitmap& p) { DrawButton(p, 2, Rgb(252, 220, 90)); });
  add("button, its other look", [](Bitmap& p) { DrawButton(p, 3, Rgb(255, 236, 150)); });
  add("letter at the anchor", [&](Bitmap& p) { DrawMarker(p, Letter(capital, darkGreen, lightYellow, 0), kAnchor); });
  add("another letter at the anchor", [&](Bitmap& p) { DrawMarker(p, Letter(capital, darkGreen, lightYellow, 1), kAnchor); });
  add("small letter", [&](Bitmap& p) { DrawMarker(p, Letter(small, green, pale, 0), smallAt); });
  add("another small letter", [&](Bitmap& p) { DrawMarker(p, Letter(small, green, pale, 2), smallAt); });
  // Grey, but for a blue two steps higher.
  add("small letter in grey", [&](Bitmap& p) {
    DrawMarker(p, Letter(small, Rgb(140, 140, 142), Rgb(236, 236, 238), 0), smallAt);
  });
  return screens;
}

std::string Describe(const std::map<int, Bitmap>& kept) {
  std::string ids;
  for (const auto& [id, picture] : kept) ids += std::to_string(id) + " ";
  return ids;
}

bool Same(const std::map<int, Bitmap>& a, const std::map<int, Bitmap>& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [id, picture] : a) {
    const auto other = b.find(id);
    if (other == b.end() || other->second.Width() != picture.Width() || other->second.Height() != picture.Height()) {
      return false;
    }
    for (int32_t y = 0; y < picture.Height(); ++y) {
      if (!std::equal(picture.TopRow(y), picture.TopRow(y) + 3 * picture.Width(), other->second.TopRow(y))) return false;
    }
  }
  return true;
}

// What a learner keeps from the screens shown in `order`, each twice over.
std::map<int, Bitmap> LearnedFrom(const std::vector<Screen>& screens, const std::vector<size_t>& order) {
  Rig rig;
  const WindowHandle window = rig.AddWindow({0, 0, kWindow.width, kWindow.height}, screens[0].picture.Clone());
  ScreenCapture capture(rig.sim.windows, rig.sim.resources);
  Shelf shelf;
  PictureLearning learning(capture, {.enabled = true, .shelf = &shelf});
  for (int pass = 0; pass < 2; ++pass) {
    for (const size_t i : order) {
      rig.sim.windows.SetPicture(window, screens[i].picture.Clone());
      capture.SnapshotWindow(window);
      EXPECT_TRUE(learning.LearnMarkers(window, kWindow)) << screens[i].name;
    }
  }
  return std::move(shelf.kept);
}

TEST(MarkerFamilies, TheSameScreensInAnyOrderTeachTheSamePictures) {
  const std::vector<Screen> screens = Screens();
  std::vector<size_t> order(screens.size());
  std::iota(order.begin(), order.end(), 0);
  const std::map<int, Bitmap> first = LearnedFrom(screens, order);
  // Every family's ids filled from its looks: two buttons, two anchor letters, two small letters
  // and the grey one.
  EXPECT_EQ(Describe(first), "157 166 167 168 173 997 998 ");
  Random random(4);
  for (int shuffle = 0; shuffle < 24; ++shuffle) {
    for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[random.Next() % (i + 1)]);
    std::string names;
    for (const size_t i : order) names += screens[i].name + "; ";
    const std::map<int, Bitmap> learned = LearnedFrom(screens, order);
    EXPECT_TRUE(Same(learned, first)) << names << "-> " << Describe(learned);
  }
}

// The families alone, fed their samples in every order, twice over: the same pictures, under the
// same ids. A look more than a family has ids for is passed over: what was learned stays.
TEST(MarkerFamilies, EveryOrderOfTheSamplesGivesTheSamePicturesAndNoneIsReplaced) {
  const PixelSize small{12, 11};
  std::vector<MarkerSample> samples;
  for (int shape = 0; shape < 2; ++shape) {
    samples.push_back({MarkerFamily::kSmallLetter, Letter(small, Rgb(72, 162, 84), Rgb(238, 250, 218), shape)});
  }
  samples.push_back({MarkerFamily::kSmallLetter, Letter(small, Rgb(140, 140, 142), Rgb(236, 236, 238), 1)});
  samples.push_back({MarkerFamily::kAnchorLetter, Letter({13, 12}, Rgb(18, 82, 44), Rgb(252, 232, 128), 0)});
  std::vector<size_t> order(samples.size());
  std::iota(order.begin(), order.end(), 0);
  std::map<int, Bitmap> first;
  do {
    MarkerFamilies families;
    for (int pass = 0; pass < 2; ++pass) {
      for (const size_t i : order) families.Add(samples[i]);
    }
    const auto learned = [&] {
      std::map<int, Bitmap> pictures;
      for (LearnedPicture& picture : families.Pictures()) pictures[picture.id] = std::move(picture.picture);
      return pictures;
    };
    if (first.empty()) {
      first = learned();
      EXPECT_EQ(Describe(first), "157 167 168 173 ");
    } else {
      EXPECT_TRUE(Same(learned(), first)) << Describe(learned());
    }
    EXPECT_FALSE(families.Add({MarkerFamily::kSmallLetter, Letter(small, Rgb(72, 162, 84), Rgb(238, 250, 218), 2)}));
    EXPECT_TRUE(Same(learned(), first));
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace zephyrin
