/*
 * Answers each look by running down a fixed ladder: plain buttons, corner buttons, board not
 * ready, shot due, search. The earlier rungs return at once, so a search starts only on a ready
 * board with no shot due. Interpret never waits for the worker; it hands over a shared state and
 * reads whatever result is there, which a later call may find filled in.
 */
#include "recognition/engine.h"

#include <system_error>
#include <thread>
#include <utility>

namespace zephyrin {
namespace {

// A fixed rule's answer: click the element at that position.
TargetList Click(size_t position) { return {static_cast<int32_t>(position)}; }

}  // namespace

// The thread constructor throws system_error when no thread can be created; an exception from the
// job itself would arise on the other thread and not be caught here.
bool StartDetachedThread(std::function<void()> job) {
  try {
    std::thread(std::move(job)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

Engine::Engine(std::shared_ptr<EngineState> state, ThreadStarter startThread)
    : state_(std::move(state)), startThread_(std::move(startThread)) {}

void Engine::SearchThread(const std::shared_ptr<EngineState>& state) { state->FinishSearch(Search()); }

TargetList Engine::Answer(TargetList targets) {
  state_->lastThoughtSignature.clear();
  return targets;
}

TargetList Engine::Interpret(const ScreenSignature& signature, const AimShot& aim) {
  EngineState& state = *state_;
  // Read once: a worker that ends during this call must not let a stale pending signature be
  // searched; the next call starts the search instead.
  const bool thinking = state.IsThinking();
  if (!thinking) state.pendingSignature = signature;
  const bool changed = state.lastThoughtSignature != state.pendingSignature;

  for (size_t button = 0; button <= position::kLastPlainButton; ++button) {
    if (IsSeen(signature, button)) return Answer(Click(button));
  }
  if (IsSeen(signature, position::kCornerSequence)) return Answer(Click(position::kCornerSequence));
  if (IsSeen(signature, position::kGatedCornerButton) &&
      (IsSeen(signature, position::kHoldFactorIndicator) || IsSeen(signature, position::kColourIndicator))) {
    return Answer(Click(position::kGatedCornerButton));
  }
  if (IsSeen(signature, position::kCornerButton)) return Answer(Click(position::kCornerButton));
  if (!IsSeen(signature, position::kBoardReady)) return Answer({});

  // Returns without going through Answer, so lastThoughtSignature survives a shot and an unchanged
  // board is not searched again.
  if (aim.HasPoint() && aim.holdTime > 0) return {kAimShot};

  if (!thinking && changed) {
    state.lastThoughtSignature = state.pendingSignature;
    state.BeginSearch();
    const bool started = startThread_ && startThread_([worker = state_] { SearchThread(worker); });
    // Without this the flag raised by BeginSearch would stay up, and no later call could start a
    // search.
    if (!started) state.AbandonSearch();
  }
  // BeginSearch has already reset the result, so a move found for the previous board cannot be
  // returned for this one.
  const SearchPair result = state.SearchResult();
  if (result.first >= 0 && result.second >= 0) return {result.first, result.second};
  return {};
}

}  // namespace zephyrin
