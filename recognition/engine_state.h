#pragma once
// The planner's state, one copy for the program, shared by the engine, its worker thread and the
// controller. Only the thinking flag and the search result cross threads: the worker stores the
// result first and clears the flag last with release ordering, so whoever reads the flag false
// (acquire) then reads the worker's result. The application owns it through a shared pointer and
// every worker holds another, so a worker that outlives the engine touches nothing freed.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "recognition/screen_signature.h"

namespace zephyrin {

// A search's answer: two target codes, or (-1, -1) for none.
using SearchPair = std::pair<int32_t, int32_t>;
inline constexpr SearchPair kNoSearchResult{-1, -1};

class EngineState {
 public:
  EngineState() = default;
  EngineState(const EngineState&) = delete;
  EngineState& operator=(const EngineState&) = delete;

  bool IsThinking() const { return thinking_.load(std::memory_order_acquire); }
  SearchPair SearchResult() const { return Unpack(searchResult_.load(std::memory_order_acquire)); }

  // Main thread, while not thinking: forget the last result and raise the flag.
  void BeginSearch() {
    searchResult_.store(Pack(kNoSearchResult), std::memory_order_relaxed);
    thinking_.store(true, std::memory_order_release);
  }
  // Worker thread: the result, then the flag, in that order.
  void FinishSearch(SearchPair result) {
    searchResult_.store(Pack(result), std::memory_order_relaxed);
    thinking_.store(false, std::memory_order_release);
  }
  // Main thread: no worker could be started after BeginSearch.
  void AbandonSearch() { thinking_.store(false, std::memory_order_release); }

  // Main thread only. The signature the next search works on; left alone while thinking, so a
  // running search may read it.
  ScreenSignature pendingSignature;
  // Main thread only. The signature of the last search started; emptied by every fixed answer.
  ScreenSignature lastThoughtSignature;

 private:
  // Both halves in one word, so a reader never sees half of a new pair.
  static uint64_t Pack(SearchPair pair) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(pair.first)) << 32) | static_cast<uint32_t>(pair.second);
  }
  static SearchPair Unpack(uint64_t word) {
    return {static_cast<int32_t>(static_cast<uint32_t>(word >> 32)), static_cast<int32_t>(static_cast<uint32_t>(word))};
  }

  std::atomic<bool> thinking_{false};
  std::atomic<uint64_t> searchResult_{Pack(kNoSearchResult)};
};

}  // namespace zephyrin
