/*
 * Turns each get or set into one pass over the whole settings file. The getters share ReadValue,
 * which loads the file and looks the key up in its bytes. WriteInt and WriteString both end in
 * WriteStrings, which loads the file, edits the bytes in memory and replaces the file once.
 */
#include "settings/config.h"

#include <optional>

#include "settings/file_bytes.h"
#include "settings/paths.h"
#include "settings/profile_document.h"
#include "settings/windows_1252.h"

namespace zephyrin {
namespace {

// A file that is missing or fails to read gives nullopt, so callers fall back to their default.
std::optional<std::string> ReadValue(const std::string& filePath, std::string_view section, std::string_view key,
                                     const CodePage& codePage) {
  const FileReadResult file = ReadFileBytes(filePath);
  if (file.status != FileReadStatus::kRead) return std::nullopt;
  return FindProfileValue(file.bytes, section, key, codePage);
}

}  // namespace

CConfig::CConfig(std::string_view modulePath, const CodePage& codePage)
    : filePath_(ReplaceFileName(modulePath, kSettingsFileName)), codePage_(&codePage) {}

CConfig CConfig::AtFile(std::string_view filePath) { return AtFile(filePath, Windows1252()); }

CConfig CConfig::AtFile(std::string_view filePath, const CodePage& codePage) {
  // The tag selects the private constructor, which keeps the path as given; the public one would
  // swap its file name for kSettingsFileName.
  return CConfig(FileTag{}, filePath, codePage);
}

int32_t CConfig::GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const {
  const std::optional<std::string> value = ReadValue(filePath_, section, key, *codePage_);
  // Text that is present goes to ParseProfileInt even if it is not a number; the default covers
  // only nullopt.
  return value ? ParseProfileInt(*value) : defaultValue;
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
  std::optional<std::string> value = ReadValue(filePath_, section, key, *codePage_);
  return value ? std::move(*value) : ClipProfileDefault(defaultValue);
}

FileProblem CConfig::WriteInt(std::string_view section, std::string_view key, int32_t value) const {
  return WriteString(section, key, std::to_string(value));
}

FileProblem CConfig::WriteString(std::string_view section, std::string_view key, std::string_view text) const {
  const ProfileEntry entry{section, key, text};
  return WriteStrings(std::span(&entry, 1));
}

FileProblem CConfig::WriteStrings(std::span<const ProfileEntry> entries) const {
  const FileReadResult file = ReadFileBytesToReplace(filePath_);
  if (file.status == FileReadStatus::kFailed) return file.problem;  // never overwrite what we could not read
  std::string bytes = file.bytes;
  // Each pass edits the previous result, so a key listed twice is set in list order.
  for (const ProfileEntry& entry : entries) bytes = SetProfileValue(bytes, entry.section, entry.key, entry.text, *codePage_);
  return ReplaceFileBytes(filePath_, bytes);
}

}  // namespace zephyrin
