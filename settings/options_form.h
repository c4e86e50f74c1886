#pragma once
// What the options dialog shows and the rules that keep its controls consistent, apart from any
// window: the dialog reads its controls into an OptionsForm, applies a rule, and puts it back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace zephyrin {

// The play-time list's entries; the index of an entry is its PlayTime value.
inline constexpr std::array<std::string_view, 7> kPlayTimeChoices = {
    "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
inline constexpr int32_t kNoSelection = -1;

struct OptionsForm {
  // The check boxes and the sound file box.
  bool AlwaysOnTop = false;
  bool AlwaysHint = false;
  bool MinimizeToTray = false;
  bool AlwaysPlayAgain = false;
  bool PlaySoundOnStart = false;
  std::string SoundFile;
  // The slider's position and the play-time list's selection (kNoSelection when none).
  int32_t PlaySpeed = kDefaultPlaySpeed;
  int32_t PlayTime = kNoSelection;
  friend bool operator==(const OptionsForm&, const OptionsForm&) = default;
};

// The form as the dialog opens on `settings`: a speed outside 1..10 shows as 2, a play time
// outside the list shows no selection.
OptionsForm OptionsFormFrom(const Settings& settings);
// What the "Default" button puts into the controls.
OptionsForm DefaultOptionsForm();

// The sound file box and its play and browse buttons work only while the sound is switched on;
// the play-time list only while "Always play again" is checked.
inline bool SoundControlsEnabled(const OptionsForm& form) { return form.PlaySoundOnStart; }
inline bool PlayTimeListEnabled(const OptionsForm& form) { return form.AlwaysPlayAgain; }

// After a click on "Always play again": unchecking it ends any time limit ("Never Stop").
void AfterAlwaysPlayAgainClick(OptionsForm& form, bool wasChecked);
// After a play time was chosen in the list: a limit needs "Always play again".
void AfterPlayTimeChosen(OptionsForm& form);

// The caption of the "Play Speed" group: the words, eight blanks, the speed, two blanks.
std::string PlaySpeedCaption(int32_t speed);

// What OK writes to the settings file.
Settings SettingsToSave(const OptionsForm& form);

}  // namespace zephyrin
