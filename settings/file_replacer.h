#pragma once
// The file operations one whole-file replacement is made of, as a port: on Windows ReplaceFileW and
// its neighbours; in tests a fake that fails as the platform documents and leaves the files as the
// documentation says it does. Paths are UTF-8.
#include <string>
#include <string_view>

#include "settings/file_problem.h"

namespace zephyrin {

// What a replacement reported, and so what it left on disk (a backup name is always given).
enum class ReplaceFailure {
  kNone,                   // the replacement has the file's name; the old file has the backup name
  kReplacedNotRemoved,     // the old file could not be removed: both files keep their names
  kReplacementNotRenamed,  // the replacement could not be renamed: both files keep their names
  kReplacementNotMoved,    // the replacement keeps its name, the old file has the backup name:
                           // nothing has the file's name
  kSharing,                // one of the two is open without sharing: both keep their names
  kOther,                  // anything else: both keep their names, and there is no backup
};

struct ReplaceOutcome {
  ReplaceFailure failure = ReplaceFailure::kNone;
  FileProblem problem = FileProblem::kNone;  // why, in the user's words, for kOther
};

struct FileProbe {
  bool exists = false;
  // kNone when it may be replaced (or, missing, created); kLocked while another program holds it
  // open without sharing; else why not (read-only, not a file, the permissions).
  FileProblem problem = FileProblem::kNone;
};

class FileReplacer {
 public:
  virtual ~FileReplacer() = default;

  virtual FileProbe Probe(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // A new file with these bytes, on disk when this returns; fails when anything has the name.
  virtual FileProblem CreateNew(const std::string& path, std::string_view bytes) = 0;
  // Puts `replacement` in the place of `replaced`, whose old file then has the name `backup`.
  virtual ReplaceOutcome Replace(const std::string& replaced, const std::string& replacement,
                                 const std::string& backup) = 0;
  // Gives a file a name that nothing has; kLocked when the file is open without sharing.
  virtual FileProblem Move(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Overwrites the existing file's content where it is, for a folder that takes no new file.
  virtual FileProblem RewriteInPlace(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace zephyrin
