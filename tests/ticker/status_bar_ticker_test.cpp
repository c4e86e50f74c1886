/*
 * Runs StatusBarTicker's background thread from start to end against fakes and compares what they
 * recorded. FakeShell answers the download, FakeDisplay takes the parsed items in place of a
 * window, and CtrlInput scripts the key reads of the start-up check. The fakes are called on the
 * ticker's thread, so their records sit behind mutexes. The tests first wait for the run to end,
 * or for the thread to let go of the shell, and only then check the results.
 */
#include "ticker/status_bar_ticker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "ticker/ticker_errors.h"
#include "ticker/ticker_startup.h"

namespace zephyrin {
namespace {

// One complete feed record: start, end, seconds to show, tag and text. The tests expect it as one
// item whatever today's date is, so choosing items by date plays no part here.
const std::string kOneRecord = "6/1/2019 9:00 AM\n6/30/2019 11:59 PM\n120\nZOVE\nnews\n";

// Answers every download with `body`; with a gate, waits for it to open first.
class FakeShell : public Shell {
 public:
  // The default gate is a shared_future without state; valid() is false for it, so downloads
  // answer at once.
  explicit FakeShell(std::optional<std::string> body, std::shared_future<void> gate = {})
      : bodies_{std::move(body)}, gate_(std::move(gate)) {}
  // One answer a download, in order; the last one again after that.
  explicit FakeShell(std::vector<std::optional<std::string>> bodies) : bodies_(std::move(bodies)) {}

  void OpenUrl(const std::string&) override {}
  void PlaySoundAsync(const std::string&) override {}
  std::optional<std::string> Download(const std::string& url, uint32_t timeoutMilliseconds) override {
    {
      const std::lock_guard lock(lock_);
      urls_.push_back(url);
      timeout_ = timeoutMilliseconds;
    }
    // Waits after the first lock is released. The URL is already recorded, so a test can see
    // through Urls() that the download has begun; with the lock held here, Urls() would block and
    // the gate would never be opened.
    if (gate_.valid()) gate_.wait();
    const std::lock_guard lock(lock_);
    // This call's URL is already counted, so the size is at least 1. With two bodies, calls 1, 2
    // and 3 take indexes 0, 1 and 1. An empty list of bodies would make the index wrap.
    return bodies_[std::min(urls_.size(), bodies_.size()) - 1];
  }

  std::vector<std::string> Urls() const {
    const std::lock_guard lock(lock_);
    return urls_;
  }
  uint32_t Timeout() const {
    const std::lock_guard lock(lock_);
    return timeout_;
  }

 private:
  const std::vector<std::optional<std::string>> bodies_;
  const std::shared_future<void> gate_;
  mutable std::mutex lock_;
  std::vector<std::string> urls_;
  uint32_t timeout_ = 0;
};

// Stands in for the ticker window: records what it was given and ends with `failure`.
struct FakeDisplay {
  explicit FakeDisplay(std::string_view endsWith = {}) : failure(endsWith) {}

  // A view, not a copy: the text behind it must outlive the display.
  const std::string_view failure;
  std::mutex lock;
  std::vector<TickerConfig> configs;
  std::vector<std::vector<TickerItem>> items;

