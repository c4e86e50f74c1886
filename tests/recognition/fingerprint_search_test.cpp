/*
 * Checks the fast anchor search against slow, direct hashing. The first test compares the
 * sliding-hash scan with a hash taken at each corner; the others run FindAnchorByFingerprint on
 * pictures of the simulated game and variations of them, and on noise, flat and tiled pictures,
 * some with chosen probe regions forced to hash to a table value. Where positions are expected,
 * they come from MatchedAt, which hashes the probe regions at the known anchor and so needs no
 * search of its own.
 */
#include "recognition/fingerprint_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "pixels/bitmap_hash.h"
#include "pixels/region_hash_scan.h"
#include "recognition/region_table.h"
#include "sim/game_layout.h"
#include "sim/game_setup.h"
#include "sim/game_window.h"
#include "tests/recognition/hash_forcing.h"

namespace zephyrin {
namespace {

// The standard fixes mt19937's sequence, so a seed gives the same picture on every platform and a
// chance match cannot come and go between runs.
Bitmap Noise(int32_t width, int32_t height, uint16_t bits, uint32_t seed) {
  Bitmap picture = Bitmap::Create(width, height, bits);
  std::mt19937 random(seed);
  for (size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = static_cast<uint8_t>(random());
  return picture;
}

// The same pixels at 32 bits, the unused byte of each pixel set to noise.
Bitmap WithUnusedByte(const Bitmap& picture) {
  Bitmap wide = Bitmap::Create(picture.Width(), picture.Height(), 32);
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      // Steps four bytes in the target but three in the source, so the input must be a 24-bit
      // picture.
      std::memcpy(wide.TopRow(y) + 4 * x, picture.TopRow(y) + 3 * x, 3);
      // Differs between neighbouring pixels, so a hash that took it in would miss the table
      // values; at x = 7, y = 3 it is 262 cut to 6.
      wide.TopRow(y)[4 * x + 3] = static_cast<uint8_t>(x * 37 + y);
    }
  }
  return wide;
}

// The rectangle includes its right and bottom edges, hence the + 1: columns 10 to 12 make a crop
// three wide. It must lie inside the picture, as nothing is clipped.
Bitmap Crop(const Bitmap& picture, const Rect& inclusive) {
  const uint16_t bytes = picture.BitsPerPixel() / 8;
  Bitmap crop = Bitmap::Create(inclusive.right - inclusive.left + 1, inclusive.bottom - inclusive.top + 1,
                               picture.BitsPerPixel());
  for (int32_t y = 0; y < crop.Height(); ++y) {
    std::memcpy(crop.TopRow(y), picture.TopRow(inclusive.top + y) + static_cast<size_t>(inclusive.left) * bytes,
                static_cast<size_t>(crop.Width()) * bytes);
  }
  return crop;
}

// Just the first hashCount entries are values. A miss makes std::find return the end of that
// stretch, so the result is compared with that and not with hashes.end(), which would turn a miss
// into a match whenever the array is longer.
bool HashMatches(const Bitmap& picture, const ProbeSpec& probe, Point anchor) {
  const uint32_t hash = HashBitmapRegion(picture, OffsetRect(probe.offsets, anchor));
  return std::find(probe.hashes.begin(), probe.hashes.begin() + probe.hashCount, hash) !=
         probe.hashes.begin() + probe.hashCount;
}

// What the brute-force hash of every probe region says at an anchor.
std::bitset<kProbedPositions> MatchedAt(const Bitmap& picture, Point anchor) {
  std::bitset<kProbedPositions> matched;
  for (size_t p = 0; p < kProbedPositions; ++p) matched[p] = HashMatches(picture, kProbeTable[p], anchor);
  return matched;
}

// Pictures are told apart by their lists of values.
size_t PicturesIn(const std::bitset<kProbedPositions>& positions) {
  std::set<std::vector<uint32_t>> pictures;
  for (size_t p = 0; p < kProbedPositions; ++p) {
    const ProbeSpec& probe = kProbeTable[p];
    if (positions[p]) pictures.emplace(probe.hashes.begin(), probe.hashes.begin() + probe.hashCount);
  }
  return pictures.size();
}

// ---- the sliding hashes against the brute-force one

using Hit = std::tuple<size_t, size_t, int32_t, int32_t>;  // query, value, x, y

// Sorting makes the order of reporting irrelevant; a corner reported twice stays in the list twice
// and so fails the comparison.
std::vector<Hit> Scanned(const Bitmap& picture, const std::vector<RegionHashQuery>& queries) {
  std::vector<Hit> hits;
  ScanRegionHashes(picture, queries, [&](const RegionHashHit& hit) {
    hits.emplace_back(hit.query, hit.value, hit.corner.x, hit.corner.y);
  });
  std::sort(hits.begin(), hits.end());
  return hits;
}

std::vector<Hit> BruteForce(const Bitmap& picture, const std::vector<RegionHashQuery>& queries) {
  std::vector<Hit> hits;
  for (size_t q = 0; q < queries.size(); ++q) {
    const RegionHashQuery& query = queries[q];
    // The last corner that still fits: in a picture 157 wide, a query 10 wide can start at 147 at
    // most and then covers 147 to 156.
    const int32_t right = std::min(query.corners.right, picture.Width() - query.width);
    const int32_t bottom = std::min(query.corners.bottom, picture.Height() - query.height);
    for (int32_t y = std::max(query.corners.top, 0); y <= bottom; ++y) {
      for (int32_t x = std::max(query.corners.left, 0); x <= right; ++x) {
        const uint32_t hash = HashBitmapRegion(picture, {x, y, x + query.width - 1, y + query.height - 1});
        // No early exit after a match: an uncut query in the test below holds the hash at (0, 0)
        // twice, and the scan has to report both indexes.
        for (size_t v = 0; v < query.values.size(); ++v) {
          if (hash == query.values[v]) hits.emplace_back(q, v, x, y);
        }
      }
    }
  }
  std::sort(hits.begin(), hits.end());
  return hits;
}

TEST(RegionHashScan, ReportsExactlyTheCornersTheBruteForceHashMatches) {
  for (const auto& [width, height, bits] : {std::tuple{157, 61, 24}, std::tuple{151, 47, 32}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " at " + std::to_string(bits));
    Bitmap picture = Noise(width, height, static_cast<uint16_t>(bits), 5);
    // A flat patch, where a small rectangle hashes alike at many corners.
    const uint16_t bytes = static_cast<uint16_t>(bits / 8);
    // Rows 30 to 45, columns 3 to 42. A rectangle at (4, 31) stays inside the patch if it is at
    // most 39 wide and 15 high.
    for (int32_t y = 30; y < 46; ++y) std::memset(picture.TopRow(y) + 3 * bytes, 0x6B, 40 * bytes);
    std::mt19937 random(9);
    std::vector<RegionHashQuery> queries;
    for (const ProbeSpec& probe : kProbeTable) {
      const int32_t w = probe.offsets.right - probe.offsets.left + 1;
      const int32_t h = probe.offsets.bottom - probe.offsets.top + 1;
      if (std::any_of(queries.begin(), queries.end(), [&](const auto& q) { return q.width == w && q.height == h; })) {
        continue;
      }
      // Every other size has its corners cut at all four sides; the rest reach past the picture.
      const bool cut = queries.size() % 2 == 1;
      // For a size of 10 x 9 in the 157 x 61 picture, the cut range is x 3 to 145 and y 2 to 51,
      // while corners up to (147, 52) would fit; the uncut range is clipped to 0 to 147 and 0 to
      // 52.
      const Rect corners = cut ? Rect{3, 2, width - w - 2, height - h - 1} : Rect{-4, -9, width, height + 3};
      const int32_t left = std::max(corners.left, 0);
      const int32_t top = std::max(corners.top, 0);
      const int32_t right = std::min(corners.right, width - w);
      const int32_t bottom = std::min(corners.bottom, height - h);
      const auto hashAt = [&](int32_t x, int32_t y) { return HashBitmapRegion(picture, {x, y, x + w - 1, y + h - 1}); };
      // The first and last corners tried; the picture's own corners, outside a cut range; one
      // corner between; the flat patch, where it fits; and a value found nowhere, most likely.
      const std::vector<uint32_t> values = {
          hashAt(left, top),
          hashAt(right, bottom),
          hashAt(0, 0),
          hashAt(width - w, height - h),
          hashAt(left + static_cast<int32_t>(random() % static_cast<uint32_t>(right - left + 1)),
                 top + static_cast<int32_t>(random() % static_cast<uint32_t>(bottom - top + 1))),
          hashAt(4, 31),
          static_cast<uint32_t>(random()),
      };
      queries.push_back({w, h, values, corners});
    }
    const std::vector<Hit> expected = BruteForce(picture, queries);
    for (size_t q = 0; q < queries.size(); ++q) {
      const auto ofQuery = [q](const Hit& hit) { return std::get<0>(hit) == q; };
      // Guards against an empty comparison: the first and last corners tried supply a value each,
      // so a query must have at least two hits.
      ASSERT_GE(std::count_if(expected.begin(), expected.end(), ofQuery), 2);
    }
    EXPECT_EQ(Scanned(picture, queries), expected);
  }
}

// ---- the reference game

struct Placement {
  std::string name;
  int32_t width;
  int32_t height;
  Point frame;
};

// The simulated game opened on a named screen in a browser window. The rest of the setup is fixed,
// so two games differ just by screen and placement.
class ReferenceGame {
 public:
  ReferenceGame(const std::string& screen, const Placement& placement)
      : window_(GameSetup{7, Pace::kFast, ParseStartScreen(screen).value(), {}},
                BrowserLook{.width = placement.width, .height = placement.height, .frame = placement.frame}) {}

