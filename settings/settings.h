#pragma once
// Settings: the program's one record of the eight user settings, loaded from and saved to the
// settings file. The application owns one and passes it by reference.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/config.h"

namespace zephyrin {

inline constexpr std::string_view kDefaultSoundFile = "Orvantic.wav";
inline constexpr int32_t kDefaultPlaySpeed = 2;
inline constexpr int32_t kMinPlaySpeed = 1;   // fastest
inline constexpr int32_t kMaxPlaySpeed = 10;  // slowest
inline constexpr int32_t kPlayTimeNoLimit = 6;  // "Never Stop"

struct Settings {
  int32_t PlaySpeed = kDefaultPlaySpeed;  // pause between play actions: PlaySpeed x 301 ms
  bool AlwaysHint = true;
  bool MinimizeToTray = false;
  bool AlwaysOnTop = true;
  bool AlwaysPlayAgain = true;
  int32_t PlayTime = kPlayTimeNoLimit;  // index of the auto-play time limit, 0 to 6
  bool PlaySoundOnStart = false;
  std::string SoundFile;  // empty until the first load
};

// The defaults as the options dialog's "Default" button sets them (with the default sound file).
Settings DefaultSettings();

// `speed` when it lies in 1..10, else the default speed 2.
int32_t ValidPlaySpeed(int32_t speed);

// A time limit only makes sense while auto-play keeps starting new games: with a limit chosen
// (PlayTime below 6), AlwaysPlayAgain is switched on.
void ApplyPlayTimeRule(Settings& settings);

// What a load makes of values read from the file: an out-of-range PlaySpeed becomes 2, and the
// play-time rule holds.
void ApplyLoadRules(Settings& settings);

// Fills `settings` from the file (missing keys give their defaults) and applies the load rules.
// Writes nothing back.
void LoadSettings(Settings& settings, const CConfig& config);
void LoadSettings(Settings& settings, std::string_view modulePath, const CodePage& codePage);

// Writes the eight keys in their order (PlaySpeed, AlwaysHint, MinimizeToTray, AlwaysOnTop,
// AlwaysPlayAgain, PlayTime, PlaySoundOnStart, SoundFile), booleans as 1 or 0, in one
// replacement of the file. kNone when written; otherwise the file is as it was.
FileProblem SaveSettings(const Settings& settings, const CConfig& config);
FileProblem SaveSettings(const Settings& settings, std::string_view modulePath, const CodePage& codePage);

// After OK in the options dialog saved `chosen` with the result `saved`: a saved file is loaded
// again; a file that could not be saved is left alone and `chosen` holds (with the load rules)
// until the program ends, so the user's choice is not lost.
void TakeChosenSettings(Settings& settings, const Settings& chosen, FileProblem saved, const CConfig& config);

}  // namespace zephyrin
