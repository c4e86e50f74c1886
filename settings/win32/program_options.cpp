#include "settings/win32/program_options.h"

#include <commctrl.h>
#include <commdlg.h>

#include <utility>

#include "platform/win32/wide_text.h"
#include "settings/paths.h"

namespace zephyrin {

namespace {

std::wstring ControlText(HWND control) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

CProgramOptions::CProgramOptions(HWND parent, const Settings& settings, Shell& shell, std::string modulePath,
                                 Icons icons)
    : CDialog(kTemplateId, parent),
      settings_(settings),
      shell_(shell),
      modulePath_(std::move(modulePath)),
      icons_(icons) {}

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
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(choice).c_str()));
  }
  const HWND slider = speedSlider_.GetSafeHwnd();
  SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(kMinPlaySpeed, kMaxPlaySpeed));
  SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
  SendMessageW(browseButton_.GetSafeHwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icons_.browse));
  SendMessageW(playButton_.GetSafeHwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icons_.play));

  form_ = OptionsFormFrom(settings_);
  WriteControls();
  ShowSpeed();
  OnPlaySoundOnStartClicked();
  OnAlwaysPlayAgainClicked();
  return TRUE;
}

void CProgramOptions::ReadControls() {
  const auto checked = [this](int id) { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; };
  form_.AlwaysOnTop = checked(kAlwaysOnTopId);
  form_.AlwaysHint = checked(kAlwaysHintId);
  form_.MinimizeToTray = checked(kMinimizeToTrayId);
  form_.AlwaysPlayAgain = checked(kAlwaysPlayAgainId);
  form_.PlaySoundOnStart = checked(kPlaySoundOnStartId);
  form_.SoundFile = Utf8FromWide(ControlText(GetDlgItem(kSoundFileId)));
  form_.PlaySpeed = static_cast<int32_t>(SendMessageW(speedSlider_.GetSafeHwnd(), TBM_GETPOS, 0, 0));
  const LRESULT selection = SendMessageW(playTimeList_.GetSafeHwnd(), CB_GETCURSEL, 0, 0);
  form_.PlayTime = selection == CB_ERR ? kNoSelection : static_cast<int32_t>(selection);
}

void CProgramOptions::WriteControls() {
  const auto check = [this](int id, bool on) { CheckDlgButton(hwnd_, id, on ? BST_CHECKED : BST_UNCHECKED); };
  check(kAlwaysOnTopId, form_.AlwaysOnTop);
  check(kAlwaysHintId, form_.AlwaysHint);
  check(kMinimizeToTrayId, form_.MinimizeToTray);
  check(kAlwaysPlayAgainId, form_.AlwaysPlayAgain);
  check(kPlaySoundOnStartId, form_.PlaySoundOnStart);
  // Rewriting an unchanged name would only move the caret.
  const HWND soundFile = GetDlgItem(kSoundFileId);
  const std::wstring name = WideFromUtf8(form_.SoundFile);
  if (ControlText(soundFile) != name) SetWindowTextW(soundFile, name.c_str());
  SendMessageW(speedSlider_.GetSafeHwnd(), TBM_SETPOS, TRUE, form_.PlaySpeed);
  SendMessageW(playTimeList_.GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(form_.PlayTime), 0);
}

void CProgramOptions::EnableControls() {
  const BOOL sound = SoundControlsEnabled(form_) ? TRUE : FALSE;
  for (const int id : {kSoundFileId, kPlayButtonId, kBrowseButtonId}) EnableWindow(GetDlgItem(id), sound);
  EnableWindow(playTimeList_.GetSafeHwnd(), PlayTimeListEnabled(form_) ? TRUE : FALSE);
}

void CProgramOptions::ShowSpeed() {
  const auto speed = static_cast<int32_t>(SendMessageW(speedSlider_.GetSafeHwnd(), TBM_GETPOS, 0, 0));
  SetDlgItemTextW(hwnd_, kSpeedGroupId, WideFromUtf8(PlaySpeedCaption(speed)).c_str());
}

void CProgramOptions::OnPlaySoundOnStartClicked() {
  ReadControls();
  EnableControls();
}

void CProgramOptions::OnAlwaysPlayAgainClicked() {
  const bool wasChecked = form_.AlwaysPlayAgain;
  ReadControls();
  AfterAlwaysPlayAgainClick(form_, wasChecked);
  EnableControls();
  SendMessageW(playTimeList_.GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(form_.PlayTime), 0);
}

void CProgramOptions::OnPlayTimeChosen() {
  ReadControls();
  AfterPlayTimeChosen(form_);
  WriteControls();
  EnableControls();
}

void CProgramOptions::OnPlay() {
  ReadControls();
  const std::string path = ConfiguredSoundPath(modulePath_, form_.SoundFile);
  if (!path.empty()) shell_.PlaySoundAsync(path);
}

void CProgramOptions::OnBrowse() {
  std::wstring file(32768, L'\0');
  const std::wstring initial = L"*.wav";
  initial.copy(file.data(), initial.size());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = hwnd_;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrDefExt = L"wav";
  dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
  if (!GetOpenFileNameW(&dialog)) return;  // cancelled: nothing changes
  file.resize(file.find(L'\0'));
  form_.SoundFile = Utf8FromWide(file);
  SetDlgItemTextW(hwnd_, kSoundFileId, file.c_str());
}

void CProgramOptions::OnDefault() {
  form_ = DefaultOptionsForm();
  WriteControls();
  ShowSpeed();
  OnPlaySoundOnStartClicked();
  OnAlwaysPlayAgainClicked();
}

void CProgramOptions::SaveSettings() {
  ReadControls();
  zephyrin::SaveSettings(SettingsToSave(form_), modulePath_);  // a failed write is not reported
}

void CProgramOptions::OnOK() {
  SaveSettings();
  EndDialog(IDOK);
}

BOOL CProgramOptions::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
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
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CProgramOptions::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == speedSlider_.GetSafeHwnd()) ShowSpeed();
  return CDialog::OnMessage(message, wParam, lParam);
}

}  // namespace zephyrin
