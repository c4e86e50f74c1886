#pragma once
// The rules of the options dialog, apart from any window. The dialog's controls hold one
// Settings record: the check boxes and the sound file box its flags and file name, the slider
// its PlaySpeed, and the play-time list's selection its PlayTime (kNoSelection when nothing is
// selected). The dialog reads its controls into the record, applies a rule, and puts it back;
// OK writes the record as it stands.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/file_problem.h"
#include "settings/settings.h"

namespace zephyrin {

// The play-time list's entries; the index of an entry is its PlayTime value.
inline constexpr std::array<std::string_view, 7> kPlayTimeChoices = {
    "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
inline constexpr int32_t kNoSelection = -1;

// The settings as the dialog shows them: a speed outside 1..10 as 2, a play time outside the
// list as no selection.
Settings ShownSettings(const Settings& settings);

// The sound file box and its play and browse buttons work only while the sound is switched on;
// the play-time list only while "Always play again" is checked.
inline bool SoundControlsEnabled(const Settings& shown) { return shown.PlaySoundOnStart; }
inline bool PlayTimeListEnabled(const Settings& shown) { return shown.AlwaysPlayAgain; }

// After a click on "Always play again": unchecking it ends any time limit ("Never Stop").
void AfterAlwaysPlayAgainClick(Settings& shown, bool wasChecked);
// After a play time was chosen in the list: a limit needs "Always play again".
void AfterPlayTimeChosen(Settings& shown);

// The caption of the "Play Speed" group: the words, eight blanks, the speed, two blanks.
std::string PlaySpeedCaption(int32_t speed);

// What OK tells the user when the settings file could not be saved, under the program's caption.
inline constexpr std::string_view kSaveFailedCaption = "Zephyrin";
std::string SaveFailedMessage(std::string_view filePath, FileProblem problem);

}  // namespace zephyrin
