/*
 * Checks CConfig against real files in temporary directories: where the settings file lies, what
 * reads give when it is missing or unusable, and what writes leave in it. Results are compared
 * both through CConfig and as raw bytes, so a layout that only CConfig itself could read back
 * would still fail. Defaults passed to reads mostly differ from the stored values, which shows
 * where an answer came from.
 */
#include "settings/config.h"

#include <gtest/gtest.h>

#include "settings/windows_1252.h"

#include <filesystem>
#include <random>
#include <string>

#include "settings/file_bytes.h"
#include "settings/profile_document.h"
#include "tests/settings/file_problem_printer.h"
#include "tests/settings/temp_directory.h"

namespace zephyrin {
namespace {

// Only the text of the path matters here, so none of these files need exist. Both separators are
// understood, and AtFile takes its path unchanged.
TEST(Config, TheSettingsFileLiesBesideTheExecutable) {
  EXPECT_EQ(CConfig("C:\\Games\\Zephyrin\\Zephyrin.exe", Windows1252()).FilePath(), "C:\\Games\\Zephyrin\\Orvantic.ini");
  EXPECT_EQ(CConfig("/opt/z/Zephyrin.exe", Windows1252()).FilePath(), "/opt/z/Orvantic.ini");
  EXPECT_EQ(CConfig::AtFile("/x/other.ini").FilePath(), "/x/other.ini");
}

TEST(Config, AMissingFileGivesDefaultsAndIsNotCreated) {
  const TempDirectory dir;
  const CConfig config(dir.File("Zephyrin.exe"), Windows1252());
  EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 2), 2);
  // The default is given with two trailing spaces and comes back without them.
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "Orvantic.wav  "), "Orvantic.wav");
  EXPECT_FALSE(TempDirectory::Exists(config.FilePath()));
}

TEST(Config, WritesCreateTheFileAndReadBack) {
  const TempDirectory dir;
  const CConfig config(dir.File("Zephyrin.exe"), Windows1252());
  EXPECT_EQ(config.WriteInt("AUTO-PLAY", "PlayTime:", -1), FileProblem::kNone);
  EXPECT_EQ(config.WriteString("SOUND", "SoundFile:", "C:\\Sounds\\a b.wav"), FileProblem::kNone);
  // The second write replaces -1 where it stands, so [AUTO-PLAY] stays ahead of [SOUND] and the
  // key appears once. The colon is part of the key's name, hence ":=" in the file.
  EXPECT_EQ(config.WriteInt("AUTO-PLAY", "PlayTime:", 3), FileProblem::kNone);
  EXPECT_EQ(TempDirectory::Read(config.FilePath()),
            "[AUTO-PLAY]\r\nPlayTime:=3\r\n[SOUND]\r\nSoundFile:=C:\\Sounds\\a b.wav\r\n");
  // Section and key are found regardless of case; the default of 6 would show a failed lookup.
  EXPECT_EQ(config.GetInt("auto-play", "playtime:", 6), 3);
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), "C:\\Sounds\\a b.wav");
}

TEST(Config, NonAsciiPathsWork) {
  // The literal is split because "e" is a hex digit and would otherwise be read as part of the
  // \x9F escape. The folder's name has characters outside Windows-1252, while the value written
  // below stays within it.
  const TempDirectory dir("Spiele-Gr\xC3\xBC\xC3\x9F" "e-\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");
  const CConfig config(dir.File("Zephyrin.exe"), Windows1252());
  EXPECT_EQ(config.WriteString("SOUND", "SoundFile:", "\xC3\xA9t\xC3\xA9.wav"), FileProblem::kNone);
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), "\xC3\xA9t\xC3\xA9.wav");
}

