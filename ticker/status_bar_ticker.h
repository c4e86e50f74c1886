#pragma once
// The news ticker: fetches the feed on a detached thread of its own, then hands the items to the
// window that shows them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/shell.h"
#include "ticker/ticker_config.h"
#include "ticker/ticker_item.h"

namespace zephyrin {

// The thread's second half: creates the ticker window for `config`, runs it until nothing is left to
// show or the parent goes, and returns the text of a failure that ended it early (empty otherwise).
using TickerDisplay = std::function<std::string_view(const TickerConfig& config, std::vector<TickerItem> items)>;

class StatusBarTicker {
 public:
  // The thread downloads through `shell` and shows through `display`; it shares ownership of both and
  // of the ticker's state, so it may outlive this object (the program does not wait for it at exit).
  StatusBarTicker(std::shared_ptr<Shell> shell, TickerDisplay display);
  virtual ~StatusBarTicker();
  StatusBarTicker(const StatusBarTicker&) = delete;
  StatusBarTicker& operator=(const StatusBarTicker&) = delete;

  // Stores the set-up for the next Start and clears ErrorText.
  void Init(WindowHandle parent, int32_t hostControlId, std::string url, std::vector<std::string> tags,
            Colour textColour, Colour backColour);

  // Starts the thread with a copy of the set-up and lets go of it: download into memory, parse,
  // then the window. Any failure ends the thread and leaves its text in ErrorText.
  void Start();

  // Empty, or why the thread ended early ("Failed to download ticker file", ...).
  std::string ErrorText() const;

  // Whether a thread started here has not ended yet.
  bool Running() const;

 private:
  struct State;
  static void TickerThread(const std::shared_ptr<State>& state, const TickerConfig& config);

  std::shared_ptr<State> state_;
};

}  // namespace zephyrin
