// Any bytes as the settings file: loading gives a record that keeps its rules, the same values the file's
// bytes hold, and leaves the file as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_check.h"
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

  // The file adds and loses nothing: the values are those of the bytes.
  const std::optional<std::string> playTime = FindProfileValue(bytes, "AUTO-PLAY", "PlayTime:");
  FUZZ_CHECK(settings.PlayTime == (playTime ? ParseProfileInt(*playTime) : kPlayTimeNoLimit));
  const std::optional<std::string> speed = FindProfileValue(bytes, "SPEED", "PlaySpeed:");
  FUZZ_CHECK(settings.PlaySpeed == ValidPlaySpeed(speed ? ParseProfileInt(*speed) : kDefaultPlaySpeed));
  const std::optional<std::string> sound = FindProfileValue(bytes, "SOUND", "SoundFile:");
  FUZZ_CHECK(settings.SoundFile == sound.value_or(std::string(kDefaultSoundFile)));

  // Loading writes nothing back.
  const FileReadResult after = ReadFileBytes(file.Path());
  FUZZ_CHECK(after.status == FileReadStatus::kRead && after.bytes == bytes);
  return 0;
}
