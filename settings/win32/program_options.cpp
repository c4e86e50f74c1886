/*
 * Runs the options dialog on a working copy, shown_, which starts from settings_ and is exchanged
 * with the controls by ReadControls and WriteControls. Click handlers read the controls first,
 * apply a rule to shown_, then update selection or enabled state. Since each read overwrites
 * shown_, a change made there must reach the controls before the next read. OK writes shown_ to
 * the settings file, not to settings_, and closes the dialog.
 */
#include "settings/win32/program_options.h"

#include <commctrl.h>

#include <utility>

#include "platform/win32/win32_code_page.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_text.h"
#include "settings/paths.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"

namespace zephyrin {

CProgramOptions::CProgramOptions(HWND parent, const Settings& settings, Shell& shell, std::string modulePath,
                                 Icons icons)
    : CDialog(kTemplateId, parent),
      settings_(settings),
      shell_(shell),
      modulePath_(std::move(modulePath)),
      icons_(icons) {}

// Binds controls only; their values travel through ReadControls and WriteControls.
void CProgramOptions::DoDataExchange() {
  BindControl(kBrowseButtonId, browseButton_);
  BindControl(kPlayButtonId, playButton_);
  BindControl(kSpeedSliderId, speedSlider_);
  BindControl(kPlayTimeListId, playTimeList_);
}

BOOL CProgramOptions::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterOnOwner();
  const HWND list = playTimeList_.GetSafeHwnd();
  for (const std::string_view choice : kPlayTimeChoices) {
    // The position in the list is used directly as PlayTime, so the choices must be added in index
    // order and the list must not sort them. The temporary wide string lives until SendMessageW
    // has returned.
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(choice).c_str()));
  }
  const HWND slider = speedSlider_.GetSafeHwnd();
  // The range comes before WriteControls sets the position, because a trackbar forces positions
  // into its current range.
  SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(kMinPlaySpeed, kMaxPlaySpeed));
  SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
  SendMessageW(browseButton_.GetSafeHwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icons_.browse));
  SendMessageW(playButton_.GetSafeHwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icons_.play));

  shown_ = ShownSettings(settings_);
  // Must precede the two click handlers below: they start with ReadControls, which would otherwise
  // replace shown_ with the state of unfilled controls.
  WriteControls();
  ShowSpeed();
  // Calling the click handlers sets the initial enabled states. The check boxes already match
  // shown_, so OnAlwaysPlayAgainClicked sees the same state before and after.
  OnPlaySoundOnStartClicked();
  OnAlwaysPlayAgainClicked();
  return TRUE;
}

// Replaces every setting in shown_, so values not yet written to the controls are lost.
void CProgramOptions::ReadControls() {
  const auto checked = [this](int id) { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; };
  shown_.AlwaysOnTop = checked(kAlwaysOnTopId);
  shown_.AlwaysHint = checked(kAlwaysHintId);
  shown_.MinimizeToTray = checked(kMinimizeToTrayId);
  shown_.AlwaysPlayAgain = checked(kAlwaysPlayAgainId);
  shown_.PlaySoundOnStart = checked(kPlaySoundOnStartId);
  shown_.SoundFile = WindowTitle(GetDlgItem(kSoundFileId));
  shown_.PlaySpeed = static_cast<int32_t>(SendMessageW(speedSlider_.GetSafeHwnd(), TBM_GETPOS, 0, 0));
  const LRESULT selection = SendMessageW(playTimeList_.GetSafeHwnd(), CB_GETCURSEL, 0, 0);
  // CB_ERR means that no entry is selected, which is kept apart from a real index.
  shown_.PlayTime = selection == CB_ERR ? kNoSelection : static_cast<int32_t>(selection);
}

void CProgramOptions::WriteControls() {
  const auto check = [this](int id, bool on) { CheckDlgButton(hwnd_, id, on ? BST_CHECKED : BST_UNCHECKED); };
  check(kAlwaysOnTopId, shown_.AlwaysOnTop);
  check(kAlwaysHintId, shown_.AlwaysHint);
  check(kMinimizeToTrayId, shown_.MinimizeToTray);
  check(kAlwaysPlayAgainId, shown_.AlwaysPlayAgain);
  check(kPlaySoundOnStartId, shown_.PlaySoundOnStart);
  // Rewriting an unchanged name would only move the caret.
  const HWND soundFile = GetDlgItem(kSoundFileId);
  if (WindowTitle(soundFile) != shown_.SoundFile) {
    SetWindowTextW(soundFile, WideFromUtf8(shown_.SoundFile).c_str());
  }
  SendMessageW(speedSlider_.GetSafeHwnd(), TBM_SETPOS, TRUE, shown_.PlaySpeed);
  // An index outside the list clears the selection, and the next ReadControls then yields
  // kNoSelection.
  SendMessageW(playTimeList_.GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(shown_.PlayTime), 0);
}

