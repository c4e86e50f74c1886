#pragma once
// An in-memory folder behind the file-replacement port. Its replacement fails as the platform
// documents, leaving the files as the documentation says; files may be held open by "another
// program" until a time of the virtual clock.
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <string>

#include "platform/sim/sim_clock.h"
#include "settings/file_replacer.h"

namespace zephyrin {

// What a failed replacement did to the files before it reported its failure.
enum class ReplaceEffect {
  kNothingMoved,      // both files keep their names
  kReplacedGone,      // the old file no longer exists, the new one keeps its name (1176 without a backup name)
  kReplacedToBackup,  // the old file has the backup name, the new one keeps its name (1177)
};

struct ScriptedFailure {
  ReplaceFailure reported;
  ReplaceEffect effect;
};

inline constexpr SimTime kHeldForGood = std::numeric_limits<SimTime>::max();

class FakeFileReplacer final : public FileReplacer {
 public:
  explicit FakeFileReplacer(const SimClock& clock) : clock_(clock) {}

  std::map<std::string, std::string> files;  // name -> bytes
  bool readOnly = false;                     // every existing file carries the read-only mark
  bool folderRefusesNewFiles = false;
  bool movesRefused = false;
  int rewritesInPlace = 0;

  void FailNextReplacements(ScriptedFailure failure, int times = 1) {
    for (int i = 0; i < times; ++i) script_.push_back(failure);
  }
  void ClearScript() { script_.clear(); }
  void Hold(const std::string& path, SimTime until) { heldUntil_[path] = until; }
  // Every file made from now on is held for that long after it was made (a virus scanner).
  void HoldNewFilesFor(SimTime duration) { newFilesHeldFor_ = duration; }

  FileProbe Probe(const std::string& path) override {
    if (!Exists(path)) return {false, FileProblem::kNone};
    if (readOnly) return {true, FileProblem::kReadOnly};
    return {true, Held(path) ? FileProblem::kLocked : FileProblem::kNone};
  }
  bool Exists(const std::string& path) override { return files.contains(path); }
  FileProblem CreateNew(const std::string& path, std::string_view bytes) override {
    if (folderRefusesNewFiles) return FileProblem::kFolderRefused;
    if (Exists(path)) return FileProblem::kFailed;
    files[path] = std::string(bytes);
    if (newFilesHeldFor_ > 0) {
      Hold(path, newFilesHeldFor_ == kHeldForGood ? kHeldForGood : clock_.Elapsed() + newFilesHeldFor_);
    }
    return FileProblem::kNone;
  }
  ReplaceOutcome Replace(const std::string& replaced, const std::string& replacement,
                         const std::string& backup) override {
    if (Held(replaced) || Held(replacement)) return {ReplaceFailure::kSharing, FileProblem::kLocked};
    if (!Exists(replaced) || !Exists(replacement) || Exists(backup)) return {ReplaceFailure::kOther, FileProblem::kFailed};
    if (!script_.empty()) {
      const ScriptedFailure failure = script_.front();
      script_.pop_front();
      if (failure.effect == ReplaceEffect::kReplacedToBackup) files[backup] = files[replaced];
      if (failure.effect != ReplaceEffect::kNothingMoved) files.erase(replaced);
      return {failure.reported, FileProblem::kFailed};
    }
    files[backup] = files[replaced];
    files[replaced] = files[replacement];
    files.erase(replacement);
    return {};
  }
  FileProblem Move(const std::string& from, const std::string& to) override {
    if (Held(from)) return FileProblem::kLocked;
    if (movesRefused || !Exists(from) || Exists(to)) return FileProblem::kFailed;
    files[to] = files[from];
    files.erase(from);
    return FileProblem::kNone;
  }
  void Remove(const std::string& path) override {
    if (!Held(path)) files.erase(path);
  }
  FileProblem RewriteInPlace(const std::string& path, std::string_view bytes) override {
    ++rewritesInPlace;
    if (Held(path)) return FileProblem::kLocked;
    files[path] = std::string(bytes);
    return FileProblem::kNone;
  }

 private:
  bool Held(const std::string& path) const {
    const auto held = heldUntil_.find(path);
    return held != heldUntil_.end() && clock_.Elapsed() < held->second && files.contains(path);
  }

  const SimClock& clock_;
  std::deque<ScriptedFailure> script_;
  std::map<std::string, SimTime> heldUntil_;
  SimTime newFilesHeldFor_ = 0;
};

}  // namespace zephyrin
