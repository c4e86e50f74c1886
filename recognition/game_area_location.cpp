// GameScreen: finding the game inside its window, and keeping track of it.
#include "recognition/game_screen.h"
#include "recognition/look_reach.h"
#include "recognition/marker_search.h"
#include "recognition/search_phase.h"
#include "recognition/window_discovery.h"

namespace zephyrin {

bool GameScreen::LocateGameArea() {
  LocationState& state = location_;
  if (mouse_.IsPrimaryButtonDown()) return state.locked;  // the user is busy: keep the last result

  if (!FindGameWindow()) {
    state.locked = false;
    anchor_ = {};
    return false;
  }

  const Rect outer = platform_.desktop.WindowRect(gameWindow_);
  const int32_t width = outer.right - outer.left;
  const int32_t height = outer.bottom - outer.top;
  if (width != state.previousRect.right - state.previousRect.left ||
      height != state.previousRect.bottom - state.previousRect.top) {
    state.locked = false;
  }
  state.previousRect = outer;

  const uint32_t now = platform_.clock.TickCount();
  if (gameWindow_ != state.previousWindow) {
    state.locked = false;
    state.newWindowPending = true;
    state.newWindowTime = now;
  }
  // A new game window gets its zoom reset once it has been in front for a while.
  if (state.newWindowPending && platform_.desktop.ForegroundWindow() == gameWindow_ &&
      now - state.newWindowTime >= kZoomResetDelay) {
    state.newWindowPending = false;
    ResetBrowserZoom(platform_.desktop, platform_.input, gameWindow_);
  }
  state.previousWindow = gameWindow_;

  state.searchPhase = state.locked ? kTrackingPhase : NextSearchPhase(state.searchPhase);
  const Rect area = SearchRectangle(state.searchPhase, width, height, state.lastMarker);

  // A search captures its piece of the window only, and where a primary marker shows also the
  // places of its button's checks; a locked look captures what it reads wherever the tracking
  // search finds the anchor.
  const bool searching = !state.locked;
  if (searching) {
    capture_.SnapshotWindowPart(gameWindow_, area);
    learning_.SearchedPiece(state.searchPhase, capture_.WindowSnapshot());
    SnapshotMarkerChecks(capture_, gameWindow_, area, {width, height});
  } else {
    // What a look around the last anchor reads; one that finds the anchor elsewhere looks again
    // in what a look reads for every anchor the tracking square can give.
    SnapshotForLook(Cover(MarkerSearchReach(area), AnchorReach(anchor_)), {width, height});
  }
  const Rect everyAnchorReach = LockedLookReach(state.lastMarker);
  bool found = FindAnchor(area, width);
  if (!searching && found && !SnapshotHolds(AnchorReach(anchor_), {width, height})) {
    SnapshotForLook(everyAnchorReach, {width, height});
    found = FindAnchor(area, width);
  }
  bool holdsLook = !searching;  // the snapshot holds everything the look reads
  if (!found && state.searchPhase == kLastSearchPhase && learning_.WantsWholeWindow()) {
    found = LearnAndFindAnchor({width, height});
    holdsLook = true;
  }
  if (!found) {
    anchor_ = {};
    state.locked = false;
    return false;
  }
  // Found by a search: the rest of the look reads around the anchor, taken anew.
  if (!holdsLook) SnapshotForLook(AnchorReach(anchor_), {width, height});
  ComputeRegions(anchor_);
  state.locked = true;
  learning_.Located(anchor_, {width, height});
  return true;
}

void GameScreen::SnapshotForLook(const Rect& reach, PixelSize windowSize) {
  if (lookCapture_ == LookCapture::kWholeWindow) {
    capture_.SnapshotWindow(gameWindow_);
  } else {
    capture_.SnapshotWindowPart(gameWindow_, WithinWindow(reach, windowSize.width, windowSize.height));
  }
}

bool GameScreen::SnapshotHolds(const Rect& reach, PixelSize windowSize) const {
  if (capture_.HoldsWholeWindow()) return true;
  const Rect wanted = WithinWindow(reach, windowSize.width, windowSize.height);
  if (wanted.left > wanted.right || wanted.top > wanted.bottom) return true;
  const Point origin = capture_.SnapshotOrigin();
  const Bitmap& snapshot = capture_.WindowSnapshot();
  return wanted.left >= origin.x && wanted.top >= origin.y && wanted.right < origin.x + snapshot.Width() &&
         wanted.bottom < origin.y + snapshot.Height();
}

bool GameScreen::LearnAndFindAnchor(PixelSize windowSize) {
  capture_.SnapshotWindow(gameWindow_);
  if (!learning_.LearnMarkers(gameWindow_, windowSize)) return false;
  const Bitmap& snapshot = capture_.WindowSnapshot();
  return FindAnchor({0, 0, snapshot.Width() - 1, snapshot.Height() - 1}, windowSize.width);
}

bool GameScreen::FindAnchor(const Rect& area, int32_t windowWidth) {
  LocationState& state = location_;
  state.anchorInLeftThird = false;
  const std::optional<AnchorFound> found = FindAnchorMarker(capture_, gameWindow_, area, state.lastMarker);
  if (!found) return false;
  if (found->primary && state.lastMarker.x < windowWidth / 3) state.anchorInLeftThird = true;
  anchor_ = found->anchor;
  return true;
}

}  // namespace zephyrin
