/*
 * Loads the settings into the caller's record and plays the configured start sound; Start must run
 * first, as PlayStartSound reads that record.
 */
#include "app/win32/standalone_hooks.h"

#include "settings/paths.h"

namespace zephyrin {

void StandaloneHooks::Start(WindowHandle, MainWindowView&, PreviewView&) {
  LoadSettings(settings_, modulePath_);
}

void StandaloneHooks::PlayStartSound() {
  if (!settings_.PlaySoundOnStart) return;
  const std::string path = ConfiguredSoundPath(modulePath_, settings_.SoundFile);
  if (!path.empty()) shell_.PlaySoundAsync(path);
}

}  // namespace zephyrin
