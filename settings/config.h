#pragma once
// CConfig: reads and writes single keys of the settings file "Orvantic.ini" beside the
// executable. It caches nothing: every call goes to the file.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "settings/file_problem.h"

namespace zephyrin {

inline constexpr std::string_view kSettingsFileName = "Orvantic.ini";

struct ProfileEntry {
  std::string_view section;
  std::string_view key;
  std::string_view text;
};

class CConfig {
 public:
  // `modulePath` is the executable's full path (UTF-8); the settings file replaces its file name.
  // A file without a byte-order mark that is not UTF-8 is read and written in `codePage`, the
  // system's; it must outlive the configuration.
  CConfig(std::string_view modulePath, const CodePage& codePage);
  // A configuration stored in the given file (natively, the simulated desktop's code page).
  static CConfig AtFile(std::string_view filePath);
  static CConfig AtFile(std::string_view filePath, const CodePage& codePage);
  virtual ~CConfig() = default;

  const std::string& FilePath() const { return filePath_; }

  // The key's integer value (see ParseProfileInt); `defaultValue` when the file, the section or
  // the key is missing or the file cannot be read.
  int32_t GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const;
  // The key's text, at most kProfileStringMax bytes; `defaultValue` (without trailing spaces)
  // when the file, the section or the key is missing or the file cannot be read.
  std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

  // Write the key's text, creating the file and the section as needed and leaving the rest of
  // the file as it was; kNone when written, else why the file could not be read or replaced.
  FileProblem WriteInt(std::string_view section, std::string_view key, int32_t value) const;
  FileProblem WriteString(std::string_view section, std::string_view key, std::string_view text) const;
  // Several keys in one replacement of the file, in their order: all are written or none.
  FileProblem WriteStrings(std::span<const ProfileEntry> entries) const;

 private:
  struct FileTag {};
  CConfig(FileTag, std::string_view filePath, const CodePage& codePage)
      : filePath_(filePath), codePage_(&codePage) {}

  std::string filePath_;
  const CodePage* codePage_;
};

}  // namespace zephyrin
