#include "recognition/engine.h"

#include <system_error>
#include <thread>
#include <utility>

namespace zephyrin {
namespace {

// Signature positions the fixed rules read.
constexpr int32_t kLastPlainButton = 11;     // 0..11: screen buttons, pressed in this order of preference
constexpr int32_t kBoardReady = 12;
constexpr int32_t kGatedCornerButton = 13;   // pressed only while one of the two indicators below shows
constexpr int32_t kCornerButton = 14;
constexpr int32_t kSequenceCornerButton = 15;
constexpr int32_t kGateIndicatorA = 16;
constexpr int32_t kGateIndicatorB = 22;

}  // namespace

bool StartDetachedThread(std::function<void()> job) {
  try {
    std::thread(std::move(job)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

Engine::Engine(std::shared_ptr<EngineState> state, const Point& aimPoint, const int32_t& aimHoldTime,
               ThreadStarter startThread)
    : state_(std::move(state)), aimPoint_(aimPoint), aimHoldTime_(aimHoldTime), startThread_(std::move(startThread)) {}

void Engine::SearchThread(const std::shared_ptr<EngineState>& state) { state->FinishSearch(Search()); }

TargetList Engine::Answer(TargetList targets) {
  state_->lastThoughtSignature.clear();
  return targets;
}

TargetList Engine::Interpret(ScreenSignature signature) {
  EngineState& state = *state_;
  // Read once: a worker that ends during this call must not let a stale pending signature be
  // searched; the next call starts the search instead.
  const bool thinking = state.IsThinking();
  if (!thinking) state.pendingSignature = signature;
  const bool changed = state.lastThoughtSignature != state.pendingSignature;

  for (int32_t position = 0; position <= kLastPlainButton; ++position) {
    if (IsSeen(signature, position)) return Answer({position});
  }
  if (IsSeen(signature, kSequenceCornerButton)) return Answer({kSequenceCornerButton});
  if (IsSeen(signature, kGatedCornerButton) &&
      (IsSeen(signature, kGateIndicatorA) || IsSeen(signature, kGateIndicatorB))) {
    return Answer({kGatedCornerButton});
  }
  if (IsSeen(signature, kCornerButton)) return Answer({kCornerButton});
  if (!IsSeen(signature, kBoardReady)) return Answer({});

  if (aimPoint_.x != -1 && aimPoint_.y != -1 && aimHoldTime_ > 0) return {kAimShot};

  if (!thinking && changed) {
    state.lastThoughtSignature = state.pendingSignature;
    state.BeginSearch();
    const bool started = startThread_ && startThread_([worker = state_] { SearchThread(worker); });
    if (!started) state.AbandonSearch();
  }
  const SearchPair result = state.SearchResult();
  if (result.first >= 0 && result.second >= 0) return {result.first, result.second};
  return {};
}

}  // namespace zephyrin
