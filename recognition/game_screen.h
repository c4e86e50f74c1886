#pragma once
// GameScreen: the assistant's eyes. Finds the game's window and the game inside it, keeps track
// of it, and reads it: the screen signature, the numbers on the end screens and the pictures of
// what it has seen.
//
// Everything here runs on the user-interface thread. Coordinates are game-window coordinates
// (relative to the window's outer top-left corner) unless named screen coordinates.
#include <cstdint>

#include "pixels/mouse_driver.h"
#include "pixels/screen_capture.h"
#include "pixels/text_recog.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/platform.h"
#include "recognition/aim_state.h"
#include "recognition/game_look.h"
#include "recognition/game_window_finder.h"
#include "recognition/location_state.h"
#include "recognition/picture_learning.h"
#include "recognition/region_table.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// How long a new game window must have been in front before its browser zoom is reset.
inline constexpr uint32_t kZoomResetDelay = 3000;

// How much of the window a look at the located game captures: what that look reads (the
// program's way), or the whole window (the plain way, which the first must always agree with).
enum class LookCapture { kWhatItReads, kWholeWindow };

class GameScreen {
 public:
  // The aim state is the program's; every full build advances it. Without learning, the game is
  // known by the program's own pictures only.
  GameScreen(const Platform& platform, MouseDriver& mouse, AimState& aim, const LearningOptions& learning = {});
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;
  virtual ~GameScreen() = default;

  // The program's own main window, which is never taken for the game's.
  void SetMainWindow(WindowHandle window) { finder_.SetMainWindow(window); }

  // Window discovery. FindGameWindow sets GameWindow (kNoWindow: none) and says whether it did.
  bool FindGameWindow();
  bool IsGameWindowFound() const { return gameWindow_ != kNoWindow; }
  WindowHandle GameWindow() const { return gameWindow_; }
  WindowHandle ConfirmedGameWindow() const { return finder_.ConfirmedGameWindow(); }

  // One location attempt: searches the next piece of the window for a marker, or, once locked,
  // the square around the last marker. Keeps the last result while the primary button is down.
  bool LocateGameArea();
  // A game window is known and both anchor coordinates are non-zero.
  bool IsGameAreaLocated() const { return gameWindow_ != kNoWindow && anchor_.x != 0 && anchor_.y != 0; }
  bool IsGameForeground() const;
  void BringGameToFront();
  Point Anchor() const { return anchor_; }
  bool Locked() const { return location_.locked; }
  int SearchPhase() const { return location_.searchPhase; }
  Point LastMarker() const { return location_.lastMarker; }
  bool NewWindowPending() const { return location_.newWindowPending; }
  bool AnchorInLeftThird() const { return location_.anchorInLeftThird; }
  // The game is on screen but its own pictures are still being learned.
  bool Learning() const { return learning_.Learning(); }
  // A picture learned in an earlier run stands for the resource from now on.
  void AdoptLearnedPicture(int resourceId, Bitmap picture) { learning_.Adopt(resourceId, std::move(picture)); }

  // The numbers on the game-over and the round-end screen, read from the current snapshot.
  int32_t ReadFinalScore();
  int32_t ReadRoundScore();

  // Regions and probes.
  void ComputeRegions(Point anchor);
  void RunProbes(ScreenSignature& signature);
  bool FindPrimaryMarker(const Rect& area, Point& found);
  const Regions& RegionTable() const { return layout_.regions; }
  const Rect& ParkRect() const { return layout_.park; }
  const Rect& ConfirmRect() const { return layout_.confirm; }

  // A fresh look at the game: locate, probe, aim, and keep the first picture of each element.
  // The blank signature while the game is not located; the previous one, unprobed, while the
  // primary button is down.
  ScreenSignature BuildSignature();
  // BuildSignature, and everything it leaves behind, as one value.
  GameLook TakeLook();
  const ScreenSignature& CurrentSignature() const { return currentSignature_; }
  // The last full build's aim point.
  Point AimPoint() const { return aimPoint_; }
  const RegionPictures& RegionSnapshots() const { return regionSnapshots_; }

  void SetLookCapture(LookCapture look) { lookCapture_ = look; }

  // The window snapshot and the match tolerance.
  ScreenCapture& Capture() { return capture_; }
  const ScreenCapture& Capture() const { return capture_; }

 private:
  // Looks for any marker in the area and sets LastMarker and the anchor from the first found.
  bool FindAnchor(const Rect& area, int32_t windowWidth);
  // After a whole search cycle without a marker: learns the pictures of the game the window
  // shows, if it can, and looks for the anchor with them in the whole window.
  bool LearnAndFindAnchor(PixelSize windowSize);
  // Replaces the snapshot with the part of the window `reach` covers (the whole window when so
  // set).
  void SnapshotForLook(const Rect& reach, PixelSize windowSize);
  // Whether the snapshot holds the part of the window `reach` covers.
  bool SnapshotHolds(const Rect& reach, PixelSize windowSize) const;
  void TakeRegionSnapshots(const ScreenSignature& signature);

  Platform platform_;
  MouseDriver& mouse_;
  GameWindowFinder finder_;
  ScreenCapture capture_;
  PictureLearning learning_;
  WindowHandle gameWindow_ = kNoWindow;
  TextRecog digits_;
  Point anchor_;
  RegionLayout layout_{};
  LocationState location_;
  ScreenSignature currentSignature_ = BlankSignature();
  AimState& aim_;
  Point aimPoint_ = kNoAimPoint;
  RegionPictures regionSnapshots_;
  LookCapture lookCapture_ = LookCapture::kWhatItReads;
};

}  // namespace zephyrin
