// Whole-file reads and replacements on a POSIX file system (the native build: the simulated
// desktop and the tests). A file without any write permission stands for the platform's read-only
// attribute, and a write lock held on it (fcntl) for another program holding it open unshared.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <utility>

#include "settings/file_bytes.h"

namespace zephyrin {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // False (with errno set) when closing reported an error, such as a late write failure.
  bool Close() {
    if (fd_ < 0) return true;
    return close(std::exchange(fd_, -1)) == 0;
  }

 private:
  int fd_;
};

FileProblem ProblemOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return FileProblem::kAccessDenied;
    case EROFS: return FileProblem::kReadOnly;
    case EAGAIN: return FileProblem::kLocked;
    case ENOENT:
    case ENOTDIR: return FileProblem::kFolderMissing;
    case EISDIR: return FileProblem::kNotAFile;
    case ENOSPC:
    case EDQUOT: return FileProblem::kDiskFull;
    default: return FileProblem::kFailed;
  }
}

// Where a new file cannot be created, the folder is what refuses it.
FileProblem FolderProblemOf(int error) {
  return error == EACCES || error == EPERM || error == EROFS ? FileProblem::kFolderRefused : ProblemOf(error);
}

bool HasNoWritePermission(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// Another program's write lock on the file (an open file description lock, so that one held by
// this process through another descriptor counts as well).
bool LockForWriting(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::string TemporaryBeside(const std::string& target) {
  std::random_device random;
  return target + ".~" + std::to_string(random() % 1000000u) + ".tmp";
}

// A symbolic link is kept: the file it names is replaced.
std::string ResolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

FileProblem RewriteInPlace(int fd, std::string_view bytes) {
  if (lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, bytes) || ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
      fsync(fd) != 0) {
    return ProblemOf(errno);
  }
  return FileProblem::kNone;
}

}  // namespace

FileReadResult ReadFileBytes(std::string_view utf8Path) {
  FileReadResult result;
  const std::string path = PathFromUtf8(utf8Path).string();
  // Non-blocking, so that a pipe at the path is turned down instead of waited on.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file) {
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = FileReadStatus::kMissing;
      result.problem = FileProblem::kNone;
    } else {
      result.problem = ProblemOf(errno);
    }
    return result;
  }
  struct stat info {};
  if (fstat(file.get(), &info) != 0) return result;
  if (!S_ISREG(info.st_mode)) {
    result.problem = FileProblem::kNotAFile;
    return result;
  }
  if (static_cast<uintmax_t>(info.st_size) > kMaxFileBytes) {
    result.problem = FileProblem::kTooLarge;
    return result;
  }
  result.bytes.resize(static_cast<size_t>(info.st_size));
  size_t total = 0;
  while (total < result.bytes.size()) {
    const ssize_t got = read(file.get(), result.bytes.data() + total, result.bytes.size() - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.bytes.clear();
      return result;
    }
    if (got == 0) break;
    total += static_cast<size_t>(got);
  }
  result.bytes.resize(total);
  result.status = FileReadStatus::kRead;
  result.problem = FileProblem::kNone;
  return result;
}

// A read here is never refused for a lock.
FileReadResult ReadFileBytesToReplace(std::string_view utf8Path) { return ReadFileBytes(utf8Path); }

FileProblem ReplaceFileBytes(std::string_view utf8Path, std::string_view bytes) {
  const std::string target = ResolvedTarget(PathFromUtf8(utf8Path).string());
  struct stat info {};
  const bool exists = stat(target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) return ProblemOf(errno);

  FileDescriptor existing;
  if (exists) {
    if (!S_ISREG(info.st_mode)) return FileProblem::kNotAFile;
    if (HasNoWritePermission(info)) return FileProblem::kReadOnly;
    existing = FileDescriptor(open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (!existing) return ProblemOf(errno);
    if (!LockForWriting(existing.get())) return FileProblem::kLocked;
  }

  const std::string temporaryPath = TemporaryBeside(target);
  FileDescriptor temporary(open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!temporary) {
    const int error = errno;
    if (exists && FolderProblemOf(error) == FileProblem::kFolderRefused) return RewriteInPlace(existing.get(), bytes);
    return exists ? ProblemOf(error) : FolderProblemOf(error);
  }
  bool written = true;
  if (exists) {
    // The new file takes the old one's permissions and, where allowed, its owner.
    written = fchmod(temporary.get(), info.st_mode & 07777) == 0;
    // Only the superuser may give a file away; without that the permissions above still hold.
    [[maybe_unused]] const int owned = fchown(temporary.get(), info.st_uid, info.st_gid);
  }
  written = written && WriteAll(temporary.get(), bytes) && fsync(temporary.get()) == 0;
  written = temporary.Close() && written;
  if (written && rename(temporaryPath.c_str(), target.c_str()) == 0) return FileProblem::kNone;
  const int error = errno;
  unlink(temporaryPath.c_str());
  return ProblemOf(error);
}

}  // namespace zephyrin
