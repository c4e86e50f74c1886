#pragma once
// The controller's seams bound to the recognition classes. Pure forwarding.
#include "app/move_planner.h"
#include "app/move_player.h"
#include "recognition/engine.h"
#include "recognition/target_player.h"

namespace zephyrin {

class EnginePlanner final : public MovePlanner {
 public:
  explicit EnginePlanner(Engine& engine) : engine_(engine) {}
  TargetList Interpret(const ScreenSignature& signature) override { return engine_.Interpret(signature); }
  bool IsThinking() const override { return engine_.IsThinking(); }
  SearchPair SearchResult() const override { return engine_.GetSearchResult(); }

 private:
  Engine& engine_;
};

class TargetPlayerMoves final : public MovePlayer {
 public:
  explicit TargetPlayerMoves(TargetPlayer& player) : player_(player) {}
  bool PlayTargets(const TargetList& targets) override { return player_.PlayTargets(targets); }

 private:
  TargetPlayer& player_;
};

}  // namespace zephyrin
