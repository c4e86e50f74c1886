#pragma once
// Whole-file reads and replacements by UTF-8 path names, so that non-ASCII paths work on
// Windows as well (the name is converted to the platform's wide form, never to a narrow code page).
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zephyrin {

std::filesystem::path PathFromUtf8(std::string_view utf8Path);

enum class FileReadStatus { kRead, kMissing, kFailed };

struct FileReadResult {
  FileReadStatus status = FileReadStatus::kFailed;
  std::string bytes;
};

// Files larger than this are refused rather than read into memory.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;

// The file's bytes; kMissing when nothing exists at the path, kFailed when something does but
// cannot be read (or is too large).
FileReadResult ReadFileBytes(std::string_view utf8Path);

// Replaces the file's content (creating the file, not its directory). The new content is written
// beside the file and renamed over it, so that a failed write leaves the old file whole; where no
// file can be created beside it the file is rewritten in place. False when nothing was written.
bool ReplaceFileBytes(std::string_view utf8Path, std::string_view bytes);

}  // namespace zephyrin
