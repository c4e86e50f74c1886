#include "settings/options_form.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/paths.h"
#include "tests/settings/temp_directory.h"

namespace zephyrin {
namespace {

TEST(OptionsForm, OpensOnTheSettingsWithSpeedAndPlayTimeMadeShowable) {
  Settings settings = DefaultSettings();
  settings.AlwaysOnTop = false;
  settings.MinimizeToTray = true;
  settings.PlaySoundOnStart = true;
  settings.SoundFile = "D:\\go.wav";
  settings.PlaySpeed = 7;
  settings.PlayTime = 3;
  OptionsForm form = OptionsFormFrom(settings);
  EXPECT_FALSE(form.AlwaysOnTop);
  EXPECT_TRUE(form.AlwaysHint);
  EXPECT_TRUE(form.MinimizeToTray);
  EXPECT_TRUE(form.AlwaysPlayAgain);
  EXPECT_TRUE(form.PlaySoundOnStart);
  EXPECT_EQ(form.SoundFile, "D:\\go.wav");
  EXPECT_EQ(form.PlaySpeed, 7);
  EXPECT_EQ(form.PlayTime, 3);

  for (const auto& [speed, shown] : {std::pair{0, 2}, {1, 1}, {10, 10}, {11, 2}}) {
    settings.PlaySpeed = speed;
    EXPECT_EQ(OptionsFormFrom(settings).PlaySpeed, shown) << speed;
  }
  for (const auto& [playTime, selected] : {std::pair{-1, -1}, {0, 0}, {6, 6}, {7, -1}, {12, -1}}) {
    settings.PlayTime = playTime;
    EXPECT_EQ(OptionsFormFrom(settings).PlayTime, selected) << playTime;
  }
}

TEST(OptionsForm, DefaultIsTheDefaultSettings) {
  const OptionsForm form = DefaultOptionsForm();
  EXPECT_EQ(SettingsToSave(form).SoundFile, "Orvantic.wav");
  EXPECT_EQ(form.PlayTime, 6);
  EXPECT_EQ(form.PlaySpeed, 2);
  EXPECT_TRUE(form.AlwaysOnTop && form.AlwaysHint && form.AlwaysPlayAgain);
  EXPECT_FALSE(form.MinimizeToTray || form.PlaySoundOnStart);
  // Sound controls off, list on.
  EXPECT_FALSE(SoundControlsEnabled(form));
  EXPECT_TRUE(PlayTimeListEnabled(form));
}

TEST(OptionsForm, AlwaysPlayAgainAndThePlayTimeListStayConsistent) {
  OptionsForm form = DefaultOptionsForm();
  form.PlayTime = 2;

  // Unchecking ends the limit and disables the list.
  form.AlwaysPlayAgain = false;
  AfterAlwaysPlayAgainClick(form, true);
  EXPECT_EQ(form.PlayTime, 6);
  EXPECT_FALSE(PlayTimeListEnabled(form));

  // Checking it again enables the list and keeps "Never Stop".
  form.AlwaysPlayAgain = true;
  AfterAlwaysPlayAgainClick(form, false);
  EXPECT_EQ(form.PlayTime, 6);
  EXPECT_TRUE(PlayTimeListEnabled(form));

  // A handler run without a change (at opening, after "Default") keeps the selection.
  form.PlayTime = 4;
  AfterAlwaysPlayAgainClick(form, true);
  form.AlwaysPlayAgain = false;
  AfterAlwaysPlayAgainClick(form, false);
  EXPECT_EQ(form.PlayTime, 4);

  // Choosing a play time checks the box.
  form.PlayTime = 2;
  AfterPlayTimeChosen(form);
  EXPECT_TRUE(form.AlwaysPlayAgain);
}

TEST(OptionsForm, PlaySpeedCaption) {
  EXPECT_EQ(PlaySpeedCaption(7), "Play Speed        7  ");
  EXPECT_EQ(PlaySpeedCaption(10), "Play Speed        10  ");
}

class OptionsSave : public ::testing::Test {
 protected:
  std::string ModulePath() const { return dir_.File("Zephyrin.exe"); }
  std::string Saved(const OptionsForm& form) const {
    SaveSettings(SettingsToSave(form), ModulePath());
    return TempDirectory::Read(dir_.File("Orvantic.ini"));
  }

 private:
  TempDirectory dir_;
};

TEST_F(OptionsSave, OkWritesEveryControl) {
  OptionsForm form = DefaultOptionsForm();
  form.PlaySpeed = 7;
  form.PlayTime = 2;  // "4 hour"
  AfterPlayTimeChosen(form);
  form.AlwaysHint = false;
  form.MinimizeToTray = true;
  form.PlaySoundOnStart = true;
  form.SoundFile = "C:\\Sounds\\start.wav";
  EXPECT_EQ(Saved(form),
            "[SPEED]\r\nPlaySpeed:=7\r\n"
            "[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=1\r\n"
            "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=2\r\n"
            "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=C:\\Sounds\\start.wav\r\n");
}

TEST_F(OptionsSave, AnUnlistedPlayTimeIsWrittenAsMinusOneAndReadsBackWithoutLimit) {
  Settings settings = DefaultSettings();
  settings.PlayTime = 9;
  settings.AlwaysPlayAgain = false;
  const std::string file = Saved(OptionsFormFrom(settings));
  EXPECT_NE(file.find("AlwaysPlayAgain:=0\r\nPlayTime:=-1\r\n"), std::string::npos) << file;
  Settings loaded;
  LoadSettings(loaded, ModulePath());
  EXPECT_EQ(loaded.PlayTime, -1);
  EXPECT_TRUE(loaded.AlwaysPlayAgain);
}

TEST(ConfiguredSoundPath, ResolvesBesideTheExecutableAndEmptyMeansNothing) {
  EXPECT_EQ(ConfiguredSoundPath("C:\\Games\\Zephyrin.exe", "Orvantic.wav"), "C:\\Games\\Orvantic.wav");
  EXPECT_EQ(ConfiguredSoundPath("C:\\Games\\Zephyrin.exe", "D:\\a.wav"), "D:\\a.wav");
  EXPECT_EQ(ConfiguredSoundPath("C:\\Games\\Zephyrin.exe", ""), "");
}

}  // namespace
}  // namespace zephyrin
