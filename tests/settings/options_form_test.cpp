/*
 * Tests the rules of the options form without a window: how stored settings become what the
 * controls can show, how the play-again box and the play-time list act on each other, and what a
 * save writes. Settings pass through ShownSettings or the two After... handlers and then
 * SaveSettings; one test also loads them back. The OptionsSave tests compare the bytes of an
 * Orvantic.ini in a temporary directory, while the others work on values in memory.
 */
#include "settings/options_form.h"

#include <gtest/gtest.h>

#include "settings/windows_1252.h"

#include <string>

#include "settings/paths.h"
#include "tests/settings/temp_directory.h"

namespace zephyrin {
namespace {

TEST(OptionsForm, ShowsSpeedsAndPlayTimesTheControlsCanHold) {
  Settings settings = DefaultSettings();
  settings.MinimizeToTray = true;
  settings.SoundFile = "D:\\go.wav";
  // Speeds from 1 to 10 are shown as they are; anything outside, such as 0 or 11, is shown as 2.
  for (const auto& [speed, shown] : {std::pair{0, 2}, {1, 1}, {10, 10}, {11, 2}}) {
    settings.PlaySpeed = speed;
    EXPECT_EQ(ShownSettings(settings).PlaySpeed, shown) << speed;
  }
  // The list has entries 0 to 6. Any other play time is shown as -1, which selects no entry.
  for (const auto& [playTime, selected] : {std::pair{-1, -1}, {0, 0}, {6, 6}, {7, -1}, {12, -1}}) {
    settings.PlayTime = playTime;
    EXPECT_EQ(ShownSettings(settings).PlayTime, selected) << playTime;
  }
  EXPECT_TRUE(ShownSettings(settings).MinimizeToTray);
  EXPECT_EQ(ShownSettings(settings).SoundFile, "D:\\go.wav");
}

TEST(OptionsForm, DefaultsDisableTheSoundControlsAndEnableTheList) {
  EXPECT_FALSE(SoundControlsEnabled(DefaultSettings()));
  EXPECT_TRUE(PlayTimeListEnabled(DefaultSettings()));
}

TEST(OptionsForm, AlwaysPlayAgainAndThePlayTimeListStayConsistent) {
  Settings shown = DefaultSettings();
  shown.PlayTime = 2;

  // Unchecking ends the limit and disables the list.
  shown.AlwaysPlayAgain = false;
  // The second argument is the state of the box before the click. Here it went from true to false,
  // which moves the selection from 2 to 6.
  AfterAlwaysPlayAgainClick(shown, true);
  EXPECT_EQ(shown.PlayTime, 6);
  EXPECT_FALSE(PlayTimeListEnabled(shown));

  // Checking it again enables the list and keeps "Never Stop".
  shown.AlwaysPlayAgain = true;
  AfterAlwaysPlayAgainClick(shown, false);
  EXPECT_EQ(shown.PlayTime, 6);
  EXPECT_TRUE(PlayTimeListEnabled(shown));

  // A handler run without a change (at opening, after "Default") keeps the selection.
  shown.PlayTime = 4;
  // Box and earlier state are both true here, and both false in the next call, so neither call
  // counts as a change and 4 stays selected.
  AfterAlwaysPlayAgainClick(shown, true);
  shown.AlwaysPlayAgain = false;
  AfterAlwaysPlayAgainClick(shown, false);
  EXPECT_EQ(shown.PlayTime, 4);

  // Choosing a play time checks the box.
  shown.PlayTime = 2;
  // The box is still unchecked from the step before, so the true below comes from this call.
  AfterPlayTimeChosen(shown);
  EXPECT_TRUE(shown.AlwaysPlayAgain);
}

TEST(OptionsForm, PlaySpeedCaption) {
  EXPECT_EQ(PlaySpeedCaption(7), "Play Speed        7  ");
  EXPECT_EQ(PlaySpeedCaption(10), "Play Speed        10  ");
}

class OptionsSave : public ::testing::Test {
 protected:
  std::string ModulePath() const { return dir_.File("Zephyrin.exe"); }
  // Reads the file back as raw bytes, so line ends and the order of sections and keys are compared
  // too.
  std::string Saved(const Settings& shown) const {
    SaveSettings(shown, ModulePath(), Windows1252());
    return TempDirectory::Read(dir_.File("Orvantic.ini"));
  }

 private:
  TempDirectory dir_;
};

TEST_F(OptionsSave, FourHoursAtSpeedSevenIsWrittenAsShown) {
  Settings shown = DefaultSettings();
  shown.PlaySpeed = 7;
  shown.PlayTime = 2;  // "4 hour"
  // Unchecked on purpose: the AlwaysPlayAgain:=1 expected in the file must come from
  // AfterPlayTimeChosen.
  shown.AlwaysPlayAgain = false;
  AfterPlayTimeChosen(shown);
  EXPECT_EQ(Saved(shown),
            "[SPEED]\r\nPlaySpeed:=7\r\n"
            "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
            "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=2\r\n"
            "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Orvantic.wav\r\n");
}

TEST_F(OptionsSave, AnUnlistedPlayTimeIsWrittenAsMinusOneAndReadsBackWithoutLimit) {
  Settings settings = DefaultSettings();
  settings.PlayTime = 9;
  settings.AlwaysPlayAgain = false;
  // ShownSettings turns the unlisted 9 into -1, and that is what gets saved, not the original
  // number.
  const std::string file = Saved(ShownSettings(settings));
  EXPECT_NE(file.find("AlwaysPlayAgain:=0\r\nPlayTime:=-1\r\n"), std::string::npos) << file;
  Settings loaded;
  LoadSettings(loaded, ModulePath(), Windows1252());
  EXPECT_EQ(loaded.PlayTime, -1);
  // The file says AlwaysPlayAgain:=0, yet loading it together with a play time of -1 gives true.
  EXPECT_TRUE(loaded.AlwaysPlayAgain);
}

TEST(ConfiguredSoundPath, ResolvesBesideTheExecutableAndEmptyMeansNothing) {
  EXPECT_EQ(ConfiguredSoundPath("C:\\Games\\Zephyrin.exe", "Orvantic.wav"), "C:\\Games\\Orvantic.wav");
  EXPECT_EQ(ConfiguredSoundPath("C:\\Games\\Zephyrin.exe", "D:\\a.wav"), "D:\\a.wav");
  // An empty name must stay empty; joined to the executable's folder it would become the path of a
  // folder.
  EXPECT_EQ(ConfiguredSoundPath("C:\\Games\\Zephyrin.exe", ""), "");
}

TEST(OptionsForm, SaveFailedMessageNamesTheFileAndTheReason) {
  EXPECT_EQ(SaveFailedMessage("C:\\Games\\Zephyrin\\Orvantic.ini", FileProblem::kReadOnly),
            "Your options could not be saved to C:\\Games\\Zephyrin\\Orvantic.ini:\n"
            "The file is read-only.\n\nThey apply until Zephyrin is closed.");
  EXPECT_EQ(SaveFailedMessage("Z:\\o.ini", FileProblem::kLocked),
            "Your options could not be saved to Z:\\o.ini:\nAnother program is using the file.\n\n"
            "They apply until Zephyrin is closed.");
}

}  // namespace
}  // namespace zephyrin
