/*
 * Checks that saving by replacement leaves either the old bytes or the new ones whole, whatever
 * the file operations report. The fixture puts kOld into an in-memory folder; a test then sets up
 * holds, scripted failures or refusals and runs ReplaceWholeFile through Replace(). The folder and
 * the code under test share one simulated clock, so waiting for a held file takes no real time and
 * can be measured to the millisecond. The last test leaves the folder aside and gives
 * ReadWaitingWhileHeld a reader of its own.
 */
#include "settings/file_replacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/settings/fake_file_replacer.h"
#include "tests/settings/file_problem_printer.h"

namespace zephyrin {
namespace {

const std::string kFile = "C:\\Games\\Zephyrin\\Orvantic.ini";
const std::string kOld = "[SPEED]\r\nPlaySpeed:=4\r\n";
const std::string kNew = "[SPEED]\r\nPlaySpeed:=7\r\n";

class FileReplacementTest : public ::testing::Test {
 protected:
  FileReplacementTest() { files_.files[kFile] = kOld; }

  FileProblem Replace() { return ReplaceWholeFile(files_, clock_, kFile, kNew); }

  // The folder holds the file alone, with its old bytes or its new ones whole, and the new ones
  // exactly when the replacement said it succeeded.
  void ExpectWholeAndAlone(FileProblem result, const std::string& what) {
    // The ASSERTs end this helper early, so at() below is not reached when kFile is missing.
    ASSERT_EQ(files_.files.size(), 1u) << what << ": " << Names();
    ASSERT_TRUE(files_.files.contains(kFile)) << what << ": " << Names();
    const std::string& bytes = files_.files.at(kFile);
    EXPECT_TRUE(bytes == kOld || bytes == kNew) << what << ": " << bytes;
    // Compares two truths, so it fails both ways: new bytes in place after a reported problem, and
    // old bytes in place after a reported success.
    EXPECT_EQ(bytes == kNew, result == FileProblem::kNone) << what;
  }

  std::string Names() const {
    std::string names;
    for (const auto& [name, bytes] : files_.files) names += name + " ";
    return names;
  }

