// Whole-file reads and replacements on Windows: the file is read sharing it with everyone, and
// replaced the way the platform means a file to be replaced (ReplaceFileW keeps the replaced
// file's attributes, security and creation time), or moved into place when it is new.
#include <windows.h>

#include <algorithm>
#include <random>
#include <string>

#include "platform/win32/owned_handle.h"
#include "settings/file_bytes.h"

namespace zephyrin {
namespace {

using FileHandle = OwnedHandle<HANDLE, CloseHandle>;

// CreateFileW reports failure as INVALID_HANDLE_VALUE, not null; it becomes null here because the
// callers test for an empty handle.
FileHandle OpenFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
  const HANDLE file = CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Opening this way does not stop other programs from reading, writing, renaming or deleting the
// file meanwhile.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileProblem ProblemOf(DWORD error) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return FileProblem::kLocked;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD: return FileProblem::kAccessDenied;
    case ERROR_WRITE_PROTECT: return FileProblem::kReadOnly;
    // ReadFileBytes handles the first two codes itself, so they matter here for writing, where a
    // path that is not found points to its folder.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH: return FileProblem::kFolderMissing;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileProblem::kDiskFull;
    default: return FileProblem::kFailed;
  }
}

// Where a new file cannot be created, the folder is what refuses it.
FileProblem FolderProblemOf(DWORD error) {
  return error == ERROR_ACCESS_DENIED ? FileProblem::kFolderRefused : ProblemOf(error);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a 32-bit length, so the bytes go out in chunks of at most 1 GiB.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    // A write of zero bytes counts as a failure, or the loop would never end.
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  // Flushed before the caller puts the file in place, so an error that shows up only now still
  // stops the replacement.
  return FlushFileBuffers(file) != 0;
}

// The name stays in the target's folder and so on its volume, which ReplaceFileW needs. If the
// random number, 0 to 999999, hits a name in use, CREATE_NEW fails instead of overwriting that
// file.
std::wstring TemporaryBeside(const std::wstring& target) {
  std::random_device random;
  return target + L".~" + std::to_wstring(random() % 1000000u) + L".tmp";
}

FileProblem RewriteInPlace(const std::wstring& target, std::string_view bytes) {
  const FileHandle file = OpenFile(target, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  if (!file) return ProblemOf(GetLastError());
  // Writing starts at the first byte and SetEndOfFile cuts at the position reached: 100 bytes
  // written over a 300-byte file would otherwise leave 200 old ones behind.
  if (!WriteAll(file.get(), bytes) || !SetEndOfFile(file.get())) return ProblemOf(GetLastError());
  return FileProblem::kNone;
}

}  // namespace

FileReadResult ReadFileBytes(std::string_view utf8Path) {
  FileReadResult result;
  const std::wstring path = PathFromUtf8(utf8Path).wstring();
  const FileHandle file = OpenFile(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
  if (!file) {
    // Saved first, because GetFileAttributesW sets an error code of its own.
    const DWORD error = GetLastError();
    // CreateFileW refuses a folder opened this way with access denied, so the attributes are what
    // tell a folder from a file the user may not read.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      result.status = FileReadStatus::kMissing;
      result.problem = FileProblem::kNone;
    } else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      result.problem = FileProblem::kNotAFile;
    } else {
      result.problem = ProblemOf(error);
    }
    return result;
  }
  LARGE_INTEGER size{};
  // Devices and pipes can be opened by name too, but have no file size to go by.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    result.problem = FileProblem::kNotAFile;
    return result;
  }
  // Here and after a failed read, the result keeps its initial kFailed status and problem.
  if (!GetFileSizeEx(file.get(), &size)) return result;
  if (static_cast<unsigned long long>(size.QuadPart) > kMaxFileBytes) {
    result.problem = FileProblem::kTooLarge;
    return result;
  }
  result.bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t total = 0;
  // A read may deliver less than asked, so each one continues at `total`. The size limit above
  // keeps the remaining length within a DWORD.
  while (total < result.bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file.get(), result.bytes.data() + total, static_cast<DWORD>(result.bytes.size() - total), &got,
                  nullptr)) {
      result.bytes.clear();
      return result;
    }
    // The file became shorter after its size was taken; the resize below drops the unfilled tail.
    if (got == 0) break;
    total += got;
  }
  result.bytes.resize(total);
  result.status = FileReadStatus::kRead;
  result.problem = FileProblem::kNone;
  return result;
}

FileProblem ReplaceFileBytes(std::string_view utf8Path, std::string_view bytes) {
  const std::wstring target = PathFromUtf8(utf8Path).wstring();
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  // ERROR_FILE_NOT_FOUND means that the folder is there and the file is new. Other errors, such as
  // a missing folder, end the call before anything is created.
  if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) return ProblemOf(GetLastError());
  if (exists) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileProblem::kNotAFile;
    // As the platform's own profile functions do, a read-only file is left alone.
    if (attributes & FILE_ATTRIBUTE_READONLY) return FileProblem::kReadOnly;
    // Whether another program holds the file, or the permissions refuse the change, is asked of
    // the file itself before anything is created beside it.
    if (!OpenFile(target, GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, OPEN_EXISTING)) {
      return ProblemOf(GetLastError());
    }
  }

  const std::wstring temporaryPath = TemporaryBeside(target);
  // Shared with no one, so no other program can open the half-written file.
  FileHandle temporary = OpenFile(temporaryPath, GENERIC_WRITE, 0, CREATE_NEW);
  if (!temporary) {
    const DWORD error = GetLastError();
    // Only an existing file can be rewritten in place; for a new one the refusal is reported as
    // the folder's.
    if (exists && error == ERROR_ACCESS_DENIED) return RewriteInPlace(target, bytes);
    return FolderProblemOf(error);
  }
  const bool written = WriteAll(temporary.get(), bytes);
  // Taken before Reset, since closing the handle may change the last error. It counts only if the
  // write failed.
  DWORD error = GetLastError();
  // The handle shares nothing, so it must be closed before the file can be moved or put in the
  // target's place.
  temporary.Reset();
  if (written) {
    // ReplaceFileW needs an existing target, so a new file is moved instead. That move lacks the
    // flag for replacing, so it fails if a file has appeared at the target since the check.
    const BOOL placed = exists ? ReplaceFileW(target.c_str(), temporaryPath.c_str(), nullptr,
                                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                               : MoveFileExW(temporaryPath.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (placed) return FileProblem::kNone;
    error = GetLastError();
  }
  // Reached only on failure, with the error already saved, so that no temporary file is left
  // beside the target.
  DeleteFileW(temporaryPath.c_str());
  return ProblemOf(error);
}

}  // namespace zephyrin