// Decides from shown_, not from the controls, so shown_ must be current before the call.
void CProgramOptions::EnableControls() {
  const BOOL sound = SoundControlsEnabled(shown_) ? TRUE : FALSE;
  for (const int id : {kSoundFileId, kPlayButtonId, kBrowseButtonId}) EnableWindow(GetDlgItem(id), sound);
  EnableWindow(playTimeList_.GetSafeHwnd(), PlayTimeListEnabled(shown_) ? TRUE : FALSE);
}

void CProgramOptions::ShowSpeed() {
  // Asks the slider itself, because shown_ is not refreshed while the thumb is being dragged.
  const auto speed = static_cast<int32_t>(SendMessageW(speedSlider_.GetSafeHwnd(), TBM_GETPOS, 0, 0));
  SetDlgItemTextW(hwnd_, kSpeedGroupId, WideFromUtf8(PlaySpeedCaption(speed)).c_str());
}

void CProgramOptions::OnPlaySoundOnStartClicked() {
  ReadControls();
  EnableControls();
}

void CProgramOptions::OnAlwaysPlayAgainClicked() {
  // The old state must be saved before ReadControls overwrites it; the rule needs both sides of
  // the click.
  const bool wasChecked = shown_.AlwaysPlayAgain;
  ReadControls();
  AfterAlwaysPlayAgainClick(shown_, wasChecked);
  EnableControls();
  // CB_SETCURSEL sends no CBN_SELCHANGE, so this does not start OnPlayTimeChosen.
  SendMessageW(playTimeList_.GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(shown_.PlayTime), 0);
}

void CProgramOptions::OnPlayTimeChosen() {
  ReadControls();
  AfterPlayTimeChosen(shown_);
  // Writes back all controls, so whatever the rule changed in shown_ becomes visible.
  WriteControls();
  EnableControls();
}

void CProgramOptions::OnPlay() {
  // Takes the name now in the edit field, so a sound can be tried before it is saved.
  ReadControls();
  const std::string path = ConfiguredSoundPath(modulePath_, shown_.SoundFile);
  if (!path.empty()) shell_.PlaySoundAsync(path);
}

void CProgramOptions::OnBrowse() {
  FileDialogOptions options;
  options.owner = hwnd_;
  options.defaultExtension = L"wav";
  options.initialName = L"*.wav";
  options.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  const std::optional<std::string> file = AskOpenFileName(options);
  if (!file) return;  // cancelled: nothing changes
  shown_.SoundFile = *file;
  // The edit field has to be updated too, since the next ReadControls takes the name from there.
  SetDlgItemTextW(hwnd_, kSoundFileId, WideFromUtf8(*file).c_str());
}

// Changes only shown_ and the controls; the file stays as it is until OK.
void CProgramOptions::OnDefault() {
  shown_ = DefaultSettings();
  WriteControls();
  // Setting the slider position by message sends no WM_HSCROLL, so the caption needs this explicit
  // refresh.
  ShowSpeed();
  OnPlaySoundOnStartClicked();
  OnAlwaysPlayAgainClicked();
}

void CProgramOptions::SaveSettings() {
  ReadControls();
  const CConfig config(modulePath_, SystemCodePage());
  // The qualifier is required: inside the class, the member SaveSettings hides the free function.
  // The result stays in saveProblem_ after the dialog has closed.
  saveProblem_ = zephyrin::SaveSettings(shown_, config);
  if (saveProblem_ == FileProblem::kNone) return;
  ShowMessageBox(hwnd_, SaveFailedMessage(config.FilePath(), saveProblem_), kSaveFailedCaption,
                 MB_OK | MB_ICONWARNING);
}

void CProgramOptions::OnOK() {
  // A failed save shows its message first, and the dialog then closes all the same.
  SaveSettings();
  EndDialog(IDOK);
}

BOOL CProgramOptions::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // Handled before the BN_CLICKED test, which would reject the list's selection notice.
  if (id == kPlayTimeListId) {
    if (code != CBN_SELCHANGE) return FALSE;
    OnPlayTimeChosen();
    return TRUE;
  }
  if (code != BN_CLICKED) return FALSE;
  switch (id) {
    case kPlaySoundOnStartId: OnPlaySoundOnStartClicked(); return TRUE;
    case kAlwaysPlayAgainId: OnAlwaysPlayAgainClicked(); return TRUE;
    case kPlayButtonId: OnPlay(); return TRUE;
    case kBrowseButtonId: OnBrowse(); return TRUE;
    case kDefaultButtonId: OnDefault(); return TRUE;
    // OK and Cancel, including Enter and Esc, arrive as BN_CLICKED and reach the base class here.
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CProgramOptions::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A trackbar reports movement as WM_HSCROLL with its own handle in lParam. The message still
  // goes on to the base class.
  if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == speedSlider_.GetSafeHwnd()) ShowSpeed();
  return CDialog::OnMessage(message, wParam, lParam);
}

}  // namespace zephyrin
