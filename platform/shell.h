#pragma once
// Shell port: web addresses, sounds and downloads.
#include <cstdint>
#include <optional>
#include <string>

namespace zephyrin {

class Shell {
 public:
  virtual ~Shell() = default;
  virtual void OpenUrl(const std::string& url) = 0;           // ShellExecute "open"
  // Starts playing a wave file and returns at once; the system's default sound plays when
  // the file cannot be played.
  virtual void PlaySoundAsync(const std::string& path) = 0;
  // The body of an HTTPS GET into memory, or nothing on any failure or after the timeout.
  virtual std::optional<std::string> Download(const std::string& url, uint32_t timeoutMilliseconds) = 0;
};

}  // namespace zephyrin
