#pragma once
// The game reader run on a window that shows a picture, as the program runs it while no game is
// known: location attempts at the search timer's pace, one reader with the program's own
// pictures and one that learns, from an empty shelf. Each cycle of search phases shows the next
// frame, so that every piece and the whole window change between the learner's whole-window looks.
#include <functional>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/resources.h"

namespace zephyrin {

struct DecoyReading {
  std::optional<Point> builtinAnchor;   // where the reader with the program's own pictures locked
  std::optional<Point> learningAnchor;  // where the learning reader locked
  bool fingerprintAnchor = false;       // the learner found an anchor by the probes' hash values
  std::vector<int> learned;             // the pictures it learned, in order
  int wholeWindowLooks = 0;             // cycles after which the learner looked at the whole window
  bool stillFrames = false;             // some frame was the same as the one before (a flat colour)
};

// Runs `cycles` whole cycles of search phases; frame(c) is the window's picture during cycle c,
// all frames of one size. The readers stop at their first lock (after one look at the game, as
// the program would take). `art` serves the program's own pictures.
DecoyReading ReadAsTheProgram(const std::function<Bitmap(int cycle)>& frame, int cycles, Resources& art);

}  // namespace zephyrin
