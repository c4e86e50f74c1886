#pragma once
// Windows' file errors in the user's words.
#include <windows.h>

#include "settings/file_problem.h"

namespace zephyrin {

inline FileProblem ProblemOf(DWORD error) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return FileProblem::kLocked;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD: return FileProblem::kAccessDenied;
    case ERROR_WRITE_PROTECT: return FileProblem::kReadOnly;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH: return FileProblem::kFolderMissing;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileProblem::kDiskFull;
    default: return FileProblem::kFailed;
  }
}

// Where a new file cannot be created, the folder is what refuses it.
inline FileProblem FolderProblemOf(DWORD error) {
  return error == ERROR_ACCESS_DENIED ? FileProblem::kFolderRefused : ProblemOf(error);
}

}  // namespace zephyrin
