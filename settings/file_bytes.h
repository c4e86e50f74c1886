#pragma once
// Whole-file reads and replacements by UTF-8 path names, so that non-ASCII paths work on
// Windows as well (the name is converted to the platform's wide form, never to a narrow code page).
// Each build speaks to its own file system: file_system/win32_file_bytes.cpp on Windows,
// file_system/posix_file_bytes.cpp natively.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "settings/file_problem.h"

namespace zephyrin {

std::filesystem::path PathFromUtf8(std::string_view utf8Path);

enum class FileReadStatus { kRead, kMissing, kFailed };

struct FileReadResult {
  FileReadStatus status = FileReadStatus::kFailed;
  FileProblem problem = FileProblem::kFailed;  // why, when kFailed; kNone otherwise
  std::string bytes;
};

// Files larger than this are refused rather than read into memory.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;

// The file's bytes; kMissing when nothing exists at the path, kFailed when something does but
// cannot be read (another program holds it, it is no file, or it is too large).
FileReadResult ReadFileBytes(std::string_view utf8Path);

// The same, for a replacement to follow: a file another program holds is waited for a moment.
FileReadResult ReadFileBytesToReplace(std::string_view utf8Path);

// Replaces the file's content (creating the file, not its folder), as the platform means a file
// to be replaced: a read-only file is refused, and so is one another program holds; the new
// content is written beside the file and put in its place in one step, keeping the file's
// attributes and permissions, so a failure leaves the old file whole. Where the folder takes no
// new file but the file may be changed, it is rewritten in place. kNone when written. On Windows
// a file held by another program for a moment is waited for (see file_replacement.h).
FileProblem ReplaceFileBytes(std::string_view utf8Path, std::string_view bytes);

}  // namespace zephyrin
