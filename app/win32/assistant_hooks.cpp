#include "app/win32/assistant_hooks.h"

#include <windows.h>

#include <ctime>

#include "chrome/main_window_layout.h"
#include "settings/paths.h"

namespace zephyrin {

void AssistantHooks::Start(WindowHandle mainWindow, MainWindowView& window, PreviewView& preview) {
  const HWND autoPlay = GetDlgItem(reinterpret_cast<HWND>(mainWindow), kAutoPlayButtonId);
  const ControllerView view{window, preview, mainWindow, reinterpret_cast<WindowHandle>(autoPlay)};
  // The mouse driver's random points: seeded with the time in seconds.
  assistant_ = std::make_unique<Assistant>(
      platform_, view, AssistantOptions{.randomSeed = static_cast<uint32_t>(std::time(nullptr))});
  LoadSettings(assistant_->settings, modulePath_);
}

void AssistantHooks::PlayStartSound() {
  const Settings& settings = ProgramSettings();
  if (!settings.PlaySoundOnStart) return;
  const std::string path = ConfiguredSoundPath(modulePath_, settings.SoundFile);
  if (!path.empty()) platform_.shell.PlaySoundAsync(path);
}

void AssistantHooks::StartTimers() {
  if (assistant_) assistant_->controller.Start();
}

void AssistantHooks::OnTimer(uint32_t id) {
  if (assistant_) assistant_->controller.OnTimer(id);
}

bool AssistantHooks::OnCommand(int id) { return assistant_ && assistant_->controller.OnCommand(id); }

}  // namespace zephyrin