  // files_ keeps a reference to this clock, so it is declared first and outlives the folder.
  SimClock clock_{0, LocalTime{2026, 1, 5, 10, 0, 0, 0}};
  FakeFileReplacer files_{clock_};
};

struct FailureCase {
  const char* what;
  ScriptedFailure failure;
};

// kReplacementNotRenamed is listed with two different effects: the reported failure alone does not
// tell whether the old file still has its name.
const std::vector<FailureCase> kDocumentedFailures = {
    {"the old file could not be removed", {ReplaceFailure::kReplacedNotRemoved, ReplaceEffect::kNothingMoved}},
    {"the new file could not be renamed", {ReplaceFailure::kReplacementNotRenamed, ReplaceEffect::kNothingMoved}},
    {"the new file could not be renamed, the old one gone (as without a backup name)",
     {ReplaceFailure::kReplacementNotRenamed, ReplaceEffect::kReplacedGone}},
    {"the new file could not be moved, the old one under the backup name",
     {ReplaceFailure::kReplacementNotMoved, ReplaceEffect::kReplacedToBackup}},
    {"a sharing violation", {ReplaceFailure::kSharing, ReplaceEffect::kNothingMoved}},
};

TEST_F(FileReplacementTest, EveryDocumentedFailureLeavesTheFileWholeAndNothingBeside) {
  for (const FailureCase& c : kDocumentedFailures) {
    // After one failure the script is empty and the next attempt goes through; a hundred stand for
    // a failure that does not go away.
    for (const int failures : {1, 100}) {
      // A successful round leaves kNew behind. Without the reset, a later round would find the new
      // bytes without having written them.
      files_.files = {{kFile, kOld}};
      files_.FailNextReplacements(c.failure, failures);
      const SimTime start = clock_.Elapsed();
      const FileProblem result = Replace();
      const std::string what = std::string(c.what) + (failures == 1 ? ", once" : ", every time");
      ExpectWholeAndAlone(result, what);
      if (failures == 1) {
        EXPECT_EQ(result, FileProblem::kNone) << what;
      }
      // Retried for about a second, never for long.
      EXPECT_LE(clock_.Elapsed() - start, 1100u) << what;
      // Failures that the retries did not use up would otherwise be reported to the next case in
      // place of its own.
      files_.ClearScript();
    }
  }
}

TEST_F(FileReplacementTest, AnyOtherFailureIsNotRetriedAndSaysWhy) {
  // Only one failure is scripted, so a second attempt would succeed. The kFailed result shows that
  // none was made, and the clock still at 0 that nothing was waited for.
  files_.FailNextReplacements({ReplaceFailure::kOther, ReplaceEffect::kNothingMoved});
  const FileProblem result = Replace();
  EXPECT_EQ(result, FileProblem::kFailed);
  ExpectWholeAndAlone(result, "another failure");
  EXPECT_EQ(clock_.Elapsed(), 0u);
}

TEST_F(FileReplacementTest, NothingIsDeletedWhenNeitherFileCanBePutBack) {
  // The old file now has the backup name and the new one its own. With moves refused neither can
  // become kFile again, so both must stay: deleting either could lose the user's settings.
  files_.FailNextReplacements({ReplaceFailure::kReplacementNotMoved, ReplaceEffect::kReplacedToBackup});
  files_.movesRefused = true;
  EXPECT_EQ(Replace(), FileProblem::kFailed);
  std::vector<std::string> kept;
  for (const auto& [name, bytes] : files_.files) kept.push_back(bytes);
  EXPECT_EQ(kept.size(), 2u) << Names();
  EXPECT_NE(std::find(kept.begin(), kept.end(), kOld), kept.end()) << "the old bytes are kept";
}

TEST_F(FileReplacementTest, AFileHeldForAMomentIsWaitedFor) {
  // The hold ends when the clock reaches 350, so success cannot come earlier. The upper bound of
  // 500 limits how far the last wait may overshoot.
  files_.Hold(kFile, 350);
  const FileProblem result = Replace();
  ExpectWholeAndAlone(result, "the file held for 350 ms");
  EXPECT_EQ(result, FileProblem::kNone);
  EXPECT_GE(clock_.Elapsed(), 350u);
  EXPECT_LT(clock_.Elapsed(), 500u);
}

TEST_F(FileReplacementTest, AFileHeldForGoodIsReportedAsHeldAfterAboutASecond) {
  files_.Hold(kFile, kHeldForGood);
  const FileProblem result = Replace();
  EXPECT_EQ(result, FileProblem::kLocked);
  ExpectWholeAndAlone(result, "the file held for good");
  EXPECT_GE(clock_.Elapsed(), 900u);
  EXPECT_LE(clock_.Elapsed(), 1100u);
}

TEST_F(FileReplacementTest, TheNewFileHeldByAnotherProgramIsNotTheUsersFileHeld) {
  files_.HoldNewFilesFor(250);  // a scanner looking at the new file for a moment
  FileProblem result = Replace();
  EXPECT_EQ(result, FileProblem::kNone);
  ExpectWholeAndAlone(result, "the new file held for a moment");

  files_.files = {{kFile, kOld}};
  // The first hold had an end that waiting could reach; this one has none, so the attempt must
  // give up with the old file untouched.
  files_.HoldNewFilesFor(kHeldForGood);
  result = Replace();
  EXPECT_EQ(result, FileProblem::kFailed) << "not \"another program is using the file\"";
  EXPECT_EQ(files_.files.at(kFile), kOld);
  // A file held open unshared cannot be deleted: what is left beside is only the held one.
  EXPECT_EQ(files_.files.size(), 2u) << Names();
}

TEST_F(FileReplacementTest, ANewFileIsPlacedAndWaitedForWhenTheNewContentIsHeld) {
  // The fake's Replace needs an existing old file, so the new content has to arrive another way.
  // Move answers kLocked until the new file is 150 ms old.
  files_.files.clear();
  files_.HoldNewFilesFor(150);
  const FileProblem result = Replace();
  EXPECT_EQ(result, FileProblem::kNone);
  ExpectWholeAndAlone(result, "a new file");
}

TEST_F(FileReplacementTest, ARefusedFileIsLeftAloneAndAFolderWithoutRoomIsWrittenInPlace) {
  // The fake reports the mark only from Probe, and its writing methods ignore it. The old bytes
  // therefore survive only if the answer from Probe is obeyed.
  files_.readOnly = true;
  EXPECT_EQ(Replace(), FileProblem::kReadOnly);
  ExpectWholeAndAlone(FileProblem::kReadOnly, "read-only");
  files_.readOnly = false;

  files_.folderRefusesNewFiles = true;
  files_.Hold(kFile, kHeldForGood);
  EXPECT_EQ(Replace(), FileProblem::kLocked);
  // The counter rises even for a refused rewrite, so 0 means that none was tried.
  EXPECT_EQ(files_.rewritesInPlace, 0) << "a held file is not written over";
  // A hold until 0 is already over, because Held needs the elapsed time to be below the limit.
  files_.Hold(kFile, 0);
  const FileProblem result = Replace();
  ExpectWholeAndAlone(result, "in place");
  EXPECT_EQ(files_.rewritesInPlace, 1);
  EXPECT_EQ(result, FileProblem::kNone);
}

TEST_F(FileReplacementTest, ReadingBeforeASaveWaitsForAFileHeldForAMoment) {
  for (const SimTime heldFor : {SimTime{300}, kHeldForGood}) {
    const SimTime start = clock_.Elapsed();
    const auto read = [&] {
      FileReadResult result;
      // Measured from this round's start, since the clock keeps the time spent in the round
      // before.
      if (clock_.Elapsed() - start < heldFor) {
        result.problem = FileProblem::kLocked;
      } else {
        result = {FileReadStatus::kRead, FileProblem::kNone, kOld};
      }
      return result;
    };
    const FileReadResult result = ReadWaitingWhileHeld(read, clock_);
    const SimTime waited = clock_.Elapsed() - start;
    if (heldFor == kHeldForGood) {
      EXPECT_EQ(result.problem, FileProblem::kLocked);
      EXPECT_GE(waited, 900u);
      EXPECT_LE(waited, 1100u);
    } else {
      EXPECT_EQ(result.bytes, kOld);
      EXPECT_GE(waited, heldFor);
      EXPECT_LT(waited, heldFor + 200);
    }
  }
}

}  // namespace
}  // namespace zephyrin
