/*
 * Feeds the engine made-up screen signatures and checks which targets a look answers and whether
 * it starts a search. Most of the tests go through EngineRig, whose thread starter keeps the job,
 * so a search stays under way until the test runs the jobs or publishes a result through the
 * shared state. The last two tests let the engine start real threads and wait for them by watching
 * that state.
 */
#include "recognition/engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace zephyrin {
namespace {

// Positions index straight into the signature without a check, so they must be below its length.
// Seen({12}) is the blank signature with kSeen at index 12.
ScreenSignature Seen(const std::vector<int>& positions) {
  ScreenSignature signature = BlankSignature();
  for (const int position : positions) signature[static_cast<size_t>(position)] = kSeen;
  return signature;
}

// Keeps the jobs the engine starts instead of running them, so a test decides when a worker
// ends; or refuses them, as when no thread can be created.
struct HeldThreads {
  // The returned starter points back at this object, which must therefore stay in place while an
  // engine can still call it. A refused start counts as an attempt too.
  ThreadStarter Starter() {
    return [this](std::function<void()> job) {
      ++attempts;
      if (refuse) return false;
      jobs.push_back(std::move(job));
      return true;
    };
  }
  void FinishAll() {
    // The list is emptied before the jobs run, so a job that started another would append to a
    // fresh list and not to the one being walked.
    auto running = std::move(jobs);
    jobs.clear();
    for (auto& job : running) job();
  }
  std::vector<std::function<void()>> jobs;
  int attempts = 0;
  bool refuse = false;
};

// Members are initialised in this order, and engine needs state and threads ready; on destruction
// engine goes first.
struct EngineRig {
  std::shared_ptr<EngineState> state = std::make_shared<EngineState>();
  Point aimPoint{-1, -1};
  int32_t aimHoldTime = 0;
  HeldThreads threads;
  Engine engine{state, threads.Starter()};

