#pragma once
// The move planner: turns a screen signature into the targets to play next. Fixed rules answer
// most screens at once; a ready board with no shot due goes to a search on a detached worker
// thread, and the controller polls IsThinking until the worker has published its result.
#include <functional>
#include <memory>

#include "platform/geometry.h"
#include "recognition/engine_state.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// Runs a job on a new detached thread; false when no thread could be created.
using ThreadStarter = std::function<bool(std::function<void()> job)>;
bool StartDetachedThread(std::function<void()> job);

class Engine {
 public:
  // aimPoint and aimHoldTime are the aim computation's results (game-window point, (-1, -1) for
  // none; milliseconds, 0 when no shot is due), read on every Interpret. They, and the state,
  // must outlive the engine; the state is shared with the controller and with running workers.
  Engine(std::shared_ptr<EngineState> state, const Point& aimPoint, const int32_t& aimHoldTime,
         ThreadStarter startThread = StartDetachedThread);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine() = default;

  // Main thread. The first rule that applies decides: a button on screen (in a fixed order of
  // preference), the board not ready, a shot due, else a search (at most one per board) and
  // whatever result the last search left.
  TargetList Interpret(ScreenSignature signature);

  bool IsThinking() const { return state_->IsThinking(); }
  SearchPair GetSearchResult() const { return state_->SearchResult(); }

  // The search proper: this game has nothing to search for, so there is never a move.
  static SearchPair Search() { return kNoSearchResult; }
  // The worker's body: search, publish the result, clear the flag.
  static void SearchThread(const std::shared_ptr<EngineState>& state);

 private:
  // A fixed rule answered: the same board is searched again after this screen.
  TargetList Answer(TargetList targets);

  std::shared_ptr<EngineState> state_;
  const Point& aimPoint_;
  const int32_t& aimHoldTime_;
  ThreadStarter startThread_;
};

}  // namespace zephyrin