  TickerDisplay Function() {
    // The function captures this object by plain pointer, so the display must live until the
    // ticker's thread has made its last call.
    return [this](const TickerConfig& config, std::vector<TickerItem> shown) {
      const std::lock_guard guard(lock);
      configs.push_back(config);
      items.push_back(std::move(shown));
      return failure;
    };
  }
};

// The thread is detached: wait for it through what it shares with us. The bound only keeps a broken
// build from hanging.
template <typename Done>
bool WaitFor(Done done) {
  // The steady clock is not moved by changes to the system time, so the bound stays thirty
  // seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// Relies on Running() being true by the time Start() returns; otherwise the wait could end before
// the run has begun.
bool RunToEnd(StatusBarTicker& ticker) {
  ticker.Start();
  return WaitFor([&] { return !ticker.Running(); });
}

TEST(StatusBarTicker, EndsWithTheTextOfWhatFailed) {
  struct Case {
    const char* name;
    std::vector<std::optional<std::string>> bodies;  // one run of the same ticker each
    std::string_view displayFailure;
    std::string_view error;
    bool displayed;
  };
  const Case cases[] = {
      {"download failed", {std::nullopt}, {}, kTickerDownloadFailed, false},
      {"nothing complete in the feed", {std::string("6/1/2019 9:00 AM\n")}, {}, kTickerFileEmpty, false},
      {"shown until the end", {kOneRecord}, {}, {}, true},
      {"host control missing", {kOneRecord}, kTickerHostMissing, kTickerHostMissing, true},
      {"shown after a failed run", {std::nullopt, kOneRecord}, {}, {}, true},
  };
  for (const Case& c : cases) {
    auto shell = std::make_shared<FakeShell>(c.bodies);
    FakeDisplay display(c.displayFailure);
    StatusBarTicker ticker(shell, display.Function());
    // One ticker does all the runs of a case, each after its own Init, so the last case also shows
    // that a failed run does not spoil the next.
    for (size_t run = 0; run < c.bodies.size(); ++run) {
      ticker.Init(42, 1010, "https://news.test/feed", {"ZOVE"}, 0xFFFFFF, 0x0000FF);
      ASSERT_TRUE(RunToEnd(ticker)) << c.name;
    }
    EXPECT_EQ(ticker.ErrorText(), c.error) << c.name;
    EXPECT_EQ(shell->Urls(), std::vector<std::string>(c.bodies.size(), "https://news.test/feed")) << c.name;
    EXPECT_GT(shell->Timeout(), 0u) << c.name;
    EXPECT_LE(shell->Timeout(), 10000u) << c.name;
    // Counts display calls over all runs of the case. In "shown after a failed run" the first run
    // ends at the download and the second adds the only entry.
    ASSERT_EQ(display.items.size(), c.displayed ? 1u : 0u) << c.name;
    if (c.displayed) {
      EXPECT_EQ(display.items[0].size(), 1u) << c.name;
      EXPECT_EQ(display.items[0][0].Text, "news") << c.name;
    }
  }
}

TEST(StatusBarTicker, InitClearsTheErrorOfTheLastRun) {
  // The display may be null because the failed download ends the run before anything is shown.
  StatusBarTicker ticker(std::make_shared<FakeShell>(std::nullopt), nullptr);
  ASSERT_TRUE(RunToEnd(ticker));
  ASSERT_EQ(ticker.ErrorText(), kTickerDownloadFailed);
  ticker.Init(1, 1010, "https://news.test/feed", {}, 0, 0);
  EXPECT_EQ(ticker.ErrorText(), "");
}

TEST(StatusBarTicker, ThreadOutlivesTheTicker) {
  std::promise<void> gate;
  auto shell = std::make_shared<FakeShell>(kOneRecord, gate.get_future().share());
  // The shell is moved into the ticker below, so this weak pointer expires exactly when the ticker
  // and its thread have both dropped it.
  const std::weak_ptr<FakeShell> watch = shell;
  auto display = std::make_shared<FakeDisplay>();
  {
    StatusBarTicker ticker(std::move(shell), display->Function());
    ticker.Init(7, 1010, "https://news.test/feed", {"ZOVE"}, 0xFFFFFF, 0x0000FF);
    ticker.Start();
    ASSERT_TRUE(WaitFor([&] { return !watch.lock()->Urls().empty(); }));
  }  // the program exits while the download is under way
  gate.set_value();
  ASSERT_TRUE(WaitFor([&] { return watch.expired(); }));  // the thread let go of all it held
  // The ticker is gone and Running() can't be asked, so the records are read under the display's
  // own lock.
  const std::lock_guard guard(display->lock);
  ASSERT_EQ(display->configs.size(), 1u);
  EXPECT_EQ(display->configs[0].parent, 7u);
  EXPECT_EQ(display->items[0].size(), 1u);
}

// Ctrl reads as held for the listed calls, in order; released afterwards.
class CtrlInput : public Input {
 public:
  explicit CtrlInput(std::deque<bool> held) : held_(std::move(held)) {}
  bool SendMouse(const MouseEvent&) override { return true; }
  bool SendKey(const KeyEvent&) override { return true; }
  Point CursorPos() const override { return {}; }
  void SetCursorPos(Point) override {}
  bool IsKeyDown(int virtualKey) const override {
    // Other keys read as up without using up an answer; each question about Ctrl takes one from
    // the front.
    if (virtualKey != keys::kControl || held_.empty()) return false;
    const bool down = held_.front();
    held_.pop_front();
    return down;
  }
  bool ButtonsSwapped() const override { return false; }
  ScreenMetrics Metrics() const override { return {}; }

 private:
  mutable std::deque<bool> held_;
};

TEST(StartTickerUnlessCtrlHeld, CtrlAtStartUpKeepsTheTickerOff) {
  struct Case {
    const char* name;
    std::deque<bool> ctrl;
    bool starts;
  };
  // Two answers a case, because the key has to be read twice: {false, true} keeps the ticker off
  // only if a second read follows the first.
  const Case cases[] = {
      {"Ctrl up", {false, false}, true},
      {"Ctrl held", {true, true}, false},
      {"Ctrl pressed before the start", {false, true}, false},
  };
  for (const Case& c : cases) {
    auto shell = std::make_shared<FakeShell>(kOneRecord);
    FakeDisplay display;
    StatusBarTicker ticker(shell, display.Function());
    const CtrlInput input(c.ctrl);
    EXPECT_EQ(StartTickerUnlessCtrlHeld(ticker, input, 99, "https://news.test/feed"), c.starts) << c.name;
    ASSERT_TRUE(WaitFor([&] { return !ticker.Running(); })) << c.name;
    EXPECT_EQ(shell->Urls().size(), c.starts ? 1u : 0u) << c.name;
    ASSERT_EQ(display.configs.size(), c.starts ? 1u : 0u) << c.name;
    if (!c.starts) continue;
    // The call above passes just the parent and the URL; the control ID, tags and colours expected
    // here are the start-up code's own.
    const TickerConfig& config = display.configs[0];
    EXPECT_EQ(config.parent, 99u);
    EXPECT_EQ(config.hostControlId, 1010);
    EXPECT_EQ(config.url, "https://news.test/feed");
    EXPECT_EQ(config.tags, (std::vector<std::string>{"ALL", "BALLOONBOUNCE", "PUZZLE", "ZOVE"}));
    EXPECT_EQ(config.textColour, 0xFFFFFFu);
    EXPECT_EQ(config.backColour, 255u);
  }
}

}  // namespace
}  // namespace zephyrin
