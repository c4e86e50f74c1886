#pragma once
// Replacing a file whole so that it is never lost: the new content is written beside the file and
// put in its place with the old file kept under a backup name; whatever a failed replacement
// leaves, the old file (or else the new one) is put back under the file's name, and nothing is
// left beside it. A file held open by another program for a moment is waited for, about a second.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/clock.h"
#include "settings/file_bytes.h"
#include "settings/file_replacer.h"

namespace zephyrin {

inline constexpr uint32_t kHeldFileRetryPauseMs = 100;
inline constexpr uint32_t kHeldFileRetryTotalMs = 1000;

// kNone when the file holds `bytes`. Otherwise it holds what it held before (the new bytes only if
// those were all that could be put back) and why comes back: kLocked only when it is the file
// itself that another program holds, not the new file beside it.
FileProblem ReplaceWholeFile(FileReplacer& files, Clock& clock, std::string_view path, std::string_view bytes);

// What `read` gives, read again every 100 ms for about a second while another program holds the
// file (a save must read the file before it replaces it).
FileReadResult ReadWaitingWhileHeld(const std::function<FileReadResult()>& read, Clock& clock);

}  // namespace zephyrin
