#pragma once
// Why a file could not be read or written, in words a user understands.
#include <string_view>

namespace zephyrin {

enum class FileProblem {
  kNone,
  kReadOnly,       // the file is marked read-only (natively: no one may write it)
  kAccessDenied,   // the user's permissions do not allow the change
  kLocked,         // another program holds the file open without sharing it
  kFolderRefused,  // the folder does not let a new file be created in it
  kFolderMissing,  // the folder does not exist
  kNotAFile,       // a folder or a device has the file's name
  kTooLarge,       // larger than the program reads
  kDiskFull,
  kFailed,         // anything else
};

// One sentence without its full stop, e.g. "The file is read-only".
std::string_view DescribeFileProblem(FileProblem problem);

}  // namespace zephyrin
