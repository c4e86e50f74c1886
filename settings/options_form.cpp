#include "settings/options_form.h"

namespace zephyrin {

OptionsForm OptionsFormFrom(const Settings& settings) {
  OptionsForm form;
  form.AlwaysOnTop = settings.AlwaysOnTop;
  form.AlwaysHint = settings.AlwaysHint;
  form.MinimizeToTray = settings.MinimizeToTray;
  form.AlwaysPlayAgain = settings.AlwaysPlayAgain;
  form.PlaySoundOnStart = settings.PlaySoundOnStart;
  form.SoundFile = settings.SoundFile;
  form.PlaySpeed = ValidPlaySpeed(settings.PlaySpeed);
  const bool listed = settings.PlayTime >= 0 && settings.PlayTime < static_cast<int32_t>(kPlayTimeChoices.size());
  form.PlayTime = listed ? settings.PlayTime : kNoSelection;
  return form;
}

OptionsForm DefaultOptionsForm() { return OptionsFormFrom(DefaultSettings()); }

void AfterAlwaysPlayAgainClick(OptionsForm& form, bool wasChecked) {
  if (wasChecked && !form.AlwaysPlayAgain) form.PlayTime = kPlayTimeNoLimit;
}

void AfterPlayTimeChosen(OptionsForm& form) { form.AlwaysPlayAgain = true; }

std::string PlaySpeedCaption(int32_t speed) { return "Play Speed        " + std::to_string(speed) + "  "; }

Settings SettingsToSave(const OptionsForm& form) {
  Settings settings;
  settings.PlaySpeed = form.PlaySpeed;
  settings.AlwaysHint = form.AlwaysHint;
  settings.MinimizeToTray = form.MinimizeToTray;
  settings.AlwaysOnTop = form.AlwaysOnTop;
  settings.AlwaysPlayAgain = form.AlwaysPlayAgain;
  settings.PlayTime = form.PlayTime;
  settings.PlaySoundOnStart = form.PlaySoundOnStart;
  settings.SoundFile = form.SoundFile;
  return settings;
}

}  // namespace zephyrin
