#pragma once
// CProgramOptions: the modal "Program options" dialog (template 130). It opens on the program's
// settings, keeps its controls consistent while the user works, and on OK writes all eight
// settings to the settings file, telling the user when the file could not be saved; Cancel
// writes nothing. It never changes the settings record: after OK the caller takes Chosen() with
// SaveProblem() (see TakeChosenSettings).
#include <string>

#include "platform/shell.h"
#include "settings/options_form.h"
#include "settings/settings.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"

namespace zephyrin {

class CProgramOptions : public CDialog {
 public:
  static constexpr int kTemplateId = 130;
  static constexpr int kSpeedGroupId = 1001;
  static constexpr int kPlayButtonId = 1036;
  static constexpr int kBrowseButtonId = 1037;
  static constexpr int kSoundFileId = 1040;
  static constexpr int kPlayTimeListId = 1041;
  static constexpr int kAlwaysPlayAgainId = 1042;
  static constexpr int kAlwaysOnTopId = 1043;
  static constexpr int kAlwaysHintId = 1044;
  static constexpr int kSpeedSliderId = 1045;
  static constexpr int kPlaySoundOnStartId = 1047;
  static constexpr int kDefaultButtonId = 1161;
  static constexpr int kMinimizeToTrayId = 1263;

  struct Icons {
    HICON browse = nullptr;  // icon 134, an open folder
    HICON play = nullptr;    // icon 133, a play triangle
  };

  // modulePath: the executable's full path (UTF-8); the settings file and relative sound names
  // are taken beside it. The icons stay the caller's.
  CProgramOptions(HWND parent, const Settings& settings, Shell& shell, std::string modulePath, Icons icons);

  // After OK: the settings the controls held, and why they could not be saved (kNone when saved).
  const Settings& Chosen() const { return shown_; }
  FileProblem SaveProblem() const { return saveProblem_; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Writes the settings file from the controls; a failure is shown to the user.
  void SaveSettings();
  // The check boxes, sound file, slider and list into shown_, and back.
  void ReadControls();
  void WriteControls();
  void EnableControls();
  void ShowSpeed();

  void OnPlaySoundOnStartClicked();
  void OnAlwaysPlayAgainClicked();
  void OnPlayTimeChosen();
  void OnPlay();
  void OnBrowse();
  void OnDefault();

  const Settings& settings_;
  Shell& shell_;
  std::string modulePath_;
  Icons icons_;
  Settings shown_;  // what the controls showed when last read
  FileProblem saveProblem_ = FileProblem::kNone;

  CButton browseButton_;
  CButton playButton_;
  CWnd speedSlider_;
  CWnd playTimeList_;
};

}  // namespace zephyrin
