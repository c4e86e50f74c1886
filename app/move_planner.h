#pragma once
// The move planner as the controller sees it. A plan that needs a search answers at once and
// keeps thinking on a worker; the late result is read once IsThinking is false.
#include "recognition/engine_state.h"
#include "recognition/game_look.h"

namespace zephyrin {

class MovePlanner {
 public:
  virtual ~MovePlanner() = default;
  // The targets for what the look shows.
  virtual TargetList Interpret(const GameLook& look) = 0;
  virtual bool IsThinking() const = 0;
  virtual SearchPair SearchResult() const = 0;
};

}  // namespace zephyrin
