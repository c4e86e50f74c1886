#include "ticker/status_bar_ticker.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "ticker/ticker_defaults.h"
#include "ticker/ticker_feed.h"

namespace zephyrin {

// Everything the thread touches. The thread holds its own reference, so nothing here is freed under it
// when the ticker object goes first.
struct StatusBarTicker::State {
  State(std::shared_ptr<Shell> s, TickerDisplay d) : shell(std::move(s)), display(std::move(d)) {}

  const std::shared_ptr<Shell> shell;
  const TickerDisplay display;
  TickerConfig config;  // written by the owner's thread only; the thread works on a copy
  std::atomic<int32_t> running{0};

  mutable std::mutex errorLock;
  std::string errorText;

  void SetError(std::string_view text) {
    const std::lock_guard lock(errorLock);
    errorText = text;
  }
};

StatusBarTicker::StatusBarTicker(std::shared_ptr<Shell> shell, TickerDisplay display)
    : state_(std::make_shared<State>(std::move(shell), std::move(display))) {}

StatusBarTicker::~StatusBarTicker() = default;

void StatusBarTicker::Init(WindowHandle parent, int32_t hostControlId, std::string url,
                           std::vector<std::string> tags, Colour textColour, Colour backColour) {
  state_->config = TickerConfig{parent, hostControlId, std::move(url), std::move(tags), textColour, backColour};
  state_->SetError({});
}

void StatusBarTicker::Start() {
  state_->running.fetch_add(1, std::memory_order_acq_rel);
  try {
    std::thread(TickerThread, state_, state_->config).detach();
  } catch (const std::system_error&) {
    // No thread, no ticker: the program runs on without news.
    state_->running.fetch_sub(1, std::memory_order_acq_rel);
  }
}

std::string StatusBarTicker::ErrorText() const {
  const std::lock_guard lock(state_->errorLock);
  return state_->errorText;
}

bool StatusBarTicker::Running() const { return state_->running.load(std::memory_order_acquire) > 0; }

void StatusBarTicker::TickerThread(const std::shared_ptr<State>& state, const TickerConfig& config) {
  std::optional<std::string> body;
  if (state->shell) body = state->shell->Download(config.url, kTickerDownloadTimeoutMilliseconds);
  std::vector<TickerItem> items;
  std::string_view failure = ReadTickerFeed(body, items);
  body.reset();
  if (failure.empty() && state->display) failure = state->display(config, std::move(items));
  if (!failure.empty()) state->SetError(failure);
  state->running.fetch_sub(1, std::memory_order_acq_rel);
}

}  // namespace zephyrin
