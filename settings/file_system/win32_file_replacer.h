#pragma once
// The file operations of a whole-file replacement on Windows: CreateFileW, ReplaceFileW (which
// keeps the replaced file's attributes, security and creation time), MoveFileExW and DeleteFileW.
#include "settings/file_replacer.h"

namespace zephyrin {

class Win32FileReplacer final : public FileReplacer {
 public:
  FileProbe Probe(const std::string& path) override;
  bool Exists(const std::string& path) override;
  FileProblem CreateNew(const std::string& path, std::string_view bytes) override;
  ReplaceOutcome Replace(const std::string& replaced, const std::string& replacement,
                         const std::string& backup) override;
  FileProblem Move(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  // Opened without sharing, so that no one reads it half-written; the room is taken first, so a
  // full disk refuses before a byte changes; a write that fails half-way writes the old content
  // back.
  FileProblem RewriteInPlace(const std::string& path, std::string_view bytes) override;
};

}  // namespace zephyrin
