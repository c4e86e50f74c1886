#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/win32/win32_shell.h"
#include "platform/win32/wide_text.h"

namespace zephyrin {
namespace {

// Two seconds of silence: 8-bit mono at 8000 Hz.
std::string WriteSilentWave() {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::string path = Utf8FromWide(folder) + "zephyrin-silence.wav";
  constexpr uint32_t kRate = 8000;
  constexpr uint32_t kData = 2 * kRate;
  const auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const std::string bytes = "RIFF" + u32(36 + kData) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(kRate) +
                            u32(kRate) + u16(1) + u16(8) + "data" + u32(kData) + std::string(kData, '\x80');
  FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"wb");
  if (!file) return {};
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
  return path;
}

double SecondsTaken(void (*play)(const std::string&), const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  play(path);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Playing is asynchronous: the start-up sound and the options' play button never hold the window.
// A synchronous play of the same file shows whether this machine plays sound at all; where it
// does not (no audio device, as under Wine on a virtual display), the check cannot fail and is
// skipped, saying so.
TEST(Win32Shell, PlayingASoundNeverHoldsTheCaller) {
  const std::string wave = WriteSilentWave();
  ASSERT_FALSE(wave.empty());
  const double synchronous = SecondsTaken(
      [](const std::string& path) { PlaySoundW(WideFromUtf8(path).c_str(), nullptr, SND_SYNC | SND_FILENAME); },
      wave);
  if (synchronous < 1.5) {
    DeleteFileW(WideFromUtf8(wave).c_str());
    GTEST_SKIP() << "this machine plays no sound (a two-second file played synchronously took " << synchronous
                 << " s): whether playing holds the caller cannot be seen here";
  }
  const double asynchronous =
      SecondsTaken([](const std::string& path) { Win32Shell().PlaySoundAsync(path); }, wave);
  PlaySoundW(nullptr, nullptr, 0);
  DeleteFileW(WideFromUtf8(wave).c_str());
  EXPECT_LT(asynchronous, 0.5) << "a two-second sound held the caller";
}

// A missing file (the system's default sound plays instead) and an empty name are no errors.
TEST(Win32Shell, MissingOrEmptySoundNamesAreHarmless) {
  Win32Shell shell;
  shell.PlaySoundAsync("Z:\\no\\such\\folder\\Orvantic.wav");
  shell.PlaySoundAsync("");
  shell.PlaySoundAsync("Z\xc3\xb6ve.wav");
  PlaySoundW(nullptr, nullptr, 0);
}

}  // namespace
}  // namespace zephyrin
