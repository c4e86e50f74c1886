#pragma once
// Everything the game is at one moment; the picture is a pure function of it and the time.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace zephyrin {

enum class Screen { kStart, kRoundIntro, kBoard, kRoundEnd, kGameOver };
enum class BoardPhase { kReady, kInflating, kFlight, kPopped };
enum class Overlay { kNone, kPopup, kConfirm };
// How the bonus lamp (indicator 22) is lit: by its picture, or by a red or a black sign.
enum class LampLook { kPicture, kRed, kBlack };

// A point of the sky, board coordinates (0..559, 0..280) with sub-pixel precision.
struct BoardPoint {
  double x = 0;
  double y = 0;
};

// A thing in the sky. Thorn balls have spiky near-black outlines and burst balloons that touch
// them; the others (birds, kites, paper planes) hold no near-black pixel and do no harm.
enum class Thing { kThornBall, kBird, kKite, kPlane };
struct BoardObject {
  Thing thing = Thing::kThornBall;
  BoardPoint centre;  // board coordinates
  double radius = 0;  // what the picture covers (spike tips included)
  int variant = 0;    // colour or pose

  bool Dark() const { return thing == Thing::kThornBall; }
};

struct RoundSetup {
  int number = 1;
  std::vector<BoardObject> objects;
  int crowd = 0;  // the last objects: extra thorn balls of a crowded board, yet to fly off
  bool turbo = false;  // 16
  bool windy = false;  // 20
  bool lamp = false;   // 22
  LampLook lampLook = LampLook::kPicture;
  bool bag = false;   // corner 13
  bool bell = false;  // corner 14
  bool gift = false;  // corner 15
};

enum class ShotResult { kFloated, kPopped, kBlown, kBurst };

struct Balloon {
  BoardPoint at;  // board coordinates of the press
  uint64_t pressed = 0;
  uint64_t released = 0;  // flight start; or the moment it burst
  double radius = 0;      // at release or burst
  int colour = 0;
  ShotResult result = ShotResult::kFloated;
};

struct GameState {
  Screen screen = Screen::kStart;
  uint64_t screenSince = 0;
  int gameNumber = 0;  // games started
  RoundSetup round;
  BoardPhase phase = BoardPhase::kReady;
  uint64_t phaseSince = 0;
  uint64_t skySince = 0;  // the board's things last changed
  Balloon balloon;
  Overlay overlay = Overlay::kNone;
  int popupPosition = 0;
  int popupMessage = 0;
  int shotsLeft = 0;
  int64_t roundTokens = 0;
  int64_t gameTokens = 0;
  int64_t shownScore = 0;             // the number on the end screen
  bool displaced = false;             // "Play Again" drawn under the panel
  bool hover = false;                 // the cursor is on the anchor-look button
  std::array<bool, 4> decorations{};  // 17, 18, 19, 21

  // Counts since the game was made.
  int gamesCompleted = 0;
  int roundsCompleted = 0;
  int shotsTaken = 0;
};

}  // namespace zephyrin