  // A look with the rig's aim.
  TargetList Interpret(const ScreenSignature& signature) { return engine.Interpret(signature, {aimPoint, aimHoldTime}); }
};

const ScreenSignature kReadyBoard = Seen({12});

TEST(Engine, FirstApplicableRuleDecides) {
  constexpr Point kNoAim{-1, -1};
  constexpr Point kAim{700, 300};
  struct Case {
    std::vector<int> seen;
    Point aim;
    int32_t holdTime;
    TargetList expected;
    bool searches;
  };
  for (const Case& c : {
           Case{{3, 7}, kNoAim, 0, {3}, false},
           Case{{11, 15}, kNoAim, 0, {11}, false},
           Case{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, kAim, 400, {0}, false},
           Case{{12, 13, 14, 15, 16}, kNoAim, 0, {15}, false},
           Case{{12, 13, 14, 16}, kNoAim, 0, {13}, false},
           Case{{13, 22}, kNoAim, 0, {13}, false},
           Case{{13}, kNoAim, 0, {}, false},  // 13 alone is no button, and the board is not ready
           Case{{12, 13}, kNoAim, 0, {}, true},
           Case{{12, 13, 14}, kNoAim, 0, {14}, false},
           Case{{16, 20, 22}, kAim, 400, {}, false},
           Case{{}, kNoAim, 0, {}, false},
           Case{{12}, kAim, 0, {}, true},
           Case{{12}, kAim, 400, {kAimShot}, false},
           Case{{12, 16, 20, 22}, kAim, 400, {kAimShot}, false},
           Case{{12}, {-1, 500}, 400, {}, true},
           Case{{12}, {500, -1}, 400, {}, true},
       }) {
    // A fresh rig for each case, because an engine remembers the board it thought on: with a
    // shared one, the later {12} cases would start no search.
    EngineRig rig;
    rig.aimPoint = c.aim;
    rig.aimHoldTime = c.holdTime;
    const ScreenSignature signature = Seen(c.seen);
    EXPECT_EQ(rig.Interpret(signature), c.expected) << signature;
    EXPECT_EQ(rig.engine.IsThinking(), c.searches) << signature;
    EXPECT_EQ(rig.threads.attempts, c.searches ? 1 : 0) << signature;
  }
}

TEST(Engine, ShortSignaturesReadMissingPositionsAsNotSeen) {
  EngineRig rig;
  EXPECT_EQ(rig.Interpret(""), TargetList{});
  EXPECT_EQ(rig.Interpret("X"), TargetList{0});
  // Twelve dots put the X at index 12, so this short signature is the ready board and starts a
  // search.
  EXPECT_EQ(rig.Interpret("............X"), TargetList{});
  EXPECT_TRUE(rig.engine.IsThinking());
}

TEST(Engine, ABoardIsSearchedOnceUntilAFixedRuleOrAChangeIntervenes) {
  EngineRig rig;
  EXPECT_EQ(rig.Interpret(kReadyBoard), TargetList{});
  EXPECT_EQ(rig.Interpret(kReadyBoard), TargetList{});
  rig.threads.FinishAll();
  EXPECT_FALSE(rig.engine.IsThinking());
  EXPECT_EQ(rig.engine.GetSearchResult(), kNoSearchResult);
  rig.Interpret(kReadyBoard);
  EXPECT_EQ(rig.threads.attempts, 1);

  rig.Interpret(Seen({12, 20}));  // any changed character searches again
  EXPECT_EQ(rig.threads.attempts, 2);
  rig.threads.FinishAll();

  EXPECT_EQ(rig.Interpret(Seen({0})), TargetList{0});
  rig.Interpret(Seen({12, 20}));  // the same board after a button screen
  EXPECT_EQ(rig.threads.attempts, 3);
  rig.threads.FinishAll();

  // An aim shot is no fixed rule: the board stays thought on.
  rig.aimPoint = {100, 100};
  rig.aimHoldTime = 400;
  EXPECT_EQ(rig.Interpret(Seen({12, 20})), TargetList{kAimShot});
  // Without a hold time the aim no longer answers, so the look falls through to the search rule,
  // which still remembers this board.
  rig.aimHoldTime = 0;
  rig.Interpret(Seen({12, 20}));
  EXPECT_EQ(rig.threads.attempts, 3);
}

TEST(Engine, WhileThinkingNothingStartsAndThePendingSignatureStays) {
  EngineRig rig;
  rig.Interpret(kReadyBoard);
  // The worker is still held, so the changed board is neither searched nor noted as pending; the
  // look after FinishAll picks it up.
  EXPECT_EQ(rig.Interpret(Seen({12, 20})), TargetList{});
  EXPECT_EQ(rig.Interpret(Seen({3})), TargetList{3});  // fixed rules still answer
  EXPECT_EQ(rig.threads.attempts, 1);
  EXPECT_EQ(rig.state->pendingSignature, kReadyBoard);

  rig.threads.FinishAll();
  rig.Interpret(Seen({12, 20}));
  EXPECT_EQ(rig.threads.attempts, 2);
  EXPECT_EQ(rig.state->pendingSignature, Seen({12, 20}));
}

TEST(Engine, AThreadThatCannotStartEndsThinkingAndIsNotRetriedForTheSameBoard) {
  EngineRig rig;
  rig.threads.refuse = true;
  EXPECT_EQ(rig.Interpret(kReadyBoard), TargetList{});
  EXPECT_FALSE(rig.engine.IsThinking());
  rig.Interpret(kReadyBoard);
  EXPECT_EQ(rig.threads.attempts, 1);
  rig.Interpret(Seen({12, 21}));
  EXPECT_EQ(rig.threads.attempts, 2);
}

TEST(Engine, AValidSearchResultIsAnsweredUntilTheNextSearchClearsIt) {
  EngineRig rig;
  rig.Interpret(kReadyBoard);
  // Drops the held worker without running it, leaving the engine thinking until the test publishes
  // a result itself.
  rig.threads.jobs.clear();
  rig.state->FinishSearch({3, 7});  // as a search that found a move would
  EXPECT_EQ(rig.Interpret(kReadyBoard), (TargetList{3, 7}));
  EXPECT_EQ(rig.Interpret(Seen({12, 20})), TargetList{});
  EXPECT_EQ(rig.engine.GetSearchResult(), kNoSearchResult);
  rig.state->FinishSearch({3, -1});
  EXPECT_EQ(rig.Interpret(Seen({12, 20})), TargetList{});
}

// Waits for another thread without sleeping; the deadline only keeps a fault from hanging the run.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(EngineWorker, PublishesItsResultOnARealThread) {
  auto state = std::make_shared<EngineState>();
  // Without a starter the engine runs its worker on a real thread. The result can show before the
  // worker drops its share of the state, hence two separate waits.
  Engine engine(state);
  EXPECT_EQ(engine.Interpret(kReadyBoard, AimShot{}), TargetList{});
  ASSERT_TRUE(WaitUntil([&] { return !engine.IsThinking(); }));
  EXPECT_EQ(engine.GetSearchResult(), kNoSearchResult);
  ASSERT_TRUE(WaitUntil([&] { return state.use_count() == 2; }));  // the worker let go; the engine holds on
}

TEST(EngineWorker, WorkersOutlivingTheEngineAndTheApplicationsStateAreSafe) {
  std::vector<std::weak_ptr<EngineState>> states;
  for (int i = 0; i < 200; ++i) {
    auto state = std::make_shared<EngineState>();
    // The list holds weak references, so a state expires once engine and worker have both let go,
    // which the second loop waits for.
    states.push_back(state);
    Engine engine(std::move(state));
    engine.Interpret(kReadyBoard, AimShot{});
  }  // the engine and every other owner of the state are gone; workers may still run
  for (const auto& state : states) {
    ASSERT_TRUE(WaitUntil([&] { return state.expired(); }));
  }
}

}  // namespace
}  // namespace zephyrin
