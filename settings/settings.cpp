/*
 * Moves the user settings between the Settings record and the keys of the settings file through
 * CConfig. Loading reads key by key with a default for each, then applies the rules that repair or
 * reconcile values. Saving gathers the values into a single write and applies no rules.
 * TakeChosenSettings joins the two after a save, so that the running program holds rule-checked
 * values whether or not the write succeeded.
 */
#include "settings/settings.h"

#include <array>

namespace zephyrin {
namespace {

// The keys of the settings file with their sections; every key ends in a colon, which is part of
// its name.
struct Key {
  std::string_view section;
  std::string_view name;
};
// These strings are the file format. A changed section or name would no longer match existing
// files, and the setting would fall back to its default.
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

// Any nonzero number counts as true, so a stored 2 or -1 turns the flag on; a later save writes it
// as 1.
bool ReadFlag(const CConfig& config, const Key& key, bool fallback) {
  return ReadInt(config, key, fallback ? 1 : 0) != 0;
}

}  // namespace

Settings DefaultSettings() {
  Settings settings;
  // The member's own initial value is empty, so a plain Settings object is not the full set of
  // defaults.
  settings.SoundFile = kDefaultSoundFile;
  return settings;
}

int32_t ValidPlaySpeed(int32_t speed) {
  // Falls back to the default instead of the nearest bound: 11 becomes 2, not 10.
  return speed < kMinPlaySpeed || speed > kMaxPlaySpeed ? kDefaultPlaySpeed : speed;
}

void ApplyPlayTimeRule(Settings& settings) {
  // PlayTime 3 with AlwaysPlayAgain off turns it on; PlayTime 6 leaves the flag alone. A negative
  // index counts as a limit too.
  if (settings.PlayTime < kPlayTimeNoLimit && !settings.AlwaysPlayAgain) settings.AlwaysPlayAgain = true;
}

void ApplyLoadRules(Settings& settings) {
  settings.PlaySpeed = ValidPlaySpeed(settings.PlaySpeed);
  ApplyPlayTimeRule(settings);
}

void LoadSettings(Settings& settings, const CConfig& config) {
  // Fallbacks come from a fresh record and not from `settings`, so a missing key resets its field
  // instead of keeping the current value.
  const Settings defaults = DefaultSettings();
  settings.PlaySpeed = ReadInt(config, kPlaySpeed, defaults.PlaySpeed);
  settings.AlwaysHint = ReadFlag(config, kAlwaysHint, defaults.AlwaysHint);
  settings.MinimizeToTray = ReadFlag(config, kMinimizeToTray, defaults.MinimizeToTray);
  settings.AlwaysOnTop = ReadFlag(config, kAlwaysOnTop, defaults.AlwaysOnTop);
  settings.AlwaysPlayAgain = ReadFlag(config, kAlwaysPlayAgain, defaults.AlwaysPlayAgain);
  settings.PlayTime = ReadInt(config, kPlayTime, defaults.PlayTime);
  settings.PlaySoundOnStart = ReadFlag(config, kPlaySoundOnStart, defaults.PlaySoundOnStart);
  settings.SoundFile = config.GetString(kSoundFile.section, kSoundFile.name, defaults.SoundFile);
  // Has to follow all the reads, because the play-time rule compares two fields that come from
  // separate keys.
  ApplyLoadRules(settings);
}

void LoadSettings(Settings& settings, std::string_view modulePath, const CodePage& codePage) {
  LoadSettings(settings, CConfig(modulePath, codePage));
}

// Values go out as they are: a PlaySpeed of 12 is written as 12, and ApplyLoadRules turns it into
// 2 on the next load.
FileProblem SaveSettings(const Settings& settings, const CConfig& config) {
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  const std::array<std::string, 8> texts = {
      std::to_string(settings.PlaySpeed),   flag(settings.AlwaysHint),      flag(settings.MinimizeToTray),
      flag(settings.AlwaysOnTop),           flag(settings.AlwaysPlayAgain), std::to_string(settings.PlayTime),
      flag(settings.PlaySoundOnStart),      settings.SoundFile,
  };
  // Paired with `texts` by index, so both arrays must keep the same order and length; a swap would
  // store a value under another key.
  const std::array<Key, 8> keys = {kPlaySpeed,       kAlwaysHint, kMinimizeToTray,   kAlwaysOnTop,
                                   kAlwaysPlayAgain, kPlayTime,   kPlaySoundOnStart, kSoundFile};
  std::array<ProfileEntry, 8> entries;
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = {keys[i].section, keys[i].name, texts[i]};
  return config.WriteStrings(entries);
}

FileProblem SaveSettings(const Settings& settings, std::string_view modulePath, const CodePage& codePage) {
  return SaveSettings(settings, CConfig(modulePath, codePage));
}

void TakeChosenSettings(Settings& settings, const Settings& chosen, FileProblem saved, const CConfig& config) {
  if (saved == FileProblem::kNone) {
    // Reads the file back instead of copying `chosen`, so the running settings equal what the next
    // start would load.
    LoadSettings(settings, config);
    return;
  }
  settings = chosen;
  // `chosen` did not pass through a load here, so the rules are applied by hand.
  ApplyLoadRules(settings);
}

}  // namespace zephyrin
