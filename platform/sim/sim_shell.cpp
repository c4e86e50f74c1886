/*
 * Records what the program asks of the shell and answers downloads from a table. Each method holds
 * mutex_ for its whole body, and the getters return copies, so a caller can go through a result
 * while other threads add to the lists.
 */
#include "platform/sim/sim_shell.h"

namespace zephyrin {

void SimShell::OpenUrl(const std::string& url) {
  const std::lock_guard lock(mutex_);
  opened_.push_back(url);
}

void SimShell::PlaySoundAsync(const std::string& path) {
  const std::lock_guard lock(mutex_);
  sounds_.push_back(path);
}

std::optional<std::string> SimShell::Download(const std::string& url, uint32_t timeoutMilliseconds) {
  const std::lock_guard lock(mutex_);
  // Recorded before the lookup, so requests for addresses that are not served show up too.
  downloads_.push_back({url, timeoutMilliseconds});
  const auto it = served_.find(url);
  return it == served_.end() ? std::nullopt : it->second;
}

void SimShell::Serve(const std::string& url, std::optional<std::string> body) {
  const std::lock_guard lock(mutex_);
  served_[url] = std::move(body);
}

std::vector<std::string> SimShell::OpenedUrls() const {
  const std::lock_guard lock(mutex_);
  return opened_;
}

std::vector<std::string> SimShell::PlayedSounds() const {
  const std::lock_guard lock(mutex_);
  return sounds_;
}

std::vector<SimShell::DownloadRequest> SimShell::Downloads() const {
  const std::lock_guard lock(mutex_);
  return downloads_;
}

}  // namespace zephyrin
