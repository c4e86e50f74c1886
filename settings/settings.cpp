#include "settings/settings.h"

namespace zephyrin {
namespace {

// Sections and keys of the settings file; every key ends in a colon, which is part of its name.
constexpr std::string_view kSpeed = "SPEED";
constexpr std::string_view kGeneral = "GENERAL";
constexpr std::string_view kAutoPlay = "AUTO-PLAY";
constexpr std::string_view kSound = "SOUND";
constexpr std::string_view kPlaySpeedKey = "PlaySpeed:";
constexpr std::string_view kAlwaysHintKey = "AlwaysHint:";
constexpr std::string_view kMinimizeToTrayKey = "MinimizeToTray:";
constexpr std::string_view kAlwaysOnTopKey = "AlwaysOnTop:";
constexpr std::string_view kAlwaysPlayAgainKey = "AlwaysPlayAgain:";
constexpr std::string_view kPlayTimeKey = "PlayTime:";
constexpr std::string_view kPlaySoundOnStartKey = "PlaySoundOnStart2:";
constexpr std::string_view kSoundFileKey = "SoundFile:";

}  // namespace

Settings DefaultSettings() {
  Settings settings;
  settings.SoundFile = kDefaultSoundFile;
  return settings;
}

int32_t ValidPlaySpeed(int32_t speed) {
  return speed < kMinPlaySpeed || speed > kMaxPlaySpeed ? kDefaultPlaySpeed : speed;
}

void ApplyPlayTimeRule(Settings& settings) {
  if (settings.PlayTime < kPlayTimeNoLimit && !settings.AlwaysPlayAgain) settings.AlwaysPlayAgain = true;
}

void LoadSettings(Settings& settings, const CConfig& config) {
  const Settings defaults = DefaultSettings();
  const auto flag = [&](std::string_view section, std::string_view key, bool fallback) {
    return config.GetInt(section, key, fallback ? 1 : 0) != 0;
  };
  settings.PlaySpeed = config.GetInt(kSpeed, kPlaySpeedKey, defaults.PlaySpeed);
  settings.AlwaysHint = flag(kGeneral, kAlwaysHintKey, defaults.AlwaysHint);
  settings.MinimizeToTray = flag(kGeneral, kMinimizeToTrayKey, defaults.MinimizeToTray);
  settings.AlwaysOnTop = flag(kGeneral, kAlwaysOnTopKey, defaults.AlwaysOnTop);
  settings.AlwaysPlayAgain = flag(kAutoPlay, kAlwaysPlayAgainKey, defaults.AlwaysPlayAgain);
  settings.PlayTime = config.GetInt(kAutoPlay, kPlayTimeKey, defaults.PlayTime);
  settings.PlaySoundOnStart = flag(kSound, kPlaySoundOnStartKey, defaults.PlaySoundOnStart);
  settings.SoundFile = config.GetString(kSound, kSoundFileKey, defaults.SoundFile);
  settings.PlaySpeed = ValidPlaySpeed(settings.PlaySpeed);
  ApplyPlayTimeRule(settings);
}

void LoadSettings(Settings& settings, std::string_view modulePath) { LoadSettings(settings, CConfig(modulePath)); }

bool SaveSettings(const Settings& settings, const CConfig& config) {
  bool written = config.WriteInt(kSpeed, kPlaySpeedKey, settings.PlaySpeed);
  written &= config.WriteInt(kGeneral, kAlwaysHintKey, settings.AlwaysHint ? 1 : 0);
  written &= config.WriteInt(kGeneral, kMinimizeToTrayKey, settings.MinimizeToTray ? 1 : 0);
  written &= config.WriteInt(kGeneral, kAlwaysOnTopKey, settings.AlwaysOnTop ? 1 : 0);
  written &= config.WriteInt(kAutoPlay, kAlwaysPlayAgainKey, settings.AlwaysPlayAgain ? 1 : 0);
  written &= config.WriteInt(kAutoPlay, kPlayTimeKey, settings.PlayTime);
  written &= config.WriteInt(kSound, kPlaySoundOnStartKey, settings.PlaySoundOnStart ? 1 : 0);
  written &= config.WriteString(kSound, kSoundFileKey, settings.SoundFile);
  return written;
}

bool SaveSettings(const Settings& settings, std::string_view modulePath) {
  return SaveSettings(settings, CConfig(modulePath));
}

}  // namespace zephyrin
