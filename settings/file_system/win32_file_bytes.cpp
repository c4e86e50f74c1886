// Whole-file reads and replacements on Windows: the file is read sharing it with everyone, and
// replaced whole through ReplaceFileW (see file_replacement.h), waiting on the real clock for a
// file held for a moment.
#include <windows.h>

#include <string>

#include "platform/win32/owned_handle.h"
#include "platform/win32/win32_clock.h"
#include "settings/file_bytes.h"
#include "settings/file_replacement.h"
#include "settings/file_system/win32_file_errors.h"
#include "settings/file_system/win32_file_replacer.h"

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

FileReadResult ReadFileBytesToReplace(std::string_view utf8Path) {
  Win32Clock clock;
  return ReadWaitingWhileHeld([utf8Path] { return ReadFileBytes(utf8Path); }, clock);
}

FileProblem ReplaceFileBytes(std::string_view utf8Path, std::string_view bytes) {
  Win32FileReplacer files;
  Win32Clock clock;
  return ReplaceWholeFile(files, clock, utf8Path, bytes);
}

}  // namespace zephyrin
