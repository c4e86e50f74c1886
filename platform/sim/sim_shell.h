#pragma once
// The shell of the simulated desktop: web addresses and sounds are recorded, downloads are served
// from a table that the test fills. Safe to use from any thread (the news ticker downloads on its own).
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace zephyrin {

class SimShell final : public Shell {
 public:
  struct DownloadRequest {
    std::string url;
    uint32_t timeoutMilliseconds = 0;
    friend bool operator==(const DownloadRequest&, const DownloadRequest&) = default;
  };

  void OpenUrl(const std::string& url) override;
  void PlaySoundAsync(const std::string& path) override;
  // The body served for the address; nothing for an address that is not served or served as a failure.
  std::optional<std::string> Download(const std::string& url, uint32_t timeoutMilliseconds) override;

  // Serves `body` for the address from now on; nothing makes every download of it fail.
  void Serve(const std::string& url, std::optional<std::string> body);

  std::vector<std::string> OpenedUrls() const;
  std::vector<std::string> PlayedSounds() const;
  std::vector<DownloadRequest> Downloads() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::optional<std::string>> served_;
  std::vector<std::string> opened_;
  std::vector<std::string> sounds_;
  std::vector<DownloadRequest> downloads_;
};

}  // namespace zephyrin
