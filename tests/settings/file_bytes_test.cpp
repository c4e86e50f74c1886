/*
 * Checks how whole files are read and replaced, using POSIX calls to set up permissions, links,
 * locks and pipes on real files. A replacement that succeeds must keep the file's mode and any
 * link to it. One that is refused must name its reason as a FileProblem and leave content and mode
 * untouched. Counting the entries of the folder afterwards shows whether a temporary file stayed
 * behind.
 */
#include "settings/file_bytes.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "tests/settings/file_problem_printer.h"
#include "tests/settings/temp_directory.h"

namespace zephyrin {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "[SPEED]\r\nPlaySpeed:=4\r\n";
const std::string kNew = "[SPEED]\r\nPlaySpeed:=7\r\n";

// Gives the permission, set-id and sticky bits without the file type. The struct starts zeroed, so
// a path that stat cannot find gives 0, which lets the table below compare modes for missing files
// too.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// The iterator leaves out "." and ".." but counts hidden names, so a leftover temporary file shows
// whatever it is called.
size_t EntriesIn(const std::string& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Another program's hold on a file: a write lock of its own open file description.
class HeldFile {
 public:
  // A write lock needs a descriptor open for writing, hence O_RDWR although nothing is written.
  explicit HeldFile(const std::string& path) : fd_(open(path.c_str(), O_RDWR)) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // An ordinary F_SETLK lock belongs to the process and would not conflict with the code under
    // test, which runs in this same process. F_OFD_SETLK ties the lock to this one open instead.
    // The zeroed struct gives l_len 0, which means up to the end of the file, and the l_pid of 0
    // that this command demands.
    held_ = fd_ >= 0 && fcntl(fd_, F_OFD_SETLK, &lock) == 0;
  }
  ~HeldFile() {
    // Closing the sole descriptor of the open file description also releases the lock.
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor a second time.
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

TEST(FileBytes, ReplacingKeepsTheFilesPermissionsAndLeavesNothingBeside) {
  const TempDirectory dir;
  const std::string file = dir.File("Orvantic.ini");
  TempDirectory::Write(file, kOld);
  // 0640 differs from the 0644 that a new file gets under the common umask, so a replacement that
  // forgot to carry the mode over would show.
  chmod(file.c_str(), 0640);
  EXPECT_EQ(ReplaceFileBytes(file, kNew), FileProblem::kNone);
  EXPECT_EQ(TempDirectory::Read(file), kNew);
  EXPECT_EQ(ModeOf(file), 0640u);
  EXPECT_EQ(EntriesIn(dir.File("")), 1u);

  // A link is kept a link; the file it names takes the new content.
  const std::string link = dir.File("link.ini");
  fs::create_symlink(file, link);
  EXPECT_EQ(ReplaceFileBytes(link, kOld), FileProblem::kNone);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(TempDirectory::Read(file), kOld);
}

TEST(FileBytes, WhatCannotBeReplacedIsToldAndLeftByteForByte) {
  const TempDirectory dir;
  // The superuser passes over permission bits. The read-only row is expected to fail for root as
  // well, so a mere attempt to open the file would not be enough to detect it.
  const bool superuser = geteuid() == 0;
  struct Case {
    const char* what;
    std::string path;
    // Runs inside the loop just before its row is checked, so that the state before the call is
    // recorded after the setup.
    std::function<void()> prepare;
    FileProblem expected;
  };
  const std::string readOnly = dir.File("read-only.ini");
  const std::string folder = dir.File("folder.ini");
  const std::string plain = dir.File("plain.ini");
  const Case cases[] = {
      {"read-only file", readOnly, [&] { TempDirectory::Write(readOnly, kOld), chmod(readOnly.c_str(), 0444); },
       FileProblem::kReadOnly},
      {"a folder with the file's name", folder, [&] { fs::create_directory(folder); }, FileProblem::kNotAFile},
      {"missing folder", dir.File("absent/Orvantic.ini"), [] {}, FileProblem::kFolderMissing},
      {"a file where the folder should be", plain + "/Orvantic.ini", [&] { TempDirectory::Write(plain, kOld); },
       FileProblem::kFolderMissing},
      // The kernel's system folder takes no new file, whoever asks.
      {"folder that takes no new file", "/sys/Orvantic.ini", [] {}, FileProblem::kFolderRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    // Evaluated anew at each call. Folders and missing files both give "(none)", so a file created
    // by mistake would change the result.
    const auto content = [&] { return fs::is_regular_file(c.path) ? TempDirectory::Read(c.path) : "(none)"; };
    const std::string before = content();
    const mode_t mode = ModeOf(c.path);
    EXPECT_EQ(ReplaceFileBytes(c.path, kNew), c.expected);
    EXPECT_EQ(content(), before);
    EXPECT_EQ(ModeOf(c.path), mode);
  }
  // The three are read-only.ini, folder.ini and plain.ini; the other rows create nothing here.
  EXPECT_EQ(EntriesIn(dir.File("")), 3u) << "a temporary file was left behind";

  // Only without the superuser's rights does a folder's own permission refuse a new file.
  if (superuser) {
    std::cout << "[   NOTE   ] running as root: a folder without write permission cannot be shown\n";
    return;
  }
  const std::string closed = dir.File("closed");
  fs::create_directory(closed);
  TempDirectory::Write(closed + "/existing.ini", kOld);
  // The folder loses write permission after existing.ini was made in it. The file keeps its own,
  // so it can be rewritten although no temporary file can be created beside it.
  chmod(closed.c_str(), 0555);
  EXPECT_EQ(ReplaceFileBytes(closed + "/Orvantic.ini", kNew), FileProblem::kFolderRefused);
  // A file there that may be changed is rewritten in place.
  EXPECT_EQ(ReplaceFileBytes(closed + "/existing.ini", kNew), FileProblem::kNone);
  EXPECT_EQ(TempDirectory::Read(closed + "/existing.ini"), kNew);
  // Deleting existing.ini needs write permission on this folder, so it is given back before the
  // temporary directory is cleaned up.
  chmod(closed.c_str(), 0755);
}

TEST(FileBytes, AFileAnotherProgramHoldsIsNotReplaced) {
  const TempDirectory dir;
  const std::string file = dir.File("Orvantic.ini");
  TempDirectory::Write(file, kOld);
  {
    const HeldFile held(file);
    // Without the lock the checks below would prove nothing, so the test ends here if it was not
    // obtained.
    ASSERT_TRUE(held.Held());
    EXPECT_EQ(ReplaceFileBytes(file, kNew), FileProblem::kLocked);
    EXPECT_EQ(TempDirectory::Read(file), kOld);
  }
  EXPECT_EQ(ReplaceFileBytes(file, kNew), FileProblem::kNone);
  EXPECT_EQ(EntriesIn(dir.File("")), 1u);
}

TEST(FileBytes, ReadsTellMissingFromUnreadable) {
  const TempDirectory dir;
  EXPECT_EQ(ReadFileBytes(dir.File("none.ini")).status, FileReadStatus::kMissing);
  EXPECT_EQ(ReadFileBytes(dir.File("none/none.ini")).status, FileReadStatus::kMissing);
  const FileReadResult folder = ReadFileBytes(dir.File(""));
  EXPECT_EQ(folder.status, FileReadStatus::kFailed);
  EXPECT_EQ(folder.problem, FileProblem::kNotAFile);
  // Opening a pipe for reading normally blocks until a writer comes. None does here, so a plain
  // open would hang the test.
  mkfifo(dir.File("pipe").c_str(), 0600);
  EXPECT_EQ(ReadFileBytes(dir.File("pipe")).problem, FileProblem::kNotAFile);  // and does not wait
}

}  // namespace
}  // namespace zephyrin
