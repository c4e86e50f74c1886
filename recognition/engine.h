#pragma once
// The move planner: turns a screen signature into the targets to play next. Fixed rules answer
// most screens at once; a ready board with no shot due goes to a search on a detached worker
// thread, and the controller polls IsThinking until the worker has published its result.
#include <functional>
#include <memory>

#include "recognition/engine_state.h"
#include "recognition/game_look.h"
#include "recognition/screen_signature.h"

namespace zephyrin {

// Runs a job on a new detached thread; false when no thread could be created.
using ThreadStarter = std::function<bool(std::function<void()> job)>;
bool StartDetachedThread(std::function<void()> job);

class Engine {
 public:
  // The state is shared with the controller and with running workers.
  explicit Engine(std::shared_ptr<EngineState> state, ThreadStarter startThread = StartDetachedThread);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine() = default;

  // Main thread. The first rule that applies decides: a button on screen (in a fixed order of
  // preference), the board not ready, a shot due (the look's aim), else a search (at most one per
  // board) and whatever result the last search left.
  TargetList Interpret(const ScreenSignature& signature, const AimShot& aim);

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
  ThreadStarter startThread_;
};

}  // namespace zephyrin