TEST(Config, WhatCannotBeWrittenOrReadIsLeftAlone) {
  const TempDirectory dir;
  // No directory: nothing is created.
  const CConfig missingDirectory(dir.File("absent/Zephyrin.exe"), Windows1252());
  EXPECT_EQ(missingDirectory.WriteInt("SPEED", "PlaySpeed:", 3), FileProblem::kFolderMissing);
  // A write may create the file but not the folder it belongs in.
  EXPECT_FALSE(TempDirectory::Exists(dir.File("absent")));
  // Something that exists but cannot be read as a file is never overwritten.
  const CConfig unreadable = CConfig::AtFile(dir.File("folder.ini"));
  std::filesystem::create_directory(PathFromUtf8(unreadable.FilePath()));
  EXPECT_EQ(unreadable.WriteInt("SPEED", "PlaySpeed:", 3), FileProblem::kNotAFile);
  EXPECT_TRUE(std::filesystem::is_directory(PathFromUtf8(unreadable.FilePath())));
  EXPECT_EQ(unreadable.GetInt("SPEED", "PlaySpeed:", 2), 2);
  // Nor is a file too large to read (sparse here, so the test stays cheap).
  const CConfig oversized = CConfig::AtFile(dir.File("huge.ini"));
  // The file begins with a valid PlaySpeed of 5 and is then stretched one byte past the limit.
  // Reading 2 below proves that the start of an oversized file is not used, and the unchanged size
  // that the refused write did not cut it.
  TempDirectory::Write(oversized.FilePath(), "[SPEED]\r\nPlaySpeed:=5\r\n");
  std::filesystem::resize_file(PathFromUtf8(oversized.FilePath()), kMaxFileBytes + 1);
  EXPECT_EQ(oversized.GetInt("SPEED", "PlaySpeed:", 2), 2);
  EXPECT_EQ(oversized.WriteInt("SPEED", "PlaySpeed:", 3), FileProblem::kTooLarge);
  EXPECT_EQ(std::filesystem::file_size(PathFromUtf8(oversized.FilePath())), kMaxFileBytes + 1);
  EXPECT_EQ(ReadFileBytes(oversized.FilePath()).status, FileReadStatus::kFailed);
}

// Each value is 10,485,760 digits long. Reading clips the text to kProfileStringMax, but a write
// must carry the full values over, and the new key goes to the end of its own section, not of the
// file.
TEST(Config, HugeValuesAreClippedAndSurviveOtherWrites) {
  const TempDirectory dir;
  const CConfig config = CConfig::AtFile(dir.File("Orvantic.ini"));
  const std::string huge(10 << 20, '7');
  const std::string before = "[SOUND]\r\nSoundFile:=" + huge + "\r\n[SPEED]\r\nPlaySpeed:=" + huge + "\r\n";
  TempDirectory::Write(config.FilePath(), before);
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), std::string(kProfileStringMax, '7'));
  config.GetInt("SPEED", "PlaySpeed:", 2);  // wraps around; must not crash
  EXPECT_EQ(config.WriteInt("SOUND", "PlaySoundOnStart2:", 1), FileProblem::kNone);
  EXPECT_EQ(TempDirectory::Read(config.FilePath()),
            "[SOUND]\r\nSoundFile:=" + huge + "\r\nPlaySoundOnStart2:=1\r\n[SPEED]\r\nPlaySpeed:=" + huge + "\r\n");
}

TEST(Config, BinaryJunkReadsAsDefaultsAndStillTakesWrites) {
  const TempDirectory dir;
  const CConfig config = CConfig::AtFile(dir.File("Orvantic.ini"));
  // Fixed seeds make a failure repeatable, and the seed is printed with it. Lengths run from 4097
  // to 4116; the even seeds, which get the UTF-16 mark, have even lengths and so hold whole
  // two-byte units.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    std::string junk(4096 + seed, '\0');
    for (char& c : junk) c = static_cast<char>(random());
    if (seed % 2 == 0) junk.replace(0, 2, "\xFF\xFE");  // also as UTF-16
    TempDirectory::Write(config.FilePath(), junk);
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 2), 2) << seed;
    EXPECT_EQ(config.WriteString("SOUND", "SoundFile:", "x.wav"), FileProblem::kNone) << seed;
    EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), "x.wav") << seed;
    // The new section must come after the junk, with every original byte kept in front of it.
    EXPECT_EQ(TempDirectory::Read(config.FilePath()).substr(0, junk.size()), junk) << seed;
  }
}

}  // namespace
}  // namespace zephyrin
