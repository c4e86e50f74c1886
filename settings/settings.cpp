#include "settings/settings.h"

namespace zephyrin {
namespace {

// The keys of the settings file with their sections; every key ends in a colon, which is part of
// its name.
struct Key {
  std::string_view section;
  std::string_view name;
};
constexpr Key kPlaySpeed{"SPEED", "PlaySpeed:"};
constexpr Key kAlwaysHint{"GENERAL", "AlwaysHint:"};
constexpr Key kMinimizeToTray{"GENERAL", "MinimizeToTray:"};
constexpr Key kAlwaysOnTop{"GENERAL", "AlwaysOnTop:"};
constexpr Key kAlwaysPlayAgain{"AUTO-PLAY", "AlwaysPlayAgain:"};
constexpr Key kPlayTime{"AUTO-PLAY", "PlayTime:"};
constexpr Key kPlaySoundOnStart{"SOUND", "PlaySoundOnStart2:"};
constexpr Key kSoundFile{"SOUND", "SoundFile:"};

int32_t ReadInt(const CConfig& config, const Key& key, int32_t fallback) {
  return config.GetInt(key.section, key.name, fallback);
}

bool ReadFlag(const CConfig& config, const Key& key, bool fallback) {
  return ReadInt(config, key, fallback ? 1 : 0) != 0;
}

bool WriteInt(const CConfig& config, const Key& key, int32_t value) {
  return config.WriteInt(key.section, key.name, value);
}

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
  settings.PlaySpeed = ReadInt(config, kPlaySpeed, defaults.PlaySpeed);
  settings.AlwaysHint = ReadFlag(config, kAlwaysHint, defaults.AlwaysHint);
  settings.MinimizeToTray = ReadFlag(config, kMinimizeToTray, defaults.MinimizeToTray);
  settings.AlwaysOnTop = ReadFlag(config, kAlwaysOnTop, defaults.AlwaysOnTop);
  settings.AlwaysPlayAgain = ReadFlag(config, kAlwaysPlayAgain, defaults.AlwaysPlayAgain);
  settings.PlayTime = ReadInt(config, kPlayTime, defaults.PlayTime);
  settings.PlaySoundOnStart = ReadFlag(config, kPlaySoundOnStart, defaults.PlaySoundOnStart);
  settings.SoundFile = config.GetString(kSoundFile.section, kSoundFile.name, defaults.SoundFile);
  settings.PlaySpeed = ValidPlaySpeed(settings.PlaySpeed);
  ApplyPlayTimeRule(settings);
}

void LoadSettings(Settings& settings, std::string_view modulePath) { LoadSettings(settings, CConfig(modulePath)); }

bool SaveSettings(const Settings& settings, const CConfig& config) {
  bool written = WriteInt(config, kPlaySpeed, settings.PlaySpeed);
  written &= WriteInt(config, kAlwaysHint, settings.AlwaysHint ? 1 : 0);
  written &= WriteInt(config, kMinimizeToTray, settings.MinimizeToTray ? 1 : 0);
  written &= WriteInt(config, kAlwaysOnTop, settings.AlwaysOnTop ? 1 : 0);
  written &= WriteInt(config, kAlwaysPlayAgain, settings.AlwaysPlayAgain ? 1 : 0);
  written &= WriteInt(config, kPlayTime, settings.PlayTime);
  written &= WriteInt(config, kPlaySoundOnStart, settings.PlaySoundOnStart ? 1 : 0);
  written &= config.WriteString(kSoundFile.section, kSoundFile.name, settings.SoundFile);
  return written;
}

bool SaveSettings(const Settings& settings, std::string_view modulePath) {
  return SaveSettings(settings, CConfig(modulePath));
}

}  // namespace zephyrin
