/*
 * Runs the file replacer against real files in the temporary folder. Each test starts from names
 * that TempFile has cleared, changes them through the replacer or ReplaceFileBytes, and checks the
 * result by reading the contents back from disk. The files are removed at the end of each test.
 */
#include "settings/file_system/win32_file_replacer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"
#include "settings/file_bytes.h"

namespace zephyrin {
namespace {

using FileHandle = OwnedHandle<HANDLE, CloseHandle>;

// Deletes what an earlier run left under the name, since CreateNew fails on a name that is taken.
std::string TempFile(const char* name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::string path = Utf8FromWide(folder) + name;
  DeleteFileW(WideFromUtf8(path).c_str());
  return path;
}

// A failed read gives its status number in parentheses, so a mismatch shows the cause instead of
// looking like an empty file.
std::string Read(const std::string& path) {
  const FileReadResult read = ReadFileBytes(path);
  return read.status == FileReadStatus::kRead ? read.bytes : "(" + std::to_string(static_cast<int>(read.status)) + ")";
}

// Share mode 0 refuses every other open for reading or writing while the handle lives.
// INVALID_HANDLE_VALUE is not null, so it is mapped to nullptr for the caller's check.
FileHandle Hold(const std::string& path) {
  const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// The platform's replacement as the port reports it: the old file under the backup name; a held
// file is a sharing failure that leaves both where they were, and the probe names it held.
TEST(Win32FileReplacer, ReplacesWithABackupAndReportsAHeldFile) {
  Win32FileReplacer files;
  const std::string file = TempFile("zephyrin-replace.ini");
  const std::string replacement = TempFile("zephyrin-replace.ini.~1.tmp");
  const std::string backup = TempFile("zephyrin-replace.ini.~1.bak");
  ASSERT_EQ(files.CreateNew(file, "old"), FileProblem::kNone);
  ASSERT_EQ(files.CreateNew(replacement, "new"), FileProblem::kNone);
  EXPECT_EQ(files.CreateNew(replacement, "again"), FileProblem::kFailed) << "a name that is taken";

  {
    // The inner scope closes this handle before the reads below, which would otherwise fail too.
    const FileHandle held = Hold(file);
    ASSERT_TRUE(held);
    EXPECT_EQ(files.Probe(file).problem, FileProblem::kLocked);
    EXPECT_EQ(files.Replace(file, replacement, backup).failure, ReplaceFailure::kSharing);
    EXPECT_FALSE(files.Exists(backup));
  }
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Read(replacement), "new");

  EXPECT_EQ(files.Replace(file, replacement, backup).failure, ReplaceFailure::kNone);
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(Read(backup), "old");
  EXPECT_FALSE(files.Exists(replacement));
  files.Remove(backup);
  files.Remove(file);
}

TEST(Win32FileReplacer, ReplacingTheFileLeavesNothingBesideIt) {
  const std::string file = TempFile("zephyrin-whole.ini");
  ASSERT_EQ(ReplaceFileBytes(file, "first"), FileProblem::kNone);
  ASSERT_EQ(ReplaceFileBytes(file, "second"), FileProblem::kNone);
  EXPECT_EQ(Read(file), "second");
  WIN32_FIND_DATAW found{};
  // Matches working names such as "zephyrin-whole.ini.~1.tmp".
  const HANDLE search = FindFirstFileW(WideFromUtf8(file + ".~*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << Utf8FromWide(found.cFileName);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);

  Win32FileReplacer files;
  EXPECT_EQ(files.RewriteInPlace(file, "third, longer"), FileProblem::kNone);
  EXPECT_EQ(Read(file), "third, longer");
  // Shorter than the 13 bytes before it: without truncation the file would read "4thrd, longer".
  EXPECT_EQ(files.RewriteInPlace(file, "4th"), FileProblem::kNone);
  EXPECT_EQ(Read(file), "4th");
  files.Remove(file);
}

}  // namespace
}  // namespace zephyrin