  const Bitmap& Picture() { return window_.Picture(); }
  // Worked out from where the frame was put, not from the pixels, which makes it an independent
  // answer to hold the search to.
  Point Anchor() const {
    return {window_.Look().frame.x + layout::kAnchor.x, window_.Look().frame.y + layout::kAnchor.y};
  }

 private:
  GameWindow window_;
};

const std::vector<std::string>& Screens() {
  static const std::vector<std::string> screens = {
      "start",    "board",    "board-empty", "popup-1",      "popup-2",      "popup-3",       "popup-5",
      "popup-6",  "popup-7",  "popup-8",     "popup-9",      "popup-10",     "corner-13",     "corner-14",
      "corner-15", "roundend-125", "gameover-9041", "gameover-displaced-40"};
  return screens;
}

// Every screen shows two different pictures at least (the decorations besides the screen's own
// elements), and is found at its anchor with the positions whose regions match there.
TEST(FingerprintSearch, FindsTheReferenceGamesAnchorOnEveryScreen) {
  for (const Placement& placement : {Placement{"default browser", 1024, 768, {192, 140}},
                                     Placement{"small window, frame high", 760, 640, {60, 76}},
                                     Placement{"large window", 1500, 1000, {780, 400}}}) {
    for (const std::string& screen : Screens()) {
      SCOPED_TRACE(placement.name + ", " + screen);
      ReferenceGame game(screen, placement);
      const Bitmap& picture = game.Picture();
      const std::bitset<kProbedPositions> shown = MatchedAt(picture, game.Anchor());
      // The search needs two different pictures at an anchor. A screen showing fewer would rightly
      // give nothing, so this precondition is checked apart from the search.
      ASSERT_GE(PicturesIn(shown), 2u);
      EXPECT_EQ(FindAnchorByFingerprint(picture), (FingerprintMatch{game.Anchor(), shown}));
    }
  }
}

TEST(FingerprintSearch, ReadsThirtyTwoBitSnapshots) {
  ReferenceGame game("board", {"default browser", 1024, 768, {192, 140}});
  const Bitmap picture = WithUnusedByte(game.Picture());
  const std::optional<FingerprintMatch> found = FindAnchorByFingerprint(picture);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->anchor, game.Anchor());
  // Compared with the matches in the 24-bit original, so the 32-bit reading must find the same
  // positions, no more and no fewer.
  EXPECT_EQ(found->positions, MatchedAt(game.Picture(), game.Anchor()));
}

