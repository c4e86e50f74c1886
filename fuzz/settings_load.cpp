// Any bytes as the settings file: loading gives a record that keeps its rules, holds what a second,
// independent reader finds in the bytes, and leaves the file as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/ini_oracle.h"
#include "fuzz/support/scratch_file.h"
#include "settings/config.h"
#include "settings/file_bytes.h"
#include "settings/profile_document.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  static const ScratchFile file("Orvantic.ini");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK(file.Write(bytes));

  // Every field must be set by the load, whatever the record held before.
  Settings settings;
  settings.PlaySpeed = -1;
  settings.PlayTime = -1;
  settings.AlwaysPlayAgain = false;
  settings.SoundFile = "stale";
  LoadSettings(settings, CConfig::AtFile(file.Path()));

  FUZZ_CHECK(settings.PlaySpeed >= kMinPlaySpeed && settings.PlaySpeed <= kMaxPlaySpeed);
  FUZZ_CHECK(settings.PlayTime >= kPlayTimeNoLimit || settings.AlwaysPlayAgain);
  FUZZ_CHECK(settings.SoundFile.size() <= kProfileStringMax);

  // The file adds and loses nothing: every field is what a second reader, sharing no code with the
  // program's, finds in the bytes, with the load's rules applied.
  const auto lookUp = [&](const char* section, const char* key) {
    return oracle::LookUpIni(bytes, section, key, kProfileStringMax);
  };
  const auto integer = [&](const char* section, const char* key, int32_t fallback) -> std::optional<int32_t> {
    const oracle::IniLookup found = lookUp(section, key);
    if (std::holds_alternative<oracle::Undecidable>(found)) return std::nullopt;
    if (std::holds_alternative<oracle::Missing>(found)) return fallback;
    return oracle::IniInteger(std::get<std::string>(found));
  };
  const std::optional<int32_t> speed = integer("SPEED", "PlaySpeed:", 2);
  if (speed) FUZZ_CHECK(settings.PlaySpeed == (*speed >= 1 && *speed <= 10 ? *speed : 2));
  const std::optional<int32_t> playTime = integer("AUTO-PLAY", "PlayTime:", 6);
  if (playTime) FUZZ_CHECK(settings.PlayTime == *playTime);
  const std::optional<int32_t> again = integer("AUTO-PLAY", "AlwaysPlayAgain:", 1);
  if (again && playTime) FUZZ_CHECK(settings.AlwaysPlayAgain == (*again != 0 || *playTime < 6));
  const struct {
    const char* section;
    const char* key;
    int32_t fallback;
    bool Settings::*field;
  } flags[] = {{"GENERAL", "AlwaysHint:", 1, &Settings::AlwaysHint},
               {"GENERAL", "MinimizeToTray:", 0, &Settings::MinimizeToTray},
               {"GENERAL", "AlwaysOnTop:", 1, &Settings::AlwaysOnTop},
               {"SOUND", "PlaySoundOnStart2:", 0, &Settings::PlaySoundOnStart}};
  for (const auto& flag : flags) {
    const std::optional<int32_t> value = integer(flag.section, flag.key, flag.fallback);
    if (value) FUZZ_CHECK(settings.*flag.field == (*value != 0));
  }
  const oracle::IniLookup sound = lookUp("SOUND", "SoundFile:");
  if (std::holds_alternative<oracle::Missing>(sound)) FUZZ_CHECK(settings.SoundFile == "Orvantic.wav");
  if (const std::string* value = std::get_if<std::string>(&sound)) FUZZ_CHECK(settings.SoundFile == *value);

  // Loading writes nothing back.
  const FileReadResult after = ReadFileBytes(file.Path());
  FUZZ_CHECK(after.status == FileReadStatus::kRead && after.bytes == bytes);
  return 0;
}
