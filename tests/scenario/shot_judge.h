#pragma once
// The program's shots judged by the game's own log: on a board the game calls safe every shot
// must float away, and on a board without a safe spot there must be none. A shot is judged only
// when nothing disturbed the scene from `settle` ms before its press to its end (the user's hand,
// the game's window moved, covered, minimised or opened), so that the looks it was aimed by saw
// the board it hit.
#include <string>
#include <vector>

#include "platform/sim/sim_clock.h"

namespace zephyrin::testing {

class ShotJudge {
 public:
  explicit ShotJudge(SimTime settle) : settle_(settle) {}

  void Disturbed(SimTime at) { disturbed_ = at; }
  // A press of the primary button on the game, by the program or by the user.
  void Pressed(SimTime at, bool byProgram);
  // Every line of the game's log, in order; a new game window starts with its first board unknown.
  void Logged(const std::string& line);
  void NewGame();

  struct Counts {
    int boards = 0;             // boards shown, each change of their things counted
    int boardsWithoutSafeSpot = 0;
    int judged = 0;             // program shots judged
    int leftOut = 0;            // program shots made while the scene was disturbed
  };
  const Counts& Tally() const { return counts_; }
  // The judged shots that popped or were blown where a safe spot existed, or were made where none did.
  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  const SimTime settle_;
  SimTime disturbed_ = 0;
  SimTime pressedAt_ = 0;
  bool pressedByProgram_ = false;
  enum class Board { kUnknown, kSafe, kWithoutSafeSpot } board_ = Board::kUnknown;
  Counts counts_;
  std::vector<std::string> faults_;
};

}  // namespace zephyrin::testing
