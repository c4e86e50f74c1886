#include "settings/file_replacement.h"

#include <random>
#include <string>

namespace zephyrin {
namespace {

struct Beside {
  std::string replacement;
  std::string backup;
};

Beside NamesBeside(const std::string& path) {
  std::random_device random;
  const std::string stem = path + ".~" + std::to_string(random() % 1000000u);
  return {stem + ".tmp", stem + ".bak"};
}

bool WorthRetrying(ReplaceFailure failure) { return failure != ReplaceFailure::kOther; }

// After a failed replacement: the file's name gets back the old file or, failing that, the new
// one. False when neither could be put there; then both are kept where they are.
bool PutBack(FileReplacer& files, const std::string& path, const Beside& beside) {
  if (files.Exists(path)) return true;
  if (files.Exists(beside.backup) && files.Move(beside.backup, path) == FileProblem::kNone) return true;
  return files.Exists(beside.replacement) && files.Move(beside.replacement, path) == FileProblem::kNone;
}

FileProblem ReplaceExisting(FileReplacer& files, Clock& clock, const std::string& path, const Beside& beside) {
  uint32_t waited = 0;
  for (;;) {
    const ReplaceOutcome outcome = files.Replace(path, beside.replacement, beside.backup);
    if (outcome.failure == ReplaceFailure::kNone) {
      files.Remove(beside.backup);
      return FileProblem::kNone;
    }
    if (!PutBack(files, path, beside)) return FileProblem::kFailed;
    files.Remove(beside.backup);
    // Only the new file could be put back: the file holds the new bytes.
    if (!files.Exists(beside.replacement)) return FileProblem::kNone;
    if (WorthRetrying(outcome.failure) && waited < kHeldFileRetryTotalMs) {
      clock.Sleep(kHeldFileRetryPauseMs);
      waited += kHeldFileRetryPauseMs;
      continue;
    }
    files.Remove(beside.replacement);
    if (files.Probe(path).problem == FileProblem::kLocked) return FileProblem::kLocked;
    return outcome.failure == ReplaceFailure::kOther ? outcome.problem : FileProblem::kFailed;
  }
}

FileProblem PlaceNew(FileReplacer& files, Clock& clock, const std::string& path, const Beside& beside) {
  uint32_t waited = 0;
  for (;;) {
    const FileProblem moved = files.Move(beside.replacement, path);
    if (moved == FileProblem::kNone) return FileProblem::kNone;
    if (moved == FileProblem::kLocked && waited < kHeldFileRetryTotalMs) {
      clock.Sleep(kHeldFileRetryPauseMs);
      waited += kHeldFileRetryPauseMs;
      continue;
    }
    files.Remove(beside.replacement);
    // What holds the new file is not the user's file.
    return moved == FileProblem::kLocked ? FileProblem::kFailed : moved;
  }
}

}  // namespace

FileProblem ReplaceWholeFile(FileReplacer& files, Clock& clock, std::string_view pathView, std::string_view bytes) {
  const std::string path(pathView);
  const FileProbe probe = files.Probe(path);
  // A file held for now may be let go while the new content is written and put in place.
  if (probe.problem != FileProblem::kNone && probe.problem != FileProblem::kLocked) return probe.problem;
  const Beside beside = NamesBeside(path);
  const FileProblem created = files.CreateNew(beside.replacement, bytes);
  if (created == FileProblem::kFolderRefused && probe.exists) {
    return probe.problem == FileProblem::kLocked ? probe.problem : files.RewriteInPlace(path, bytes);
  }
  if (created != FileProblem::kNone) return created;
  return probe.exists ? ReplaceExisting(files, clock, path, beside) : PlaceNew(files, clock, path, beside);
}

FileReadResult ReadWaitingWhileHeld(const std::function<FileReadResult()>& read, Clock& clock) {
  FileReadResult result = read();
  for (uint32_t waited = 0; result.problem == FileProblem::kLocked && waited < kHeldFileRetryTotalMs;
       waited += kHeldFileRetryPauseMs) {
    clock.Sleep(kHeldFileRetryPauseMs);
    result = read();
  }
  return result;
}

}  // namespace zephyrin
