#include "settings/file_system/win32_file_replacer.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/owned_handle.h"
#include "settings/file_bytes.h"
#include "settings/file_system/win32_file_errors.h"

namespace zephyrin {
namespace {

using FileHandle = OwnedHandle<HANDLE, CloseHandle>;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring Wide(const std::string& path) { return PathFromUtf8(path).wstring(); }

FileHandle OpenFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
  const HANDLE file = CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool ReadAll(HANDLE file, std::string& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || static_cast<unsigned long long>(size.QuadPart) > kMaxFileBytes) return false;
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t total = 0;
  while (total < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file, bytes.data() + total, static_cast<DWORD>(bytes.size() - total), &got, nullptr) || got == 0) {
      return false;
    }
    total += got;
  }
  return true;
}

bool SetLength(HANDLE file, size_t length) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(length);
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

bool WriteFromStart(HANDLE file, std::string_view bytes) {
  return SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN) && WriteAll(file, bytes) &&
         SetLength(file, bytes.size()) && FlushFileBuffers(file);
}

ReplaceFailure FailureOf(DWORD error) {
  switch (error) {
    case ERROR_UNABLE_TO_REMOVE_REPLACED: return ReplaceFailure::kReplacedNotRemoved;
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT: return ReplaceFailure::kReplacementNotRenamed;
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: return ReplaceFailure::kReplacementNotMoved;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return ReplaceFailure::kSharing;
    default: return ReplaceFailure::kOther;
  }
}

}  // namespace

FileProbe Win32FileReplacer::Probe(const std::string& path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return {false, error == ERROR_FILE_NOT_FOUND ? FileProblem::kNone : ProblemOf(error)};
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {true, FileProblem::kNotAFile};
  // As the platform's own profile functions do, a read-only file is left alone.
  if (attributes & FILE_ATTRIBUTE_READONLY) return {true, FileProblem::kReadOnly};
  // Whether another program holds the file, or the permissions refuse the change, is asked of
  // the file itself, as the replacement will open it.
  if (!OpenFile(wide, GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, OPEN_EXISTING)) {
    return {true, ProblemOf(GetLastError())};
  }
  return {true, FileProblem::kNone};
}

bool Win32FileReplacer::Exists(const std::string& path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

FileProblem Win32FileReplacer::CreateNew(const std::string& path, std::string_view bytes) {
  const std::wstring wide = Wide(path);
  FileHandle file = OpenFile(wide, GENERIC_WRITE, 0, CREATE_NEW);
  if (!file) return FolderProblemOf(GetLastError());
  if (WriteAll(file.get(), bytes) && FlushFileBuffers(file.get())) return FileProblem::kNone;
  const DWORD error = GetLastError();
  file.Reset();
  DeleteFileW(wide.c_str());
  return ProblemOf(error);
}

ReplaceOutcome Win32FileReplacer::Replace(const std::string& replaced, const std::string& replacement,
                                          const std::string& backup) {
  if (ReplaceFileW(Wide(replaced).c_str(), Wide(replacement).c_str(), Wide(backup).c_str(),
                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return {};
  }
  const DWORD error = GetLastError();
  return {FailureOf(error), ProblemOf(error)};
}

FileProblem Win32FileReplacer::Move(const std::string& from, const std::string& to) {
  if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_WRITE_THROUGH)) return FileProblem::kNone;
  return ProblemOf(GetLastError());
}

void Win32FileReplacer::Remove(const std::string& path) { DeleteFileW(Wide(path).c_str()); }

FileProblem Win32FileReplacer::RewriteInPlace(const std::string& path, std::string_view bytes) {
  const FileHandle file = OpenFile(Wide(path), GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
  if (!file) return ProblemOf(GetLastError());
  std::string old;
  if (!ReadAll(file.get(), old)) return ProblemOf(GetLastError());
  if (bytes.size() > old.size() && !SetLength(file.get(), bytes.size())) {
    const DWORD error = GetLastError();
    SetLength(file.get(), old.size());
    return ProblemOf(error);
  }
  if (WriteFromStart(file.get(), bytes)) return FileProblem::kNone;
  const DWORD error = GetLastError();
  WriteFromStart(file.get(), old);
  return ProblemOf(error);
}

}  // namespace zephyrin