// Everything of the game from its anchor: left and top, the corner buttons' and indicators' regions
// (positions 15 and 20); right and bottom, the displaced game-over button's search area.
constexpr Rect kWholeGame{-403, -442, 216, 86};

// The snapshot cut to the whole game finds it; one pixel less on any side finds nothing.
TEST(FingerprintSearch, TheGameMustLieWhollyInside) {
  for (const std::string screen : {"start", "board", "roundend-7"}) {
    SCOPED_TRACE(screen);
    ReferenceGame game(screen, {"default browser", 1024, 768, {192, 140}});
    const Rect whole = OffsetRect(kWholeGame, game.Anchor());
    const std::optional<FingerprintMatch> found = FindAnchorByFingerprint(Crop(game.Picture(), whole));
    ASSERT_TRUE(found.has_value());
    // The crop is 620 x 529 and starts 403 left of and 442 above the anchor, so inside it the
    // anchor is at (403, 442).
    EXPECT_EQ(found->anchor, (Point{-kWholeGame.left, -kWholeGame.top}));
    // Without the left column, for example, the anchor would sit at x = 402 and the game would
    // begin at -1.
    for (const Rect& less : {Rect{whole.left + 1, whole.top, whole.right, whole.bottom},
                             Rect{whole.left, whole.top + 1, whole.right, whole.bottom},
                             Rect{whole.left, whole.top, whole.right - 1, whole.bottom},
                             Rect{whole.left, whole.top, whole.right, whole.bottom - 1}}) {
      EXPECT_EQ(FindAnchorByFingerprint(Crop(game.Picture(), less)), std::nullopt);
    }
  }
}

