#include "app/win32/standalone_hooks.h"

#include "settings/paths.h"

namespace zephyrin {

void StandaloneHooks::Start(WindowHandle, MainWindowView&, PreviewView&) {
  LoadSettings(settings_, modulePath_);
}

void StandaloneHooks::PlayStartSound() {
  if (!settings_.PlaySoundOnStart || settings_.SoundFile.empty()) return;
  shell_.PlaySoundAsync(ResolveSoundPath(GetModuleDirectory(modulePath_), settings_.SoundFile));
}

}  // namespace zephyrin
