// Any board picture, any game window size and anchor, any signatures and ticks, two looks with the
// state carried from one to the next: the aim point is none or the previous look's candidate inside
// the board and the window, the hold time stays within 0..1500, the limits within their values, and
// nothing outside the board changes the answer.
// Input: display depth (24 or 32 bits, or 8 when the byte is 7 modulo 8), reference picture (the
// empty board, none, or a picture of the input), window width and height, anchor x and y, start
// tick, the two looks' ticks, whether a shot is made between them, the window's background, then for
// each look its signature (25 bits) and its changes to the board: a count, then kind, x, y, width,
// height, blue, green, red of each.
#include "recognition/aim.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_picture.h"
#include "fuzz/support/sim_screen.h"
#include "pixels/screen_capture.h"
#include "recognition/aim_state.h"
#include "recognition/screen_signature.h"
#include "resources/art/art_resources.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {
namespace {

constexpr Point kNone{-1, -1};
constexpr int32_t kMaxWindowWidth = 1000;
constexpr int32_t kMaxWindowHeight = 700;

const Bitmap& EmptyBoard() {
  static const Bitmap board = ArtResources().LoadBitmap(resource::kEmptyBoard);
  return board;
}

ScreenSignature ReadSignature(FuzzBytes& in) {
  const uint32_t bits = in.U32();
  ScreenSignature signature = BlankSignature();
  for (size_t i = 0; i < 23; ++i) {
    if (bits & (1u << i)) signature[i] = kSeen;
  }
  return signature;
}

// The columns [begin, end) and rows [top, bottom) of a rectangle that lie inside a picture.
struct Span {
  int32_t begin;
  int32_t end;
  int32_t top;
  int32_t bottom;
  size_t Bytes() const { return 3 * static_cast<size_t>(end - begin); }
};
Span Clip(const Bitmap& picture, int32_t left, int32_t top, int32_t width, int32_t height) {
  const Span span{std::max(left, 0), std::min(left + width, picture.Width()), std::max(top, 0),
                  std::min(top + height, picture.Height())};
  return span.begin < span.end && span.top < span.bottom ? span : Span{0, 0, 0, 0};
}

void Fill(Bitmap& picture, int32_t left, int32_t top, int32_t width, int32_t height, RgbQuad colour) {
  const Span span = Clip(picture, left, top, width, height);
  std::vector<uint8_t> row;
  for (int32_t x = span.begin; x < span.end; ++x)
    row.insert(row.end(), {colour.blue, colour.green, colour.red});
  for (int32_t y = span.top; y < span.bottom; ++y) {
    std::memcpy(picture.TopRow(y) + 3 * static_cast<size_t>(span.begin), row.data(), span.Bytes());
  }
}

// Copies the source's pixels onto the target (both 24 bits), the source's top-left corner at `at`.
void Blit(const Bitmap& source, Bitmap& target, Point at) {
  const Span span = Clip(target, at.x, at.y, source.Width(), source.Height());
  for (int32_t y = span.top; y < span.bottom; ++y) {
    std::memcpy(target.TopRow(y) + 3 * static_cast<size_t>(span.begin),
                source.TopRow(y - at.y) + 3 * static_cast<size_t>(span.begin - at.x), span.Bytes());
  }
}

// Objects drawn on the board: plain colour, near black (each channel scaled into 0..40), the empty
// board's own sky back again, or a single pixel.
void ChangeBoard(FuzzBytes& in, Bitmap& board) {
  for (int count = in.Byte() % 24; count > 0; --count) {
    const uint8_t kind = in.Byte() % 4;
    const int32_t left = in.Range(-20, kBoardRegionWidth + 20);
    const int32_t top = in.Range(-20, kBoardRegionHeight + 20);
    const int32_t width = in.Range(1, 120);
    const int32_t height = in.Range(1, 120);
    const uint8_t blue = in.Byte();
    const uint8_t green = in.Byte();
    const uint8_t red = in.Byte();
    switch (kind) {
      case 0:
        Fill(board, left, top, width, height, {blue, green, red, 0});
        break;
      case 1: {
        const auto dark = [](uint8_t c) { return static_cast<uint8_t>(c % 41); };
        Fill(board, left, top, width, height, {dark(blue), dark(green), dark(red), 0});
        break;
      }
      case 2: {
        const Span span = Clip(board, left, top, width, height);
        for (int32_t y = span.top; y < span.bottom; ++y) {
          const size_t at = 3 * static_cast<size_t>(span.begin);
          std::memcpy(board.TopRow(y) + at, EmptyBoard().TopRow(y) + at, span.Bytes());
        }
        break;
      }
      default:
        Fill(board, left, top, 1, 1, {blue, green, red, 0});
        break;
    }
  }
}

// The game window's picture: the background, with the board at its place for the anchor.
Bitmap WindowPicture(int32_t width, int32_t height, RgbQuad background, const Bitmap& board, Point anchor) {
  Bitmap picture = Bitmap::Create(width, height, 24);
  if (!picture) return picture;
  Fill(picture, 0, 0, width, height, background);
  const Rect region = BoardRegion(anchor);
  Blit(board, picture, {region.left, region.top});
  return picture;
}

// A candidate is a sample of the band: on the 14-pixel grid, rows 168 to 252, right of the left edge.
bool IsBandSample(Point p) {
  return p.x % 14 == 0 && p.y % 14 == 0 && p.x >= 14 && p.x <= 546 && p.y >= 168 && p.y <= 252;
}

bool SameState(const AimState& a, const AimState& b) {
  return a.clearanceLimit == b.clearanceLimit && a.distanceLimit == b.distanceLimit &&
         a.lastShotTime == b.lastShotTime && a.previousBest == b.previousBest &&
         a.previousCandidate == b.previousCandidate && a.previousDistances == b.previousDistances &&
         a.aimHoldTime == b.aimHoldTime && a.aimBoardPoint == b.aimBoardPoint;
}

// What holds after every look. `before` is the state the look started from.
void CheckState(const AimState& before, const AimState& after, const ScreenSignature& signature, uint32_t now,
                Point anchor, Point result) {
  const uint32_t sinceShot = now - after.lastShotTime;
  const int32_t clearance = sinceShot > 59999 ? 25 : sinceShot > 29999 ? 50 : before.clearanceLimit;
  FUZZ_CHECK(after.lastShotTime == before.lastShotTime);
  FUZZ_CHECK(after.clearanceLimit == clearance);
  FUZZ_CHECK(after.distanceLimit == (IsSeen(signature, 20) ? 300 : 120));
  FUZZ_CHECK(after.aimHoldTime >= 0 && after.aimHoldTime <= 1500);
  FUZZ_CHECK(after.previousCandidate == kNone || IsBandSample(after.previousCandidate));
  FUZZ_CHECK(after.aimBoardPoint == (Point{0, 0}) || IsBandSample(after.aimBoardPoint));
  FUZZ_CHECK(after.previousDistances.size() <= 21 * 40);
  for (const float distance : after.previousDistances) FUZZ_CHECK(distance >= 0.0f && distance <= 700.0f);
  if (after.previousCandidate != before.previousCandidate) {
    // A new candidate keeps the distance limit from every dark sample.
    FUZZ_CHECK(after.previousBest >= static_cast<float>(after.distanceLimit) - 0.01f);
    FUZZ_CHECK(after.previousBest <= 10000.0f);
  }
  if (result == kNone) return;
  // Only the previous look's candidate is ever aimed at, and it lies on the board.
  const Rect region = BoardRegion(anchor);
  FUZZ_CHECK(before.previousCandidate != kNone);
  FUZZ_CHECK(result ==
             (Point{region.left + before.previousCandidate.x, region.top + before.previousCandidate.y}));
  FUZZ_CHECK(result.x >= region.left && result.x <= region.right && result.y >= region.top &&
             result.y <= region.bottom);
  FUZZ_CHECK(after.aimBoardPoint == before.previousCandidate);
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  FuzzBytes in(data, size);
  // A palette display costs several times as much per look: one input in eight.
  const uint8_t display = in.Byte();
  SimScreen& screen = SimScreenOf(display % 8 == 7 ? 2 : display % 2);
  const uint8_t referenceChoice = in.Byte();
  const int32_t width = in.Range(0, kMaxWindowWidth);
  const int32_t height = in.Range(0, kMaxWindowHeight);
  const Point anchor{in.Range(-100, kMaxWindowWidth + 100), in.Range(-100, kMaxWindowHeight + 100)};
  const uint32_t startTick = in.U32();
  const uint32_t firstTick = startTick + in.U32();
  const uint32_t secondTick = firstTick + in.U32();
  const bool shotBetween = in.Flag();
  const RgbQuad background{in.Byte(), in.Byte(), in.Byte(), 0};

  // The empty board to compare with: ours, none at all, or any picture.
  Bitmap reference;
  if (referenceChoice % 8 == 1) reference = ReadPicture(in, 40, 40);
  if (referenceChoice % 8 > 1) reference = EmptyBoard().Clone();
  screen.sim.resources.Add(resource::kEmptyBoard, std::move(reference));
  screen.sim.windows.Move(screen.game, {0, 0, width, height});
  ScreenCapture capture(screen.sim.windows, screen.sim.resources);

  Bitmap board = EmptyBoard().Clone();
  AimState state(startTick);
  for (int look = 0; look < 2; ++look) {
    const ScreenSignature signature = ReadSignature(in);
    ChangeBoard(in, board);
    const uint32_t now = look == 0 ? firstTick : secondTick;
    if (look == 1 && shotBetween) state.RecordShot(firstTick);

    const AimState before = state;
    screen.sim.windows.SetPicture(screen.game, WindowPicture(width, height, background, board, anchor));
    capture.SnapshotWindow(screen.game);
    const Point result = ComputeAim(state, capture, screen.game, anchor, signature, now);
    CheckState(before, state, signature, now, anchor, result);
    // Past the window's snapshot the board is black, never sky: no aim lands there.
    FUZZ_CHECK(result == kNone ||
               (result.x >= 0 && result.y >= 0 && result.x <= width && result.y <= height));
    if (look == 0) FUZZ_CHECK(result == kNone && state.aimHoldTime == 0);  // nothing to confirm yet

    // Only the board is looked at: another background gives the same answer.
    if (look == 1) {
      const RgbQuad other{static_cast<uint8_t>(~background.blue), background.green,
                          static_cast<uint8_t>(background.red + 99), 0};
      AimState again = before;
      screen.sim.windows.SetPicture(screen.game, WindowPicture(width, height, other, board, anchor));
      capture.SnapshotWindow(screen.game);
      FUZZ_CHECK(ComputeAim(again, capture, screen.game, anchor, signature, now) == result);
      FUZZ_CHECK(SameState(again, state));
    }
  }
  return 0;
}
