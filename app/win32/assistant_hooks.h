#pragma once
// The main window's hooks over the assistant: start-up builds it on the window's views and loads
// the settings; from then on the window's timers and play commands go to its controller.
#include <memory>
#include <string>
#include <utility>

#include "app/assistant.h"
#include "app/learned_picture_folder.h"
#include "app/win32/main_window_hooks.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"
#include "settings/settings.h"

namespace zephyrin {

class AssistantHooks : public MainWindowHooks {
 public:
  // modulePath: the executable's full path (UTF-8); the settings file and the sound sit beside it.
  // The main window, once started, is the dialog whose keys the platform's message pump serves
  // while a play sequence waits (Escape, Enter and Tab keep working during auto-play).
  AssistantHooks(Win32Platform& platform, std::string modulePath);
  ~AssistantHooks() override;
  AssistantHooks(const AssistantHooks&) = delete;
  AssistantHooks& operator=(const AssistantHooks&) = delete;

  void Start(WindowHandle mainWindow, MainWindowView& window, PreviewView& preview) override;
  bool AlwaysOnTop() const override { return ProgramSettings().AlwaysOnTop; }
  void PlayStartSound() override;
  void StartTimers() override;
  void OnTimer(uint32_t id) override;
  bool OnCommand(int id) override;

  Settings& ProgramSettings() override { return assistant_ ? assistant_->settings : unstarted_; }
  const Settings& ProgramSettings() const { return assistant_ ? assistant_->settings : unstarted_; }
  const std::string& ExecutablePath() const override { return modulePath_; }
  bool AutoPlayOn() const override { return assistant_ && assistant_->state.AutoPlayOn; }
  WindowHandle GameWindow() const override { return assistant_ ? assistant_->screen.GameWindow() : kNoWindow; }
  void KeepOnMonitor() override {
    if (assistant_) assistant_->controller.KeepMainWindowOnMonitor();
  }

  Shell& ShellPort() override { return platform_.shell; }
  const Input& InputPort() const override { return platform_.input; }

 private:
  Platform platform_;
  Win32MessageLoop& messages_;
  std::string modulePath_;
  LearnedPictureFolder learnedPictures_;
  std::unique_ptr<Assistant> assistant_;  // from Start on
  Settings unstarted_;                    // the defaults, until Start
};

}  // namespace zephyrin
