/*
 * Gives each file problem a fixed sentence for the user; the views point at string literals, so
 * they stay valid for the whole run.
 */
#include "settings/file_problem.h"

namespace zephyrin {

std::string_view DescribeFileProblem(FileProblem problem) {
  switch (problem) {
    case FileProblem::kNone: return {};
    case FileProblem::kReadOnly: return "The file is read-only";
    case FileProblem::kAccessDenied: return "You do not have permission to change it";
    case FileProblem::kLocked: return "Another program is using the file";
    case FileProblem::kFolderRefused: return "The folder does not allow new files";
    case FileProblem::kFolderMissing: return "The folder does not exist";
    case FileProblem::kNotAFile: return "Something other than a file has its name";
    case FileProblem::kTooLarge: return "The file is too large";
    case FileProblem::kDiskFull: return "The disk is full";
    // Leaves the switch to share the closing sentence with values outside the enum. With no
    // default case, compilers can warn about a new problem that has no text.
    case FileProblem::kFailed: break;
  }
  return "The file could not be written";
}

}  // namespace zephyrin
