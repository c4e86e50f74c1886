#include <gtest/gtest.h>

#include "platform/win32/win32_shell.h"

namespace zephyrin {
namespace {

// Playing is asynchronous: neither a missing file (the default sound plays instead) nor an empty
// name may hold the caller or fail it.
TEST(Win32Shell, PlayingASoundNeverHoldsTheCaller) {
  Win32Shell shell;
  shell.PlaySoundAsync("Z:\\no\\such\\folder\\Orvantic.wav");
  shell.PlaySoundAsync("");
  shell.PlaySoundAsync("Z\xc3\xb6ve.wav");
  SUCCEED();
}

}  // namespace
}  // namespace zephyrin
