/*
 * Builds the assistant over the Win32 ports once the main window exists, then hands the window's
 * timers and commands to its controller. Start has to run before StartTimers, because the timer
 * and command calls do nothing while there is no assistant.
 */
#include "app/win32/assistant_hooks.h"

#include <windows.h>

#include <ctime>

#include "chrome/main_window_layout.h"
#include "platform/win32/win32_code_page.h"
#include "settings/paths.h"

namespace zephyrin {

namespace {

// For the end-to-end tests only: ZEPHYRIN_LEARNING=off leaves the program with its own pictures.
bool LearningSwitchedOff() {
  wchar_t value[8] = {};
  const DWORD length = GetEnvironmentVariableW(L"ZEPHYRIN_LEARNING", value, 8);
  // The call returns 0 for an unset variable and the needed size, 8 or more, for a value that does
  // not fit; both leave learning on. The comparison ignores case, so "OFF" works too.
  return length > 0 && length < 8 && lstrcmpiW(value, L"off") == 0;
}

}  // namespace

// The picture folder's path is built from the member modulePath_, as the parameter has been moved
// from by then; modulePath_ must therefore be declared before learnedPictures_.
AssistantHooks::AssistantHooks(Win32Platform& platform, std::string modulePath)
    : platform_(platform.Ports()),
      messages_(platform.Messages()),
      modulePath_(std::move(modulePath)),
      learnedPictures_(ReplaceFileName(modulePath_, kLearnedPicturesFolder)) {}

AssistantHooks::~AssistantHooks() { messages_.SetDialogWindow(kNoWindow); }

void AssistantHooks::Start(WindowHandle mainWindow, MainWindowView& window, PreviewView& preview) {
  messages_.SetDialogWindow(mainWindow);
  const HWND autoPlay = GetDlgItem(reinterpret_cast<HWND>(mainWindow), kAutoPlayButtonId);
  const ControllerView view{window, preview, mainWindow, reinterpret_cast<WindowHandle>(autoPlay)};
  const bool learning = !LearningSwitchedOff();
  // The mouse driver's random points: seeded with the time in seconds.
  assistant_ = std::make_unique<Assistant>(
      platform_, view,
      AssistantOptions{.randomSeed = static_cast<uint32_t>(std::time(nullptr)),
                       .startThread = StartDetachedThread,
                       .learning = {.enabled = learning, .shelf = &learnedPictures_}});
  // With learning switched off, pictures kept by earlier runs are not adopted either.
  if (learning) {
    for (LearnedPicture& kept : learnedPictures_.Load()) {
      assistant_->screen.AdoptLearnedPicture(kept.id, std::move(kept.picture));
    }
  }
  // The assistant is built with default settings, so the stored ones are loaded into it
  // afterwards, before StartTimers sets the controller going.
  LoadSettings(assistant_->settings, modulePath_, SystemCodePage());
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
