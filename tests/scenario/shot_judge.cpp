/*
 * Follows the game's log: a sky line tells whether the present board has a safe spot, and a shot
 * line is judged by that board and the latest press, so Pressed must be called before the shot is
 * logged.
 */
#include "tests/scenario/shot_judge.h"

#include "tests/scenario/log_fields.h"

namespace zephyrin::testing {

void ShotJudge::Pressed(SimTime at, bool byProgram) {
  pressedAt_ = at;
  pressedByProgram_ = byProgram;
}

void ShotJudge::NewGame() { board_ = Board::kUnknown; }

void ShotJudge::Logged(const std::string& line) {
  const std::string event = TextField(line, "event");
  if (event == "sky") {
    ++counts_.boards;
    board_ = FlagField(line, "safe") ? Board::kSafe : Board::kWithoutSafeSpot;
    if (board_ == Board::kWithoutSafeSpot) ++counts_.boardsWithoutSafeSpot;
    return;
  }
  if (event != "shot" || !pressedByProgram_) return;
  // The last disturbance: one during the hold lies after the press as well.
  if (board_ == Board::kUnknown || disturbed_ + settle_ >= pressedAt_) {
    // With a settle time of 2204 and a disturbance at 10000, a press at 12204 is left out and one
    // at 12205 is judged.
    ++counts_.leftOut;
    return;
  }
  ++counts_.judged;
  if (board_ == Board::kWithoutSafeSpot) {
    faults_.push_back("shot on a board without a safe spot: " + line);
  } else if (TextField(line, "result") != "floated") {
    faults_.push_back("shot did not float where a safe spot was: " + line);
  }
}

}  // namespace zephyrin::testing
