/*
 * Checks loading and saving of the settings on a real INI file in a temporary directory. Load
 * tests write bytes, load them and check the result, often against the defaults plus whatever the
 * case changes; save tests compare the file byte for byte. Windows1252() supplies the code page
 * for files that are not Unicode. The last test calls the correction rules directly, without a
 * file.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "settings/windows_1252.h"
#include <sys/stat.h>

#include <functional>
#include <random>
#include <string>

#include "settings/profile_document.h"
#include "settings/utf16.h"
#include "tests/settings/file_problem_printer.h"
#include "tests/settings/temp_directory.h"

namespace zephyrin {
namespace {

// The exact bytes a save of the defaults must give. The colon belongs to each key's name. Other
// tests search this text for a value and replace it, so changing a default means changing their
// search strings too.
const std::string kDefaultFile =
    "[SPEED]\r\nPlaySpeed:=2\r\n"
    "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
    "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
    "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Orvantic.wav\r\n";

class SettingsFile : public ::testing::Test {
 protected:
  // No such program is created: the path serves to find the INI file, which lies in the same
  // directory under a name of its own.
  std::string ModulePath() const { return dir_.File("Zephyrin.exe"); }
  std::string IniPath() const { return dir_.File("Orvantic.ini"); }

  // Write truncates an existing file, so in a loop no case's keys leak into the next.
  Settings LoadFrom(const std::string& bytes) const {
    TempDirectory::Write(IniPath(), bytes);
    Settings settings;
    LoadSettings(settings, ModulePath(), Windows1252());
    return settings;
  }

 private:
  TempDirectory dir_;
};

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. A new field in
// Settings must be added here, or these comparisons will miss it.
void ExpectSameSettings(const Settings& actual, const Settings& expected) {
  EXPECT_EQ(actual.PlaySpeed, expected.PlaySpeed);
  EXPECT_EQ(actual.AlwaysHint, expected.AlwaysHint);
  EXPECT_EQ(actual.MinimizeToTray, expected.MinimizeToTray);
  EXPECT_EQ(actual.AlwaysOnTop, expected.AlwaysOnTop);
  EXPECT_EQ(actual.AlwaysPlayAgain, expected.AlwaysPlayAgain);
  EXPECT_EQ(actual.PlayTime, expected.PlayTime);
  EXPECT_EQ(actual.PlaySoundOnStart, expected.PlaySoundOnStart);
  EXPECT_EQ(actual.SoundFile, expected.SoundFile);
}

TEST_F(SettingsFile, WithoutAFileTheDefaultsLoadAndNothingIsCreated) {
  Settings settings;
  EXPECT_EQ(settings.SoundFile, "");  // before the first load
  // Neither value is a default, so a load that left the fields alone would be caught.
  settings.PlaySpeed = 9;
  settings.AlwaysHint = false;
  LoadSettings(settings, ModulePath(), Windows1252());
  ExpectSameSettings(settings, DefaultSettings());
  EXPECT_EQ(settings.SoundFile, "Orvantic.wav");
  EXPECT_FALSE(TempDirectory::Exists(IniPath()));
}

TEST_F(SettingsFile, LoadsValuesWithTheirCorrections) {
  struct Case {
    const char* file;
    std::function<void(Settings&)> expect;  // applied to the defaults
  };
  // The defaults include speed 2, PlayTime 6 and AlwaysPlayAgain true. Speeds from 1 to 10 are
  // kept; 11 gives 2, not 10. Trailing text after a number is dropped, so 12abc gives 12. For a
  // switch, 5 and -1 count as true, yes and an empty value as false. PlayTime 3 turns a stored
  // AlwaysPlayAgain of 0 back to true, while 6 and 9 leave it. Of a repeated key the first one
  // counts.
  const Case cases[] = {
      {"[SPEED]\nPlaySpeed:=10\n", [](Settings& s) { s.PlaySpeed = 10; }},
      {"[SPEED]\nPlaySpeed:=1\n", [](Settings& s) { s.PlaySpeed = 1; }},
      {"[SPEED]\nPlaySpeed:=0\n", [](Settings&) {}},
      {"[SPEED]\nPlaySpeed:=11\n", [](Settings&) {}},
      {"[SPEED]\nPlaySpeed:=-3\n", [](Settings&) {}},
      {"[SPEED]\nPlaySpeed:=+4\n", [](Settings& s) { s.PlaySpeed = 4; }},
      {"[SPEED]\nPlaySpeed:= 7 \n", [](Settings& s) { s.PlaySpeed = 7; }},
      {"[SPEED]\nPlaySpeed:=fast\n", [](Settings&) {}},
      {"[AUTO-PLAY]\nPlayTime:=12abc\n", [](Settings& s) { s.PlayTime = 12; }},
      {"[GENERAL]\nAlwaysOnTop:=yes\nAlwaysHint:=\n", [](Settings& s) { s.AlwaysOnTop = s.AlwaysHint = false; }},
      {"[GENERAL]\nAlwaysOnTop:=5\nMinimizeToTray:=-1\n", [](Settings& s) { s.MinimizeToTray = true; }},
      {"[AUTO-PLAY]\nPlayTime:=3\nAlwaysPlayAgain:=0\n", [](Settings& s) { s.PlayTime = 3; }},
      {"[AUTO-PLAY]\nPlayTime:=-1\nAlwaysPlayAgain:=0\n", [](Settings& s) { s.PlayTime = -1; }},
      {"[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n", [](Settings& s) { s.AlwaysPlayAgain = false; }},
      {"[AUTO-PLAY]\nPlayTime:=9\nAlwaysPlayAgain:=0\n",
       [](Settings& s) { s.PlayTime = 9, s.AlwaysPlayAgain = false; }},
      {"[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:= \"C:\\My Sounds\\go.wav\" \n",
       [](Settings& s) { s.PlaySoundOnStart = true, s.SoundFile = "C:\\My Sounds\\go.wav"; }},
      {"[SOUND]\nSoundFile:=\n", [](Settings& s) { s.SoundFile = ""; }},
      {"[SOUND]\nPlaySoundOnStart:=1\n", [](Settings&) {}},  // the key that counts is PlaySoundOnStart2:
      {"[speed]\nplayspeed:=3\n[general]\nalwaysontop:=0\n", [](Settings& s) { s.PlaySpeed = 3, s.AlwaysOnTop = false; }},
      {"[SPEED]\nPlaySpeed=3\n[GENERAL]\nAlwaysOnTop=0\n", [](Settings&) {}},  // keys without their colon
      {"[GENERAL]\nAlwaysHint:=0\nAlwaysHint:=1\n", [](Settings& s) { s.AlwaysHint = false; }},
      {"\xEF\xBB\xBF[SPEED]\r\nPlaySpeed:=5\r\n", [](Settings& s) { s.PlaySpeed = 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Settings expected = DefaultSettings();
    c.expect(expected);
    ExpectSameSettings(LoadFrom(c.file), expected);
  }
}

TEST_F(SettingsFile, HostileFilesLoadTheDefaults) {
  std::mt19937 random(11);
  std::string junk(64 * 1024, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  const std::string huge(10 << 20, '7');
  // Ten million sevens are no valid speed, so PlaySpeed falls back to 2. They are a usable string,
  // though: SoundFile keeps kProfileStringMax of them instead of falling back.
  Settings hugeValues = DefaultSettings();
  hugeValues.SoundFile = std::string(kProfileStringMax, '7');
  struct Case {
    const char* name;
    std::string file;
    Settings expected;
  };
  const Case cases[] = {
      {"binary junk", junk, DefaultSettings()},
      {"binary junk read as UTF-16", "\xFF\xFE" + junk, DefaultSettings()},
      {"only NULs", std::string(4096, '\0'), DefaultSettings()},
      {"10 MB values", "[SPEED]\nPlaySpeed:=" + huge + "\n[SOUND]\nSoundFile:=" + huge + "\n", hugeValues},
      {"keys without their section", "PlaySpeed:=5\nAlwaysHint:=0\nPlayTime:=1\nAlwaysPlayAgain:=0\n",
       DefaultSettings()},
      {"keys under the wrong section", "[GENERAL]\nPlaySpeed:=5\n[SPEED]\nAlwaysHint:=0\n", DefaultSettings()},
      {"an unclosed heading of another name", "[SPEED\n[SOUND\nPlaySpeed:=5\n", DefaultSettings()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameSettings(LoadFrom(c.file), c.expected);
  }
}

TEST_F(SettingsFile, Utf16FilesLoad) {
  // The name mixes a letter that Windows-1252 has, U+00E4, with one it lacks, U+97F3, so it
  // arrives whole only if the text does not pass through the code page.
  const std::string text = "[SPEED]\r\nPlaySpeed:=8\r\n[SOUND]\r\nSoundFile:=Kl\xC3\xA4nge\\\xE9\x9F\xB3.wav\r\n";
  const Settings settings = LoadFrom("\xFF\xFE" + Utf8ToUtf16Le(text));
  EXPECT_EQ(settings.PlaySpeed, 8);
  EXPECT_EQ(settings.SoundFile, "Kl\xC3\xA4nge\\\xE9\x9F\xB3.wav");
}

TEST_F(SettingsFile, LoadingWritesNothingBack) {
  // Two corrections apply: speed 0 becomes 2, and PlayTime 2 forces AlwaysPlayAgain to true. Both
  // must stay in memory, so the file still holds its zeros afterwards.
  const std::string file = "[SPEED]\nPlaySpeed:=0\n[AUTO-PLAY]\nPlayTime:=2\nAlwaysPlayAgain:=0\n";
  const Settings settings = LoadFrom(file);
  EXPECT_EQ(settings.PlaySpeed, 2);
  EXPECT_TRUE(settings.AlwaysPlayAgain);
  EXPECT_EQ(TempDirectory::Read(IniPath()), file);
}

TEST_F(SettingsFile, SavingDefaultsFromScratchWritesTheSectionsAndKeysInOrder) {
  EXPECT_EQ(SaveSettings(DefaultSettings(), ModulePath(), Windows1252()), FileProblem::kNone);
  EXPECT_EQ(TempDirectory::Read(IniPath()), kDefaultFile);
}

TEST_F(SettingsFile, SavedSettingsLoadBackAndReplaceValuesInPlace) {
  TempDirectory::Write(IniPath(), "; mine\r\n" + kDefaultFile + "[Extra]\r\nKeep:=me\r\n");
  Settings settings;
  settings.PlaySpeed = 7;
  settings.AlwaysHint = false;
  settings.MinimizeToTray = true;
  settings.AlwaysOnTop = false;
  // Has to be true with PlayTime 2: the load at the end would turn false into true, and the round
  // trip would not match.
  settings.AlwaysPlayAgain = true;
  settings.PlayTime = 2;
  settings.PlaySoundOnStart = true;
  settings.SoundFile = "D:\\Sounds\\start.wav";
  EXPECT_EQ(SaveSettings(settings, ModulePath(), Windows1252()), FileProblem::kNone);

  std::string expected = "; mine\r\n" + kDefaultFile + "[Extra]\r\nKeep:=me\r\n";
  for (const auto& [from, to] : {std::pair{"PlaySpeed:=2", "PlaySpeed:=7"}, {"AlwaysHint:=1", "AlwaysHint:=0"},
                                 {"MinimizeToTray:=0", "MinimizeToTray:=1"}, {"AlwaysOnTop:=1", "AlwaysOnTop:=0"},
                                 {"PlayTime:=6", "PlayTime:=2"}, {"PlaySoundOnStart2:=0", "PlaySoundOnStart2:=1"},
                                 {"SoundFile:=Orvantic.wav", "SoundFile:=D:\\Sounds\\start.wav"}}) {
    // The old text's length is what gets replaced, so the new text may be longer, as the sound
    // path is.
    expected.replace(expected.find(from), std::string(from).size(), to);
  }
  EXPECT_EQ(TempDirectory::Read(IniPath()), expected);

  Settings loaded;
  LoadSettings(loaded, ModulePath(), Windows1252());
  ExpectSameSettings(loaded, settings);
}

TEST_F(SettingsFile, SavingWhatWasLoadedLeavesEveryByteInItsEncoding) {
  // A file of every key, as text, then as bytes in each encoding.
  const auto fileOf = [](const std::string& comment, const std::string& soundFile) {
    std::string file = comment + "\r\n" + kDefaultFile;
    file.replace(file.find("Orvantic.wav"), 12, soundFile);
    return file;
  };
  const std::string text = fileOf("; r\xC3\xA9glages", "d\xC3\xA9marrage \xE2\x82\xAC.wav");
  // The same text in four encodings: U+00E9 is E9 in Windows-1252 and C3 A9 in UTF-8, the euro
  // sign 80 and E2 82 AC. The first two files have no mark, so only their bytes tell them apart;
  // E9 followed by g or m is not valid UTF-8.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"code page", fileOf("; r\xE9glages", "d\xE9marrage \x80.wav")},
      {"UTF-8 without a mark", text},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + text},
      {"UTF-16", "\xFF\xFE" + Utf8ToUtf16Le(text)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Settings loaded = LoadFrom(c.file);
    EXPECT_EQ(loaded.SoundFile, "d\xC3\xA9marrage \xE2\x82\xAC.wav");
    EXPECT_EQ(SaveSettings(loaded, ModulePath(), Windows1252()), FileProblem::kNone);
    EXPECT_EQ(TempDirectory::Read(IniPath()), c.file);
  }
}

TEST_F(SettingsFile, ASaveRefusedLeavesTheFileAndTheChoiceHoldsForThisRun) {
  const std::string file = "; frozen by its owner\r\n" + kDefaultFile;
  TempDirectory::Write(IniPath(), file);
  chmod(IniPath().c_str(), 0444);
  Settings chosen = DefaultSettings();
  chosen.PlaySpeed = 7;
  // Together with PlayTime -1 this is a pair that a load corrects, which shows whether the rule
  // also runs on an unsaved choice.
  chosen.AlwaysPlayAgain = false;
  chosen.PlayTime = -1;  // the list without a selection
  chosen.SoundFile = "d\xC3\xA9marrage.wav";
  const CConfig config(ModulePath(), Windows1252());
  const FileProblem problem = SaveSettings(chosen, config);
  EXPECT_EQ(problem, FileProblem::kReadOnly);
  EXPECT_EQ(TempDirectory::Read(IniPath()), file);

  Settings settings = DefaultSettings();
  // With a problem reported, the chosen values are taken over directly, since the file still holds
  // the old ones.
  TakeChosenSettings(settings, chosen, problem, config);
  Settings expected = chosen;
  expected.AlwaysPlayAgain = true;  // as a load of PlayTime -1 gives it
  ExpectSameSettings(settings, expected);

  // Saved, the file is what counts.
  chmod(IniPath().c_str(), 0644);
  // Speed 9 is neither the chosen 7 nor the default 2, so it can come only from this file. The
  // absent keys must give defaults, not leftovers of the choice. The config was made before this
  // write, so the file has to be read at the call.
  TempDirectory::Write(IniPath(), "[SPEED]\r\nPlaySpeed:=9\r\n");
  TakeChosenSettings(settings, chosen, FileProblem::kNone, config);
  Settings fromFile = DefaultSettings();
  fromFile.PlaySpeed = 9;
  ExpectSameSettings(settings, fromFile);
}

TEST(SettingsRules, PlaySpeedAndPlayTimeRules) {
  for (const auto& [speed, valid] : {std::pair{0, 2}, {1, 1}, {10, 10}, {11, 2}, {-5, 2}}) {
    EXPECT_EQ(ValidPlaySpeed(speed), valid) << speed;
  }
  Settings settings;
  settings.AlwaysPlayAgain = false;
  settings.PlayTime = 6;
  ApplyPlayTimeRule(settings);
  EXPECT_FALSE(settings.AlwaysPlayAgain);
  // The flag is still false after the first call, so its change is the work of PlayTime 0.
  settings.PlayTime = 0;
  ApplyPlayTimeRule(settings);
  EXPECT_TRUE(settings.AlwaysPlayAgain);
}

}  // namespace
}  // namespace zephyrin
