/*
 * Applies the dialog's rules to a Settings record as plain value changes and builds its two texts;
 * no control or file is touched here.
 */
#include "settings/options_form.h"

namespace zephyrin {

Settings ShownSettings(const Settings& settings) {
  Settings shown = settings;
  shown.PlaySpeed = ValidPlaySpeed(settings.PlaySpeed);
  const bool listed =
      settings.PlayTime >= 0 && settings.PlayTime < static_cast<int32_t>(kPlayTimeChoices.size());
  // With seven entries, a PlayTime of 6 is kept, while 7 or -3 becomes kNoSelection.
  if (!listed) shown.PlayTime = kNoSelection;
  return shown;
}

void AfterAlwaysPlayAgainClick(Settings& shown, bool wasChecked) {
  // wasChecked is the state before the click, so a box that was already clear leaves PlayTime
  // alone.
  if (wasChecked && !shown.AlwaysPlayAgain) shown.PlayTime = kPlayTimeNoLimit;
}

void AfterPlayTimeChosen(Settings& shown) { shown.AlwaysPlayAgain = true; }

std::string PlaySpeedCaption(int32_t speed) { return "Play Speed        " + std::to_string(speed) + "  "; }

std::string SaveFailedMessage(std::string_view filePath, FileProblem problem) {
  std::string message = "Your options could not be saved to ";
  message.append(filePath).append(":\n").append(DescribeFileProblem(problem));
  message.append(".\n\nThey apply until Zephyrin is closed.");
  return message;
}

}  // namespace zephyrin
