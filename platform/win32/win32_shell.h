#pragma once
// The shell port: ShellExecute, PlaySound and the WinHTTP download.
#include "platform/shell.h"

namespace zephyrin {

class Win32Shell : public Shell {
 public:
  // ShellExecute "open" of an http or https address; anything else is ignored (see IsWebAddress).
  void OpenUrl(const std::string& url) override;
  // PlaySound with SND_ASYNC | SND_FILENAME, so a file that cannot be played gives the default sound.
  void PlaySoundAsync(const std::string& path) override;
  // HttpDownload with the default size cap.
  std::optional<std::string> Download(const std::string& url, uint32_t timeoutMilliseconds) override;
};

}  // namespace zephyrin