// ---- decoys

// Noise with the given probes forced to their first value at the given anchors.
struct Forced {
  // Index into kProbeTable. The region's place follows from that entry's offsets shifted by the
  // anchor; the anchor itself need not be a corner of it.
  size_t position;
  Point anchor;
};
// Forcing changes pixels inside a region, so the listed regions must not overlap: a later one
// would spoil the hash of an earlier one. A region that cannot be forced fails the test, but a
// picture is still returned.
Bitmap NoiseWith(std::initializer_list<Forced> forced, int32_t width = 1100, int32_t height = 800) {
  Bitmap picture = Noise(width, height, 24, 3);
  for (const Forced& f : forced) {
    EXPECT_TRUE(hash_test::ForceRegionHash(picture, OffsetRect(kProbeTable[f.position].offsets, f.anchor),
                                           kProbeTable[f.position].hashes[0]));
  }
  return picture;
}

constexpr Point kA{500, 480};
constexpr Point kB{640, 520};  // far enough from kA that no two forced regions overlap

TEST(FingerprintSearch, NeedsTwoDifferentPicturesAtOneAnchor) {
  struct Case {
    std::string name;
    Bitmap picture;
    std::optional<Point> anchor;
  };
  // Positions 0 and 12 show different pictures, 1 and 2 the same one. In the last case the lone
  // picture at kB does not count and leaves kA the single answer; with two pictures there, both
  // anchors count and neither is chosen.
  Case cases[] = {
      {"two pictures at one anchor", NoiseWith({{0, kA}, {12, kA}}), kA},
      {"one picture", NoiseWith({{0, kA}}), std::nullopt},
      {"one picture at two of its positions", NoiseWith({{1, kA}, {2, kA}}), std::nullopt},
      {"the two end-screen buttons", NoiseWith({{4, kA}, {11, kA}}), std::nullopt},
      {"two pictures implying different anchors", NoiseWith({{0, kA}, {12, kB}}), std::nullopt},
      {"two counting anchors", NoiseWith({{0, kA}, {12, kA}, {4, kB}, {16, kB}}), std::nullopt},
      {"a third picture elsewhere", NoiseWith({{0, kA}, {12, kA}, {4, kB}}), kA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<FingerprintMatch> found = FindAnchorByFingerprint(c.picture);
    // Ends the test on a mismatch, so c.anchor is known to be set when it is read below.
    ASSERT_EQ(found.has_value(), c.anchor.has_value());
    if (found) {
      EXPECT_EQ(found->anchor, *c.anchor);
    }
  }
}

// The regions lie inside; the displaced button's search area, reaching furthest right and down,
// does not. Positions 3 and 11 lie far above their anchor, where other positions of their sizes
// imply anchors still inside.
TEST(FingerprintSearch, AnchorsThatLeaveAnyPartOfTheGameOutsideDoNotCount) {
  constexpr int32_t kWidth = 1100;
  constexpr int32_t kHeight = 800;
  struct Case {
    std::string name;
    size_t first;
    size_t second;
    Point lastInside;
    Point step;
  };
  // 1100 - 1 - 216 = 883: from there the game ends at column 1099, the last one, and from 884 at
  // 1100, outside. For the bottom, 800 - 1 - 86 = 713 in the same way.
  const Case cases[] = {
      {"right", 0, 12, {kWidth - 1 - kWholeGame.right, 500}, {1, 0}},
      {"bottom", 3, 11, {500, kHeight - 1 - kWholeGame.bottom}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Point inside = c.lastInside;
    const Point outside{inside.x + c.step.x, inside.y + c.step.y};
    const std::optional<FingerprintMatch> found =
        FindAnchorByFingerprint(NoiseWith({{c.first, inside}, {c.second, inside}}, kWidth, kHeight));
    // The pair at the inside anchor has to be found first; otherwise an empty result one pixel
    // further could just mean that this pair does not count at all.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->anchor, inside);
    EXPECT_EQ(FindAnchorByFingerprint(NoiseWith({{c.first, outside}, {c.second, outside}}, kWidth, kHeight)),
              std::nullopt);
  }
}

TEST(FingerprintSearch, PicturesWithoutTheGameGiveNothing) {
  EXPECT_EQ(FindAnchorByFingerprint(Bitmap{}), std::nullopt);
  EXPECT_EQ(FindAnchorByFingerprint(Bitmap::Create(1100, 800, 8)), std::nullopt);
  EXPECT_EQ(FindAnchorByFingerprint(Noise(1100, 800, 24, 1)), std::nullopt);
  EXPECT_EQ(FindAnchorByFingerprint(Noise(1100, 800, 32, 2)), std::nullopt);
  // In a flat picture a region hashes the same wherever it is put, so a match with a table value
  // would turn up all over.
  for (const uint8_t level : {uint8_t{0}, uint8_t{0x80}, uint8_t{0xFF}}) {
    Bitmap flat = Bitmap::Create(1100, 800, 24);
    std::memset(flat.Bits(), level, flat.SizeBytes());
    EXPECT_EQ(FindAnchorByFingerprint(flat), std::nullopt) << int{level};
  }
}

// The game's window twice side by side: two anchors count, and the fingerprints disagree.
TEST(FingerprintSearch, TheGameShownTwiceGivesNothing) {
  ReferenceGame game("board", {"default browser", 1024, 768, {192, 140}});
  const Bitmap& one = game.Picture();
  Bitmap twice = Bitmap::Create(2 * one.Width(), one.Height(), 24);
  for (int32_t y = 0; y < one.Height(); ++y) {
    for (size_t copy = 0; copy < 2; ++copy) {
      // Just the bytes of the pixels, 3 x 1024 = 3072, so the second copy starts at column 1024
      // and the two anchors are that far apart.
      const size_t rowBytes = 3 * static_cast<size_t>(one.Width());
      std::memcpy(twice.TopRow(y) + copy * rowBytes, one.TopRow(y), rowBytes);
    }
  }
  ASSERT_TRUE(FindAnchorByFingerprint(one).has_value());
  EXPECT_EQ(FindAnchorByFingerprint(twice), std::nullopt);
}

// A picture tiled all over matches at many anchors, each with one picture only: nothing.
TEST(FingerprintSearch, OnePictureRepeatedEverywhereGivesNothing) {
  const Rect& region = kProbeTable[16].offsets;  // 10 x 9
  const int32_t w = region.right - region.left + 1;
  const int32_t h = region.bottom - region.top + 1;
  // This anchor moves the region's corner to (0, 0), so the region {0, 0, 9, 8} is the whole tile.
  Bitmap tile = NoiseWith({{16, {-region.left, -region.top}}}, w, h);
  Bitmap tiled = Bitmap::Create(1000, 760, 24);
  for (int32_t y = 0; y < tiled.Height(); ++y) {
    for (int32_t x = 0; x < tiled.Width(); ++x) {
      std::memcpy(tiled.TopRow(y) + 3 * x, tile.TopRow(y % h) + 3 * (x % w), 3);
    }
  }
  // 600 is 60 tiles of 10 and 504 is 56 tiles of 9, so the region at this corner is one whole tile
  // and must match.
  ASSERT_TRUE(HashMatches(tiled, kProbeTable[16], {600 - region.left, 504 - region.top}));
  EXPECT_EQ(FindAnchorByFingerprint(tiled), std::nullopt);
}

}  // namespace
}  // namespace zephyrin
