/*
 * Lets the controller read the screen, plan and play through three interfaces while GameScreen,
 * Engine and TargetPlayer do the work. A look from TakeLook goes through the controller to
 * Interpret and then, with the resulting targets, to PlayTargets. Each adapter holds only a
 * reference, so the wrapped object must outlive it.
 */
#pragma once
// The controller's seams bound to the recognition classes. Pure forwarding.
#include "app/game_reader.h"
#include "app/move_planner.h"
#include "app/move_player.h"
#include "recognition/engine.h"
#include "recognition/game_screen.h"
#include "recognition/target_player.h"

namespace zephyrin {

class GameScreenReader final : public GameReader {
 public:
  explicit GameScreenReader(GameScreen& screen) : screen_(screen) {}
  bool IsGameWindowFound() const override { return screen_.IsGameWindowFound(); }
  WindowHandle GameWindow() const override { return screen_.GameWindow(); }
  bool IsGameAreaLocated() const override { return screen_.IsGameAreaLocated(); }
  bool LocateGameArea() override { return screen_.LocateGameArea(); }
  bool NewWindowPending() const override { return screen_.NewWindowPending(); }
  bool IsGameForeground() const override { return screen_.IsGameForeground(); }
  void BringGameToFront() override { screen_.BringGameToFront(); }
  GameLook TakeLook() override { return screen_.TakeLook(); }
  int32_t ReadFinalScore() override { return screen_.ReadFinalScore(); }
  int32_t ReadRoundScore() override { return screen_.ReadRoundScore(); }
  bool AnchorInLeftThird() const override { return screen_.AnchorInLeftThird(); }
  bool Learning() const override { return screen_.Learning(); }

 private:
  GameScreen& screen_;
};

class EnginePlanner final : public MovePlanner {
 public:
  explicit EnginePlanner(Engine& engine) : engine_(engine) {}
  // The engine plans from the signature and the aim alone; no other part of the look reaches it.
  TargetList Interpret(const GameLook& look) override { return engine_.Interpret(look.signature, look.aim); }
  bool IsThinking() const override { return engine_.IsThinking(); }
  // Read this only once IsThinking is false. The controller plays or shows the pair only when both
  // members are above -1.
  SearchPair SearchResult() const override { return engine_.GetSearchResult(); }

 private:
  Engine& engine_;
};

class TargetPlayerMoves final : public MovePlayer {
 public:
  explicit TargetPlayerMoves(TargetPlayer& player) : player_(player) {}
  // The whole look is passed on, since playing also needs its regions.
  PlayReport PlayTargets(const TargetList& targets, const GameLook& look) override {
    return player_.PlayTargets(targets, look);
  }

 private:
  TargetPlayer& player_;
};

}  // namespace zephyrin
