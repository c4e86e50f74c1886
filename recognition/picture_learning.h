#pragma once
// Learning the game's own pictures from its screen, for a game whose pictures are not the
// program's: its markers from a snapshot in which the probes' hash values fix the anchor, and its
// empty board from looks at its ready board. What is learned is used in place of the program's
// pictures (the board once its looks agree on it) and kept on the shelf for the next start.
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "pixels/screen_capture.h"
#include "platform/geometry.h"
#include "recognition/board_learning.h"
#include "recognition/marker_families.h"
#include "recognition/picture_shelf.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

struct LearningOptions {
  bool enabled = false;
  PictureShelf* shelf = nullptr;  // none: nothing is kept
};

class PictureLearning {
 public:
  PictureLearning(ScreenCapture& capture, const LearningOptions& options) : capture_(capture), options_(options) {}

  // A picture learned before (kept from an earlier run) stands for the resource from now on.
  void Adopt(int resourceId, Bitmap picture);
  // A location attempt found the game at `anchor` in a window of `size`.
  void Located(Point anchor, PixelSize windowSize);
  // The piece of the window a search attempt of `phase` (1 to 6) captured.
  void SearchedPiece(int phase, const Bitmap& piece);
  // A whole cycle of search attempts found no marker: whether to look for the game by its
  // fingerprint in a snapshot of the whole window. Only when a piece changed since the last look;
  // after looks that found nothing, only every second, fourth, then eighth cycle.
  bool WantsWholeWindow();
  // Looks for the game in the capture's snapshot of the whole window by the probes' hash values,
  // and takes the marker pictures its screen shows. True when it learned a picture.
  bool LearnMarkers(WindowHandle window, PixelSize windowSize);
  // A located look, probed: learns the empty board from ready boards that the board picture in
  // use does not fit, taking it into use once the looks agree on it; and the look of a displaced
  // "Play Again" button on a screen where nothing else shows.
  void LearnFromLook(const ScreenSignature& signature, WindowHandle window, Point anchor);
  // The game is on screen but its pictures are still being learned.
  bool Learning() const { return gameSeen_ || board_.has_value(); }
  // The board picture in use does not fit the game's board and its own is not settled yet: no
  // point of the board is known to be open sky.
  bool LearningBoard() const { return board_.has_value(); }

 private:
  // The anchor the probes' hash values fix in the snapshot: two different pictures agreeing on it;
  // or, when no two pictures agree anywhere and none disagree, the start button alone where the
  // primary marker's checks pass (StartButtonAnchor), or one picture at the anchor where the game
  // was last located in a window of the same size.
  std::optional<Point> FindAnchorByHashes(WindowHandle window, PixelSize windowSize) const;
  void LearnBoard(WindowHandle window, Point anchor);
  // Takes the samples that the pictures in use do not find, and uses what the families then hold.
  void LearnSamples(const std::vector<MarkerSample>& samples);
  bool FoundByPicturesInUse(const MarkerSample& sample) const;
  void Use(int resourceId, const Bitmap& picture);

  // A searched piece as far as telling a change goes: its picture's hash and its size.
  struct PieceKey {
    uint32_t hash = 0;
    PixelSize size;
    friend bool operator==(const PieceKey&, const PieceKey&) = default;
  };

  ScreenCapture& capture_;
  LearningOptions options_;
  std::array<std::optional<PieceKey>, 6> pieces_;  // the last piece of each search phase
  bool changed_ = false;                           // a piece changed since the last whole look
  int fruitlessLooks_ = 0;                         // whole looks in a row that found no game
  int cyclesSinceLook_ = 0;
  std::optional<Point> lastAnchor_;
  PixelSize lastWindowSize_;
  bool gameSeen_ = false;
  std::optional<BoardLearner> board_;  // while the board is being learned
  MarkerFamilies families_;
  std::map<int, uint32_t> learnedHashes_;  // the hash of each marker picture learned and in use
};

}  // namespace zephyrin
